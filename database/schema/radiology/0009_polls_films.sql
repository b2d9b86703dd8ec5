-- What the main window's polls count and what its film flows record: the sections' schedules
-- and appointments (open while Status is '' or NULL), the films used and wasted per request,
-- and each section's clearance of a discharge notice.
CREATE TABLE radiology.tbRadioSchedule (
    Sequencenum {{IDENTITY}},
    RevenueID VARCHAR(10) NOT NULL,
    SchedDate {{TIMESTAMP}},
    SchedTime VARCHAR(20),
    HospNum VARCHAR(20),
    IDNum VARCHAR(20),
    RefNum VARCHAR(30),
    ItemID VARCHAR(20),
    UserID VARCHAR(20),
    DoctorID VARCHAR(20),
    RequestingNurse VARCHAR(60),
    Status VARCHAR(1) DEFAULT ''
);
CREATE INDEX {{INDEX radiology.ix_tbRadioSchedule_RevenueID_SchedDate ON radiology.tbRadioSchedule}} (RevenueID, SchedDate);

CREATE TABLE radiology.tbUltraAppointment (
    PatientNo {{IDENTITY}},
    PatientName VARCHAR(120),
    Procedure VARCHAR(120),
    Doctor VARCHAR(120),
    AppDate {{TIMESTAMP}},
    Time VARCHAR(20),
    ContactNo VARCHAR(40),
    Recordedby VARCHAR(20),
    RevenueID VARCHAR(10),
    Status VARCHAR(1) DEFAULT ''
);
CREATE INDEX {{INDEX radiology.ix_tbUltraAppointment_RevenueID_Status ON radiology.tbUltraAppointment}} (RevenueID, Status);

-- One row per request: the films used per film-size slot, the films spoiled with their cause,
-- and the release of the films.
CREATE TABLE radiology.tbRadioFilmUsage (
    RequestNum VARCHAR(20) NOT NULL PRIMARY KEY,
    GType VARCHAR(10),
    Film1 INTEGER DEFAULT 0,
    Film2 INTEGER DEFAULT 0,
    Film3 INTEGER DEFAULT 0,
    Film4 INTEGER DEFAULT 0,
    Film5 INTEGER DEFAULT 0,
    Film6 INTEGER DEFAULT 0,
    Film7 INTEGER DEFAULT 0,
    Film8 INTEGER DEFAULT 0,
    FilmWaste1 INTEGER DEFAULT 0,
    FilmWaste2 INTEGER DEFAULT 0,
    FilmWaste3 INTEGER DEFAULT 0,
    FilmWaste4 INTEGER DEFAULT 0,
    FilmWaste5 INTEGER DEFAULT 0,
    FilmWaste6 INTEGER DEFAULT 0,
    FilmWaste7 INTEGER DEFAULT 0,
    FilmWaste8 INTEGER DEFAULT 0,
    WastageCause VARCHAR(200),
    WasteExamCode VARCHAR(20),
    filmsusercode VARCHAR(20),
    Location VARCHAR(40),
    RadTechCode VARCHAR(20),
    DateDone {{TIMESTAMP}},
    FilmsReleased VARCHAR(1),
    FilmsReleasedByCode VARCHAR(20),
    FilmsReceivedBy VARCHAR(80),
    FilmOnly VARCHAR(1),
    ResultOnly VARCHAR(1),
    FilmResult VARCHAR(1)
);

-- A section's clearance of an in-patient for discharge; a notice without one is still open.
CREATE TABLE radiology.tbRadioDischargeClearance (
    IdNum VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    ClearDate {{TIMESTAMP}},
    UserID VARCHAR(20),
    Remarks VARCHAR(400),
    PRIMARY KEY (IdNum, RevenueID)
);
