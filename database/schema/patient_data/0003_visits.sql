-- Out-patient visits (IDNum not ending in a digit), as this client reads them. ERPatient is
-- '1' for a visit through the emergency room.
CREATE TABLE patient_data.tbOutPatient (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    DoctorID1 VARCHAR(20),
    AccountNum VARCHAR(20),
    Brovask VARCHAR(1),
    OPDStatus VARCHAR(10),
    BillingDate {{TIMESTAMP}},
    Latecharges VARCHAR(1),
    ERPatient VARCHAR(5) NOT NULL DEFAULT '0'
);

-- Admissions (IDNum ending in a digit).
CREATE TABLE patient_data.tbPatient (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    RoomID VARCHAR(20),
    AttendingDR1 VARCHAR(20),
    stationID VARCHAR(10),
    AdmDate {{TIMESTAMP}},
    AdmTime VARCHAR(20),
    DcrDate {{TIMESTAMP}},
    DcrTime VARCHAR(20),
    BillingDate {{TIMESTAMP}},
    Latecharges VARCHAR(1),
    AccountNum VARCHAR(20),
    ERPatient VARCHAR(5) NOT NULL DEFAULT '0'
);
