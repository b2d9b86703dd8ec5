-- The reprint, the ledger and the statement read an account's postings; the slip verification
-- reads a slip's.
CREATE INDEX {{INDEX billing.ix_tbBillDailyBill_IDNum ON billing.tbBillDailyBill}} (IDNum);
CREATE INDEX {{INDEX billing.ix_tbBillDailyBill_RefNum ON billing.tbBillDailyBill}} (RefNum);
CREATE INDEX {{INDEX billing.ix_tbBillOPDailyOut_IDNum ON billing.tbBillOPDailyOut}} (IDNum);
CREATE INDEX {{INDEX billing.ix_tbBillOPDailyOut_RefNum ON billing.tbBillOPDailyOut}} (RefNum);
