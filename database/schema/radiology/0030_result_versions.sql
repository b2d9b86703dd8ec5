-- One row per stored wording of a result: Kind 'V' a verified wording an edit replaced, 'D' a
-- draft a later save overwrote. Each kind is numbered per request from 1, so the verified
-- versions read 1, 2, 3 whatever drafts came between.
CREATE TABLE radiology.tbRISResultVersion (
    RevenueID VARCHAR(10) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    Version INTEGER NOT NULL,
    Kind VARCHAR(1) NOT NULL DEFAULT 'V',
    VerifyDate {{TIMESTAMP}},
    VerifybyID VARCHAR(20),
    Interpretation TEXT,
    Remarks TEXT,
    RadCode VARCHAR(20),
    RadCode2 VARCHAR(20),
    Reason VARCHAR(1000),
    ReasonCategory VARCHAR(40),
    OtherCategory VARCHAR(200),
    SavedBy VARCHAR(20),
    SavedDate {{TIMESTAMP}},
    PRIMARY KEY (RevenueID, RequestNum, Kind, Version)
);

-- The verified wordings by the form of their section, under the history names the result
-- windows read.
CREATE VIEW radiology.tbXrResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'XRAY';
CREATE VIEW radiology.tbUltraResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'ULTRA';
CREATE VIEW radiology.tbCTResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'CTSCAN';
CREATE VIEW radiology.tbMRIResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'MRI';
CREATE VIEW radiology.tbMAMMOResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'MAMMO';
CREATE VIEW radiology.tbOBResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'OBULTRA';
CREATE VIEW radiology.tbNucResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND r.Form = 'NUCLEAR';
-- Sections of any other form, and versions of no listed section.
CREATE VIEW radiology.tbRadioResultHistory AS
SELECT v.RequestNum, v.Version, v.VerifyDate, v.VerifybyID, v.Interpretation, v.Remarks,
       v.RadCode, v.RadCode2, v.Reason, v.ReasonCategory, v.RevenueID
FROM radiology.tbRISResultVersion v
LEFT JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = v.RevenueID
WHERE v.Kind = 'V' AND (r.Form IS NULL
   OR r.Form NOT IN ('XRAY', 'ULTRA', 'CTSCAN', 'MRI', 'MAMMO', 'OBULTRA', 'NUCLEAR'));
