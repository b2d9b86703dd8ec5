-- The department's two lists of consignment items, which the inventory reports read: a general
-- one and one of the catheterisation laboratory. Rows are only ever added, one per item code, so
-- the code is the key; two workstations adding one code at once get one row between them. The
-- CathLab codes are inventory item codes (inventory.tbInvMaster.ItemID), but a code the master
-- lacks is kept too. Supplier is stored in upper case; Userid is the employee who added the row.
CREATE TABLE radiology.tbInvConsignList (
    ItemCode VARCHAR(50) NOT NULL PRIMARY KEY,
    Description VARCHAR(200)
);

CREATE TABLE radiology.tbInvCathLabConsignList (
    ItemCode VARCHAR(50) NOT NULL PRIMARY KEY,
    Supplier VARCHAR(100),
    Userid VARCHAR(20)
);
