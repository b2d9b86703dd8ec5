-- The hospital's one information row.
CREATE TABLE patient_data.tbHospitalInfo (
    HospitalInfoID INTEGER NOT NULL PRIMARY KEY,
    ClientName VARCHAR(20),
    Company VARCHAR(120),
    Address1 VARCHAR(200),
    IsAllowWalkInEntry VARCHAR(10),
    enableRISPrintCSlipCashOnRequest VARCHAR(1),
    RISIdleTimeLock VARCHAR(10),
    PDAF VARCHAR(10),
    isRISUpdateAvail VARCHAR(1)
);
