-- The out-patient entry finds a paid receipt as the cashier typed it, in any case.
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_ORNumberAnyCase ON billing.tbCashAssessment}} ({{CASEFOLDED ORNumber}});
