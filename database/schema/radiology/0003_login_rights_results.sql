-- Log-in rows: one per session, opened by SP_Radiology_UserLogin with a number from the
-- LOGSEQ counter, appended to by the session's own activity log and closed at log-off and exit.
CREATE TABLE radiology.tbRadiology_UserLogin (
    LogSequence BIGINT NOT NULL PRIMARY KEY,
    EmployeeID VARCHAR(20) NOT NULL,
    LogInRemark VARCHAR(100),
    LogInDate {{TIMESTAMP}},
    LogOutDate {{TIMESTAMP}},
    Remarks TEXT,
    Workstation VARCHAR(60)
);

-- Workstation access, keyed by the Windows user name.
CREATE TABLE radiology.tbRadioAccess (
    WindowsUserName VARCHAR(60) NOT NULL PRIMARY KEY,
    ResultEntry VARCHAR(1) NOT NULL DEFAULT '0',
    Charging VARCHAR(1) NOT NULL DEFAULT '0',
    PrevResults VARCHAR(1) NOT NULL DEFAULT '0'
);

-- Grants of program rights and user sections, both as code lists ("|3|12|27"). Saving a grant
-- deactivates the older ones, so readers take the active row.
CREATE TABLE radiology.tbRadioUserRights (
    GrantID {{IDENTITY}},
    EmployeeID VARCHAR(20) NOT NULL,
    EmployeeRights VARCHAR(400) NOT NULL DEFAULT '',
    RadioSectionID VARCHAR(400) NOT NULL DEFAULT '',
    isActive VARCHAR(1) NOT NULL DEFAULT '1',
    GrantedBy VARCHAR(20),
    GrantDate {{TIMESTAMP}}
);

-- The unpacked codes of an employee's rights, as text: a code is compared exactly, so "07"
-- is not right 7.
CREATE TABLE radiology.tbRadioUserRightItems (
    EmployeeID VARCHAR(20) NOT NULL,
    RightsID VARCHAR(10) NOT NULL,
    PRIMARY KEY (EmployeeID, RightsID)
);

-- The rights that count: those of an employee with an active grant. Each session reads its own
-- employee's rows, so nothing is deleted and refilled between workstations.
CREATE VIEW radiology.tbRadioDumpUserRights AS
SELECT i.EmployeeID, i.RightsID
FROM radiology.tbRadioUserRightItems i
WHERE EXISTS (SELECT 1 FROM radiology.tbRadioUserRights g
              WHERE g.EmployeeID = i.EmployeeID AND g.isActive = '1');

-- Exam billing rows and rates, one per exam item and section.
CREATE TABLE radiology.tbBillExamListing (
    RevenueID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    Description VARCHAR(200),
    examid VARCHAR(20),
    SectionID VARCHAR(10),
    Status VARCHAR(1) DEFAULT 'A',
    Classification VARCHAR(20),
    FixRate VARCHAR(1) DEFAULT '0',
    FORMTYPE VARCHAR(20),
    ReportGroup VARCHAR(20),
    OpenQuantity VARCHAR(1) DEFAULT '0',
    isFreeItem VARCHAR(1),
    ChargeCount INTEGER,
    isEmailCharge VARCHAR(1),
    RateA NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateB NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateC NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateD NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateE NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateF NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateG NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateH NUMERIC(12,2) NOT NULL DEFAULT 0,
    RateI NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeA NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeB NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeC NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeD NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeE NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeF NUMERIC(12,2) NOT NULL DEFAULT 0,
    ReaderFeeG NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateA NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateB NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateC NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateD NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateE NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateF NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMORateG NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeA NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeB NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeC NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeD NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeE NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeF NUMERIC(12,2) NOT NULL DEFAULT 0,
    HMOReaderFeeG NUMERIC(12,2) NOT NULL DEFAULT 0,
    ProfFeeA NUMERIC(12,2) NOT NULL DEFAULT 0,
    ProfFeeB NUMERIC(12,2) NOT NULL DEFAULT 0,
    ProfFeeC NUMERIC(12,2) NOT NULL DEFAULT 0,
    ProfFeeD NUMERIC(12,2) NOT NULL DEFAULT 0,
    ProfFeeE NUMERIC(12,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (RevenueID, ItemID)
);

-- One row per saved request line (exam, fee or other department's item) of every section; the
-- section request tables are views over it.
CREATE TABLE radiology.tbRISRequestLine (
    RequestNum VARCHAR(20) NOT NULL PRIMARY KEY,
    RevenueID VARCHAR(10),
    SectionRevenueID VARCHAR(10),
    GType INTEGER,
    LineKind VARCHAR(1),
    LineState VARCHAR(1),
    RefNum VARCHAR(30),
    SlipNum VARCHAR(30),
    AssessmentNum VARCHAR(30),
    IdNum VARCHAR(20),
    HospNum VARCHAR(20),
    PatientType VARCHAR(10),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(12,2),
    TransDate {{TIMESTAMP}},
    EnteredBy VARCHAR(20),
    RequestDoctorCode VARCHAR(20),
    RequestDoctorName VARCHAR(120),
    RoomID VARCHAR(20),
    ProfID VARCHAR(20),
    Classification VARCHAR(20),
    isPortable VARCHAR(1),
    isStat VARCHAR(1),
    PriorityValue VARCHAR(10),
    EmailResult VARCHAR(1),
    issupply VARCHAR(1),
    LocationID VARCHAR(10),
    InventoryCode VARCHAR(20),
    NurseRequestRef VARCHAR(30),
    Transplant VARCHAR(200),
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60),
    Birthdate {{TIMESTAMP}},
    Sex VARCHAR(1),
    MSSClassification VARCHAR(10),
    isPeme VARCHAR(1),
    studyUID VARCHAR(120),
    isImageAvailable VARCHAR(1),
    resident VARCHAR(20),
    NumCase VARCHAR(20),
    isResultOngoing VARCHAR(20),
    OngoingSince {{TIMESTAMP}},
    CancelReason VARCHAR(200),
    CancelledBy VARCHAR(20),
    CancelDate {{TIMESTAMP}}
);

-- One row per result of a request.
CREATE TABLE radiology.tbRISResult (
    RevenueID VARCHAR(10) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    GType INTEGER,
    HospNum VARCHAR(20),
    IdNum VARCHAR(20),
    ItemCode VARCHAR(20),
    Examination VARCHAR(200),
    TransDate {{TIMESTAMP}},
    ResultDate {{TIMESTAMP}},
    ExamDate {{TIMESTAMP}},
    RoomID VARCHAR(20),
    FileNum VARCHAR(30),
    ControlNum VARCHAR(20),
    NumCase VARCHAR(20),
    DoctorID VARCHAR(20),
    DoctorName VARCHAR(120),
    RadCode VARCHAR(20),
    RadCode2 VARCHAR(20),
    RadCode3 VARCHAR(20),
    RadCode4 VARCHAR(20),
    RadTech VARCHAR(20),
    Interpretation TEXT,
    InterpretationText TEXT,
    PreInterpretation TEXT,
    Resultcode VARCHAR(20),
    Equipment VARCHAR(60),
    Remarks TEXT,
    TranscribedbyID VARCHAR(20),
    EditedByID VARCHAR(20),
    VerifyByID VARCHAR(20),
    VerifyDate {{TIMESTAMP}},
    EditCount INTEGER DEFAULT 0,
    Verifier1 VARCHAR(20),
    Verifier2 VARCHAR(20),
    isReleased VARCHAR(1),
    ReleasedDate {{TIMESTAMP}},
    ReleasedBy VARCHAR(20),
    PRIMARY KEY (RevenueID, RequestNum)
);
