-- The supplies an exam uses by default (its build file), one row per supply in the order they
-- were recorded; the film charged by default with an exam; and the reason for the imaging and
-- the brief history the department recorded for a visit or admission.
CREATE TABLE radiology.tbRadioBuildSupplies (
    RevenueID VARCHAR(10) NOT NULL,
    ExamCode VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    DeptRevenueID VARCHAR(10),
    ItemID VARCHAR(20),
    ItemDesc VARCHAR(200),
    Quantity INTEGER,
    Location VARCHAR(10),
    InventoryCode VARCHAR(20),
    PRIMARY KEY (RevenueID, ExamCode, LineNo)
);

CREATE TABLE radiology.tbInvDefaultFilm (
    RevenueID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    DepartmentID VARCHAR(10),
    FilmCode VARCHAR(20),
    InventoryCode VARCHAR(20),
    LocationID VARCHAR(10),
    PRIMARY KEY (RevenueID, ItemID)
);

CREATE TABLE radiology.tbRadioBriefHistory (
    IdNum VARCHAR(20) NOT NULL PRIMARY KEY,
    Reason VARCHAR(400),
    SurgicalReason VARCHAR(1000),
    UpdatedDate {{TIMESTAMP}}
);
