-- Sections of the department, one row each.
CREATE TABLE radiology.tbRadiologyRevenues (
    RevenueID VARCHAR(10) NOT NULL PRIMARY KEY,
    Form VARCHAR(20),
    Gtype INTEGER,
    SectionName VARCHAR(60),
    Description VARCHAR(120),
    RefNumSuffix VARCHAR(5),
    RequestTableName VARCHAR(60),
    resultTableName VARCHAR(60),
    HistoryTableName VARCHAR(60),
    Active VARCHAR(1) DEFAULT '1',
    DeptNum VARCHAR(10),
    ChargeSlipNum INTEGER,
    Common VARCHAR(1),
    LocationID VARCHAR(10)
);

-- Numbered program settings.
CREATE TABLE radiology.tbRisSettings (
    SettingID INTEGER NOT NULL PRIMARY KEY,
    SettingName VARCHAR(120),
    SettingValue VARCHAR(400)
);

-- Every number that must be unique across workstations is taken from here in one statement.
CREATE TABLE radiology.tbRISCounter (
    CounterKey VARCHAR(60) NOT NULL PRIMARY KEY,
    CounterValue BIGINT NOT NULL
);
