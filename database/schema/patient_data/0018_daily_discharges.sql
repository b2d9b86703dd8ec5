-- The discharge list of one day, prepared from the admissions discharged on it; preparing a day
-- again replaces that day's rows only.
CREATE TABLE patient_data.tbAdmDailyDischarges (
    DischargeDate VARCHAR(10) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(160),
    RoomID VARCHAR(20),
    AdmDate VARCHAR(10),
    DcrTime VARCHAR(20),
    AttendingDR1 VARCHAR(20),
    PRIMARY KEY (DischargeDate, IDNum)
);
