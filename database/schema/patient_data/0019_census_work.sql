-- The in-patient census as last prepared for a day: the census procedures replace the day's
-- rows, and the census reports read them back for the day they are given.
CREATE TABLE patient_data.tbAdmCensus (
    CensusDate VARCHAR(10) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(200),
    Sex VARCHAR(1),
    RoomID VARCHAR(20),
    StationID VARCHAR(10),
    AdmDate {{TIMESTAMP}},
    AttendingDoctor VARCHAR(120),
    PRIMARY KEY (CensusDate, IDNum)
);
