-- The image archive's list of studies, one row per study: imagestatus '1' once its images are
-- available. The archive's feed fills it; the work list only reads it.
CREATE TABLE radiology.tbRIS_ExamList (
    studyuid VARCHAR(120) NOT NULL PRIMARY KEY,
    imagestatus VARCHAR(10),
    procedure_date {{TIMESTAMP}}
);

-- The work list narrows by day, hospital number and section.
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_TransDate ON radiology.tbRISRequestLine}} (TransDate);
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_HospNum ON radiology.tbRISRequestLine}} (HospNum);
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_RevenueID_TransDate ON radiology.tbRISRequestLine}} (RevenueID, TransDate);
