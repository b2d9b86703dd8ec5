-- The hospital's registered patients, one row per hospital number. Names are stored with a
-- backtick in place of an apostrophe.
CREATE TABLE patient_data.tbMaster (
    HospNum VARCHAR(20) NOT NULL PRIMARY KEY,
    LastName VARCHAR(60) NOT NULL DEFAULT '',
    FirstName VARCHAR(60) NOT NULL DEFAULT '',
    MiddleName VARCHAR(60) NOT NULL DEFAULT '',
    BirthDate {{TIMESTAMP}},
    Sex VARCHAR(1),
    CivilStatus VARCHAR(10),
    TelNum VARCHAR(40),
    HouseStreet VARCHAR(120),
    Barangay VARCHAR(120),
    ZipCode VARCHAR(10),
    Town VARCHAR(60),
    Province VARCHAR(60),
    MSSClassification VARCHAR(10)
);
-- Patients are looked up by the beginning of the last name.
CREATE INDEX {{INDEX patient_data.ix_tbMaster_LastName ON patient_data.tbMaster}}
    (LastName, FirstName, MiddleName);

-- Walk-in (cash) patients; the walk-in number stands in for a hospital number.
CREATE TABLE patient_data.tbCashPatient (
    Hospnum VARCHAR(20) NOT NULL PRIMARY KEY,
    LastName VARCHAR(60) NOT NULL DEFAULT '',
    FirstName VARCHAR(60) NOT NULL DEFAULT '',
    MiddleName VARCHAR(60) NOT NULL DEFAULT '',
    HouseStreet VARCHAR(120),
    Barangay VARCHAR(120),
    ZipCode VARCHAR(10),
    BirthDate {{TIMESTAMP}},
    CivilStatus VARCHAR(10),
    Age VARCHAR(10),
    Sex VARCHAR(1)
);
CREATE INDEX {{INDEX patient_data.ix_tbCashPatient_LastName ON patient_data.tbCashPatient}}
    (LastName, FirstName, MiddleName);

-- The billing flags of an admission, one per section: 1 lets the section charge the patient's
-- account, 0 puts the account on cash basis for it. OkeyPH 0 tells that the account is closed;
-- AskCashbasis other than 0 puts the whole account on cash basis. Kept by the admitting
-- module; this client only reads it.
CREATE TABLE patient_data.tbPatient2 (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    OkeyCT INTEGER,
    OkeyXRay INTEGER,
    OkeyUltra INTEGER,
    OkeyMRI INTEGER,
    OkeyMM INTEGER,
    OkeyOB INTEGER,
    OkeyNU INTEGER,
    OkeyPH INTEGER,
    AskCashbasis INTEGER,
    AdmissionTypeID VARCHAR(10)
);

-- An out-patient visit is current until it is closed (DcrDate), as an admission is until the
-- discharge.
ALTER TABLE patient_data.tbOutPatient ADD COLUMN AdmDate {{TIMESTAMP}};
ALTER TABLE patient_data.tbOutPatient ADD COLUMN DcrDate {{TIMESTAMP}};
CREATE INDEX {{INDEX patient_data.ix_tbOutPatient_HospNum ON patient_data.tbOutPatient}} (HospNum);
CREATE INDEX {{INDEX patient_data.ix_tbPatient_HospNum ON patient_data.tbPatient}} (HospNum);
