-- What the pharmacy and supply requests need of an item at a location: how much of it is on the
-- shelf (the pharmacy refuses a quantity above it), and whether the location has put it on hold
-- (Inactive 1: still found, but refused as inactive), which is apart from an item no longer
-- carried at all (tbInvMaster.IsActive 0, found nowhere).
ALTER TABLE inventory.tbInvLocationItems ADD COLUMN StockOnHand NUMERIC(12,2) NOT NULL DEFAULT 0;
ALTER TABLE inventory.tbInvLocationItems ADD COLUMN Inactive INTEGER NOT NULL DEFAULT 0;

-- The dosage frequencies a drug request is written with: the code typed in the request, its
-- name, and how many doses it means, which the request takes as its quantity.
CREATE TABLE build_file.tbCoDosage (
    DosageID VARCHAR(8) NOT NULL PRIMARY KEY,
    Dosage VARCHAR(60) NOT NULL DEFAULT '',
    Frequency INTEGER NOT NULL DEFAULT 1
);
