-- The stock card: one row per issue or return of a supply, posted by the drug component for the
-- stock reports. Quantity is positive for an issue; a return marks ReturnMark '*' and carries
-- the quantity as the caller gives it (the credit memo passes it negative).
CREATE TABLE inventory.tbInvStockCard (
    StockCardID {{IDENTITY}},
    HospNum VARCHAR(20),
    IDNum VARCHAR(20),
    ItemID VARCHAR(20),
    TransDate {{TIMESTAMP}},
    RefNum VARCHAR(30),
    Quantity NUMERIC(12,2),
    LineType INTEGER NOT NULL DEFAULT 0,
    Amount NUMERIC(12,2),
    UserID VARCHAR(20),
    ChargeType VARCHAR(10),
    Remarks VARCHAR(200),
    LocationID VARCHAR(10),
    RequestNum VARCHAR(20),
    RoomID VARCHAR(20),
    IsPosted INTEGER NOT NULL DEFAULT 0,
    InventoryCode VARCHAR(20),
    StockInventoryCode VARCHAR(20),
    ReturnMark VARCHAR(1) NOT NULL DEFAULT '',
    PatientType VARCHAR(10),
    ReturnReference VARCHAR(30)
);
CREATE INDEX {{INDEX inventory.ix_tbInvStockCard_Item ON inventory.tbInvStockCard}}
    (InventoryCode, LocationID, TransDate);
