-- The charge-slip counters of the seven section forms, one row each, holding the next number to
-- issue. A number is taken by one UPDATE ... RETURNING, so two workstations never share one.
CREATE TABLE radiology.tbCTOpd (
    CSlip BIGINT
);
INSERT INTO radiology.tbCTOpd (CSlip) VALUES (1);
CREATE TABLE radiology.tbXROpd (
    CSlip BIGINT
);
INSERT INTO radiology.tbXROpd (CSlip) VALUES (1);
CREATE TABLE radiology.tbULOpd (
    CSlip BIGINT
);
INSERT INTO radiology.tbULOpd (CSlip) VALUES (1);
CREATE TABLE radiology.tbmriopd (
    CSlip BIGINT
);
INSERT INTO radiology.tbmriopd (CSlip) VALUES (1);
CREATE TABLE radiology.tbMammoSlip (
    RefNum BIGINT
);
INSERT INTO radiology.tbMammoSlip (RefNum) VALUES (1);
CREATE TABLE radiology.tbOBULOPD (
    CSlip BIGINT
);
INSERT INTO radiology.tbOBULOPD (CSlip) VALUES (1);
CREATE TABLE radiology.tbNucSlip (
    ChargeSlip BIGINT
);
INSERT INTO radiology.tbNucSlip (ChargeSlip) VALUES (1);

-- A patient's file number in each section (Kind is the RevenueID, or "XM" for type-H exams).
CREATE TABLE radiology.tbRadioFileNumbers (
    Kind VARCHAR(10) NOT NULL,
    HospNum VARCHAR(20) NOT NULL,
    FileNum VARCHAR(30) NOT NULL,
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60),
    ControlNum VARCHAR(20),
    AssignedDate {{TIMESTAMP}},
    UserID VARCHAR(20),
    PRIMARY KEY (Kind, HospNum),
    UNIQUE (Kind, FileNum)
);

-- The result templates of every section, one table; the per-section names are views below.
CREATE TABLE radiology.tbRadInterpretations (
    RevenueID VARCHAR(10) NOT NULL,
    Code VARCHAR(20) NOT NULL,
    Description VARCHAR(200),
    SectionID VARCHAR(10),
    Interpretation TEXT,
    Normal VARCHAR(1),
    ExamCode VARCHAR(20),
    RadCode VARCHAR(20),
    Gender VARCHAR(1),
    Equipment VARCHAR(120),
    PRIMARY KEY (RevenueID, Code)
);

-- The templates by the form of their section, under the names the result window reads.
CREATE VIEW radiology.tbXRInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'XRAY';
CREATE VIEW radiology.tbULInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'ULTRA';
CREATE VIEW radiology.tbCTInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'CTSCAN';
CREATE VIEW radiology.tbMRIInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'MRI';
CREATE VIEW radiology.tbMMInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'MAMMO';
CREATE VIEW radiology.tbOBInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'OBULTRA';
CREATE VIEW radiology.tbNUInterpretation AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID WHERE r.Form = 'NUCLEAR';
-- Sections of any other form, and templates of no listed section.
CREATE VIEW radiology.tbInterpretationTempMaster AS
SELECT i.Code AS code, i.RevenueID AS strGrevenueid, i.Interpretation AS interpretation,
       i.Equipment AS equipment, i.Description AS description
FROM radiology.tbRadInterpretations i
LEFT JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID
WHERE r.Form IS NULL
   OR r.Form NOT IN ('XRAY', 'ULTRA', 'CTSCAN', 'MRI', 'MAMMO', 'OBULTRA', 'NUCLEAR');

-- What the admitting and out-patient modules record of a visit's pricing: PatientClass 'P' for
-- a pay patient (else a service patient), the out-patient RateType ('A' cash rate), and the
-- executive package of an admission (build_file.tbcoAdmPackage).
ALTER TABLE patient_data.tbOutPatient ADD COLUMN PatientClass VARCHAR(1);
ALTER TABLE patient_data.tbOutPatient ADD COLUMN RateType VARCHAR(1);
ALTER TABLE patient_data.tbPatient ADD COLUMN PatientClass VARCHAR(1);
ALTER TABLE patient_data.tbPatient ADD COLUMN PackageID VARCHAR(20);
