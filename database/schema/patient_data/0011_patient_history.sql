-- The clinical modules' history of an admission and of an out-patient visit, which the
-- department reads for the chief complaint and the admission diagnosis of a request.
CREATE TABLE patient_data.tbPatientHistory (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    ChiefComplaint VARCHAR(400),
    AdmDiagnosis VARCHAR(400),
    BriefHistory VARCHAR(1000)
);

CREATE TABLE patient_data.tbOutPatientHistory (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    ChiefComplaints VARCHAR(400),
    BriefHistory VARCHAR(1000)
);
