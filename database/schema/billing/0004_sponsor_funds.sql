-- Sponsor-company fund allocations of a patient, one row per allocation of an account; DeptID is
-- the RevenueID of the cost centre the fund pays for. A payment lowers FundBalance and raises
-- UtilizedFund by the same amount; the balance never goes below zero.
CREATE TABLE billing.tbPDAFAllocation (
    AccountNum VARCHAR(20) NOT NULL,
    SeqNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20) NOT NULL,
    CompanyID VARCHAR(20) NOT NULL,
    DeptID VARCHAR(10) NOT NULL,
    AllocatedFund NUMERIC(12,2) NOT NULL DEFAULT 0,
    UtilizedFund NUMERIC(12,2) NOT NULL DEFAULT 0,
    FundBalance NUMERIC(12,2) NOT NULL DEFAULT 0 CHECK (FundBalance >= 0),
    PRIMARY KEY (AccountNum, SeqNum)
);

CREATE INDEX {{INDEX billing.ix_tbPDAFAllocation_HospNum ON billing.tbPDAFAllocation}} (HospNum, DeptID);

-- Payments from the allocations; a reversal is a row of the negated amount whose ReversalOf
-- names the payment it takes back, and the payment's ReversedBy names the reversal.
CREATE TABLE billing.tbPARSCompanyPayment (
    PaymentID {{IDENTITY}},
    IdNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20) NOT NULL,
    AccountNum VARCHAR(20) NOT NULL,
    CompanyID VARCHAR(20) NOT NULL,
    SeqNum VARCHAR(20) NOT NULL,
    Amount NUMERIC(12,2) NOT NULL,
    RefNum VARCHAR(30),
    DrCr VARCHAR(1),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    UserID VARCHAR(20),
    TransDate {{TIMESTAMP}},
    ReversalOf INTEGER,
    ReversedBy INTEGER
);

CREATE INDEX {{INDEX billing.ix_tbPARSCompanyPayment_Item ON billing.tbPARSCompanyPayment}} (IdNum, RefNum, RevenueID, ItemID);

-- A visit or admission whose charges the sponsor funds have paid: the registration update after
-- every payment keeps its net total here.
CREATE TABLE billing.tbPDAFRegistration (
    IdNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    UtilizedFund NUMERIC(12,2) NOT NULL DEFAULT 0,
    UpdatedAt {{TIMESTAMP}}
);
