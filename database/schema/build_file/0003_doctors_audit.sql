-- Doctors; userid is the doctor's employee code when the doctor also uses the client.
CREATE TABLE build_file.tbCoDoctor (
    DoctorID VARCHAR(20) NOT NULL PRIMARY KEY,
    LastName VARCHAR(60) NOT NULL DEFAULT '',
    FirstName VARCHAR(60) NOT NULL DEFAULT '',
    MiddleName VARCHAR(60) NOT NULL DEFAULT '',
    Title VARCHAR(20) NOT NULL DEFAULT '',
    radiologist VARCHAR(1),
    Resident VARCHAR(1),
    userid VARCHAR(20)
);

-- Company (HMO and corporate) accounts that visits are charged to. Class 'P' marks a company
-- account; SpecialHMO holds the letter of the HMO rate column that the account is priced by.
CREATE TABLE build_file.tbCoCompany (
    AccountNum VARCHAR(20) NOT NULL PRIMARY KEY,
    Company VARCHAR(120) NOT NULL DEFAULT '',
    Class VARCHAR(1),
    SpecialHMO VARCHAR(10)
);

-- Audit rows of saves, reprints, cancellations and releases.
CREATE TABLE build_file.tbCoUserUpdateLog (
    LogID {{IDENTITY}},
    EmployeeID VARCHAR(20),
    Area VARCHAR(60),
    Action VARCHAR(1000),
    LogDate {{TIMESTAMP}}
);
