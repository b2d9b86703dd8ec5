-- Charges of the prepaid (industrial and package) module; PrintStatus '1' once the request form
-- is printed.
CREATE TABLE prepaid.tbPrepaidCharges (
    ChargeSlip VARCHAR(30) NOT NULL,
    RevenueId VARCHAR(10) NOT NULL,
    HospNum VARCHAR(20),
    IdNum VARCHAR(20),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    TransDate {{TIMESTAMP}},
    PrintStatus VARCHAR(1),
    PRIMARY KEY (ChargeSlip, RevenueId)
);
CREATE INDEX {{INDEX prepaid.ix_tbPrepaidCharges_PrintStatus ON prepaid.tbPrepaidCharges}} (PrintStatus);
