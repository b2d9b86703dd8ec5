-- Walk-in patients under the hospital's walk-in prefix T, the two counters, and one cash
-- assessment waiting at the cashier. Right 18 (the walk-in master file) is the clerk's and the
-- administrator's already.
UPDATE patient_data.tbCashPatient SET CivilStatus = '1', LastName = 'ROSALES', FirstName = 'ANA', MiddleName = 'LIM'
WHERE Hospnum = 'T00001';
INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex)
VALUES ('T1001', 'DELA CRUZ', 'JUAN', 'PEREZ', '12 MABINI ST.', 'SAN ROQUE', '1603', '1988-07-14 00:00:00', '2', '38', 'M');
INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex)
VALUES ('T1002', 'VILLANUEVA', 'MARIA', 'SANTOS', '4 RIZAL AVE.', 'POBLACION', '1200', '1995-02-03 00:00:00', '1', '31', 'F');
INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex)
VALUES ('T1003', 'DELA ROSA', 'PEDRO', '', '88 LUNA ST.', 'BAGONG SILANG', '1000', NULL, '0', '9', 'M');

UPDATE patient_data.tbLastWalkInNum SET lastopd = 'T1003', transnum = '1003';
UPDATE billing.tbAssessmentNum SET AssessmentNum = 1001;

INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, BriefHistory, RecordStatus)
VALUES ('XR1000', '2', 'DELA CRUZ, JUAN PEREZ', 'T1001', '', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 0 08:15}}, 'CLERK', '', '', 'COUGH FOR 2 WEEKS', '', '');
