-- The counter of cash assessment numbers: the value the next number is built from.
CREATE TABLE billing.tbAssessmentNum (
    AssessmentNum INTEGER NOT NULL
);
INSERT INTO billing.tbAssessmentNum (AssessmentNum) VALUES (1);

-- The lines of cash assessments, waiting under one number (refnum) for the cashier: '' unpaid,
-- '1' paid with its O. R. number, 'R' revoked, 'C' cancelled.
CREATE TABLE billing.tbCashAssessment (
    assessnum {{IDENTITY}},
    refnum VARCHAR(30) NOT NULL,
    GType VARCHAR(10),
    Name VARCHAR(200),
    HospNum VARCHAR(20),
    IDNum VARCHAR(20),
    ItemID VARCHAR(20),
    RevenueID VARCHAR(10),
    DepartmentID VARCHAR(10),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(12,2),
    TransDate {{TIMESTAMP}},
    UserID VARCHAR(20),
    DoctorID VARCHAR(20),
    DoctorName VARCHAR(120),
    Reader VARCHAR(20),
    ReaderFee NUMERIC(12,2),
    Film1 VARCHAR(10),
    Film2 VARCHAR(10),
    Film3 VARCHAR(10),
    Film4 VARCHAR(10),
    Film5 VARCHAR(10),
    Film6 VARCHAR(10),
    Film7 VARCHAR(10),
    Reason VARCHAR(200),
    BriefHistory VARCHAR(400),
    QueueNo VARCHAR(20),
    RecordStatus VARCHAR(1) NOT NULL DEFAULT '',
    ORNumber VARCHAR(30),
    PaidDate {{TIMESTAMP}},
    ConsumedRefNum VARCHAR(30),
    Processed VARCHAR(1)
);
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_refnum ON billing.tbCashAssessment}} (refnum);
CREATE INDEX {{INDEX billing.ix_tbCashAssessment_HospNum ON billing.tbCashAssessment}} (HospNum, RecordStatus);
