-- What the revenue-code look-up hands back beside the code and name: the record's own flags and
-- the inventory code of a supply.
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN WithItems VARCHAR(1);
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN SearchInventory VARCHAR(1);
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN CashCommunication VARCHAR(1);
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN InvCode VARCHAR(20);

-- The exam masters of the four sections that keep their own build files. Fixrate 'N' lets the
-- price of an exam line be changed by hand; any other value fixes it.
CREATE TABLE build_file.tbcoXrayExam (
    XRAYExamID VARCHAR(20) NOT NULL PRIMARY KEY,
    Fixrate VARCHAR(1),
    RateF NUMERIC(12,2),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    MaxQty INTEGER,
    isSupply VARCHAR(1) DEFAULT '0'
);

CREATE TABLE build_file.tbcoCTExam (
    CTExamID VARCHAR(20) NOT NULL PRIMARY KEY,
    Fixrate VARCHAR(1),
    RateF NUMERIC(12,2),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    MaxQty INTEGER,
    isSupply VARCHAR(1) DEFAULT '0'
);

CREATE TABLE build_file.tbcoUltraExam (
    ULTRAExamID VARCHAR(20) NOT NULL PRIMARY KEY,
    Fixrate VARCHAR(1),
    RateF NUMERIC(12,2),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    MaxQty INTEGER,
    isSupply VARCHAR(1) DEFAULT '0'
);

CREATE TABLE build_file.tbcoNucExam (
    NucExamID VARCHAR(20) NOT NULL PRIMARY KEY,
    Fixrate VARCHAR(1),
    RateF NUMERIC(12,2),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    MaxQty INTEGER,
    isSupply VARCHAR(1) DEFAULT '0'
);
