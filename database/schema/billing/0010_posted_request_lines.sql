-- The request line a manual posting wrote for a paid cash line, which the out-patient entry of
-- the same receipt takes over instead of writing a second one; and the receipt look-ups of the
-- cash lists and the entry.
ALTER TABLE billing.tbCashAssessment ADD COLUMN RequestNum VARCHAR(30);
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_ORNumber ON billing.tbCashAssessment}} (ORNumber);
