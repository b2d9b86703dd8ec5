-- The other-revenue exam master, one row per item of a department (OtherSectionID) and its
-- code (OtherRevenueID): the flags and the site's RateF beside the billing row's class rates.
-- It belongs to the build files; it is made here because the late-charge pricing is its first
-- reader.
CREATE TABLE build_file.tbcoOtherRevenue (
    OtherSectionID VARCHAR(20) NOT NULL,
    OtherRevenueID VARCHAR(20) NOT NULL,
    Fixrate VARCHAR(1),
    RateF NUMERIC(12,2),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    MaxQty INTEGER,
    isSupply VARCHAR(1) DEFAULT '0',
    PRIMARY KEY (OtherSectionID, OtherRevenueID)
);
