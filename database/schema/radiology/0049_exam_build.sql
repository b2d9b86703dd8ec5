-- The machines the exam build file offers beside an exam; nothing else reads them.
CREATE TABLE radiology.tbRadioBuildMachines (
    MachineID VARCHAR(20) NOT NULL PRIMARY KEY,
    MachineName VARCHAR(100)
);

-- The result form formats. A code names one format in every section (the existence check and the
-- rename look at the code alone), so the code alone is the key: a second workstation adding the
-- same code a moment later is refused here rather than left as a twin row.
CREATE TABLE radiology.tbRadioFormFormats (
    FormType VARCHAR(20) NOT NULL PRIMARY KEY,
    FormDescription VARCHAR(200),
    Active VARCHAR(1) NOT NULL DEFAULT '1',
    DepartmentID VARCHAR(10)
);

CREATE INDEX {{INDEX radiology.ix_tbRadioFormFormats_DepartmentID ON radiology.tbRadioFormFormats}} (DepartmentID);
