-- The inventory's item master and what each location stocks. The drug components read them: the
-- supply picker lists a location's items, the drug look-up finds one item at a location with its
-- two selling prices. IsDrug tells the pharmacy's drugs from the supplies; an item no longer
-- carried has IsActive 0 and is found nowhere.
CREATE TABLE inventory.tbInvMaster (
    ItemID VARCHAR(20) NOT NULL PRIMARY KEY,
    ItemName VARCHAR(100) NOT NULL,
    IsDrug INTEGER NOT NULL DEFAULT 0,
    IsActive INTEGER NOT NULL DEFAULT 1
);
-- One row per item a location stocks, with the price an in-patient and an out-patient pays there.
CREATE TABLE inventory.tbInvLocationItems (
    LocationID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    SellingPriceIn NUMERIC(12,4) NOT NULL DEFAULT 0,
    SellingPriceOut NUMERIC(12,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (LocationID, ItemID)
);
