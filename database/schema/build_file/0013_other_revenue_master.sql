-- The exam master of the sections without a build file of their own: one row per exam
-- (OtherRevenueID) of a section (OtherSectionID).
CREATE TABLE build_file.tbcoOtherRevenue (
    OtherSectionID VARCHAR(10) NOT NULL,
    OtherRevenueID VARCHAR(20) NOT NULL,
    Fixrate VARCHAR(1),
    RateF NUMERIC(12,2),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    MaxQty INTEGER,
    isSupply VARCHAR(1) DEFAULT '0',
    PRIMARY KEY (OtherSectionID, OtherRevenueID)
);
