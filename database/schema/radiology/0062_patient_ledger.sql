-- A user's patient ledger as the ledger report reads it: the postings of one patient in one
-- section with their running balance. Each ledger replaces the user's earlier lines, so two
-- clerks never see each other's patient.
CREATE TABLE radiology.tbRadioLedger (
    UserID VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    RevenueID VARCHAR(10),
    TransDate {{TIMESTAMP}},
    RefNum VARCHAR(30),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    Quantity NUMERIC(12,2),
    Debit NUMERIC(12,2),
    Credit NUMERIC(12,2),
    Balance NUMERIC(12,2),
    PRIMARY KEY (UserID, LineNo)
);

