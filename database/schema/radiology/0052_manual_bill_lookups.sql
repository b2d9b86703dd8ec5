-- Manual bills are looked up by the visit and its official receipt before each save, and listed
-- by the visit.
CREATE INDEX {{INDEX radiology.ix_tbRadManualBill_IDNum ON radiology.tbRadManualBill}} (IDNum, RefNum);
