-- Holidays. A fixed holiday falls on the same month and day every year.
CREATE TABLE build_file.tbcoHolidays (
    HolidayDate {{TIMESTAMP}} NOT NULL PRIMARY KEY,
    isFixed VARCHAR(1) NOT NULL DEFAULT '0',
    HolidayName VARCHAR(100)
);

-- Billing revenue codes; DepartmentCode names the radiology section that owns a supply or
-- medicine code.
CREATE TABLE build_file.tbCoRevenueCode (
    revenueid VARCHAR(10) NOT NULL PRIMARY KEY,
    ItemName VARCHAR(120),
    LocationID VARCHAR(10),
    DepartmentCode VARCHAR(10),
    RecordStatus VARCHAR(1) DEFAULT 'A',
    risactive VARCHAR(1) DEFAULT '0',
    StockCardRevenueID VARCHAR(10),
    AccountCode VARCHAR(20),
    GroupCode VARCHAR(20)
);
