-- The wards' notices that an in-patient is to be discharged, one per admission.
CREATE TABLE station.tbnursedischargenotice (
    idnum VARCHAR(20) NOT NULL PRIMARY KEY,
    StationID VARCHAR(10),
    NoticeDate {{TIMESTAMP}},
    OrderedDate {{TIMESTAMP}},
    DischargeNurse VARCHAR(80),
    Remarks VARCHAR(400)
);

-- The pending-request poll counts a section's waiting requests every minute on every
-- workstation; without this it reads the whole communication file.
CREATE INDEX {{INDEX station.ix_tbNurseCommunicationFile_RevenueID ON station.tbNurseCommunicationFile}} (RevenueID, RecordStatus);
-- The package poll looks for the log book's unprinted package requests.
CREATE INDEX {{INDEX station.ix_tbNurseLogbook_RequestPrintDate ON station.tbNurseLogbook}} (RequestPrintDate, PackageID);
