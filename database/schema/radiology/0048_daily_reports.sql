-- The daily reports' work rows. Each preparing procedure replaces the rows of the employee who
-- runs it, so two workstations may prepare the same report for different days at once and the
-- report reads only its own user's lines.

-- Films of the day: used ('U', the consumption report) or wasted ('W', the wastage report).
CREATE TABLE radiology.tbRadioDailyFilmReport (
    EmployeeCode VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    Kind VARCHAR(1) NOT NULL,
    RequestNum VARCHAR(20),
    RevenueID VARCHAR(10),
    GType VARCHAR(10),
    HospNum VARCHAR(20),
    PatientName VARCHAR(160),
    Description VARCHAR(200),
    DateDone VARCHAR(10),
    Film1 INTEGER DEFAULT 0,
    Film2 INTEGER DEFAULT 0,
    Film3 INTEGER DEFAULT 0,
    Film4 INTEGER DEFAULT 0,
    Film5 INTEGER DEFAULT 0,
    Film6 INTEGER DEFAULT 0,
    Film7 INTEGER DEFAULT 0,
    Film8 INTEGER DEFAULT 0,
    Total INTEGER DEFAULT 0,
    WastageCause VARCHAR(200),
    PRIMARY KEY (EmployeeCode, LineNo)
);

-- The day's exam lines of one group type, in-patient ('I') or out-patient ('O'): the audit.
CREATE TABLE radiology.tbRadioDailyAudit (
    EmployeeCode VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    PatientType VARCHAR(1) NOT NULL,
    GType VARCHAR(10),
    ReportDate VARCHAR(10),
    RequestNum VARCHAR(20),
    RefNum VARCHAR(20),
    IdNum VARCHAR(20),
    HospNum VARCHAR(20),
    PatientName VARCHAR(160),
    RoomID VARCHAR(20),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    ExamSection VARCHAR(80),
    DoctorName VARCHAR(160),
    Amount NUMERIC(12,2) DEFAULT 0,
    Status VARCHAR(12),
    TransTime VARCHAR(8),
    PRIMARY KEY (EmployeeCode, LineNo)
);
