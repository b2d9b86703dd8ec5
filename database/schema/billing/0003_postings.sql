-- Account postings of out-patient visits and of admissions; a reversal is a negative amount.
CREATE TABLE billing.tbBillOPDailyOut (
    ChargeID {{IDENTITY}},
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    RefNum VARCHAR(30),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(12,2),
    TransDate {{TIMESTAMP}},
    UserID VARCHAR(20),
    RequestNum VARCHAR(20),
    DoctorID VARCHAR(20),
    DrCr VARCHAR(1),
    ReversalOf INTEGER
);

CREATE TABLE billing.tbBillDailyBill (
    ChargeID {{IDENTITY}},
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    RefNum VARCHAR(30),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(12,2),
    TransDate {{TIMESTAMP}},
    UserID VARCHAR(20),
    RequestNum VARCHAR(20),
    DoctorID VARCHAR(20),
    DrCr VARCHAR(1),
    ReversalOf INTEGER
);
