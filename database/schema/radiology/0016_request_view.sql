-- The times of an examination, one row per request and section group type (DeptID = GType):
-- started at StartDate, ended at DateandTime (NULL until ended).
CREATE TABLE radiology.tbRadioDateofProcedureDone (
    RequestNum VARCHAR(20) NOT NULL,
    DeptID INTEGER NOT NULL,
    StartDate {{TIMESTAMP}},
    DateandTime {{TIMESTAMP}},
    StartedBy VARCHAR(20),
    EndedBy VARCHAR(20),
    PRIMARY KEY (RequestNum, DeptID)
);

-- The results of every section under the name the result and status windows read.
CREATE VIEW radiology.tbRadiologyResults AS
SELECT r.RequestNum, r.RevenueID, r.EditCount, r.Resultcode AS interpretationcode,
       r.Interpretation, r.VerifyDate, r.ResultDate, r.RadCode, r.RadCode2
FROM radiology.tbRISResult r;

-- The department's record of requested exams; it reads the patient database too, so on SQLite
-- each connection makes it for itself.
{{CROSS_SCHEMA_VIEW radiology.tbRadiologyRequests}};
