-- The billing side's record of a visit or admission that received late charges after its bill
-- was made: one row per IdNum, the number of postings, the last one's time and the second value
-- the entry sends. Writing it never touches the visit's Latecharges flag, so the account stays
-- open to further late charges.
CREATE TABLE billing.tbBillReceivableInfo (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    LateChargeCount INTEGER NOT NULL,
    LastPosted {{TIMESTAMP}},
    OtherInfo VARCHAR(10)
);
