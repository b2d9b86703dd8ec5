-- The doctors' genders and the referring doctors' specialties that the doctors' contribution
-- reports count by, and an HMO out-patient visit whose M.R.I. exams and supplies the generated
-- statistics months charge (its patient has no master row: the lines carry the name).
UPDATE build_file.tbCoDoctor SET Sex = 'M' WHERE DoctorID IN ('1001', '1003', '1005', '2001', '4001', '5001', '6001', '7001', '3002');
UPDATE build_file.tbCoDoctor SET Sex = 'F' WHERE DoctorID IN ('1002', '1004', '3001', '3003', '3004', '4002', '5002', '6002', '7002');
UPDATE build_file.tbCoDoctor SET Specialization = 'Internal Medicine' WHERE DoctorID = '1002';
UPDATE build_file.tbCoDoctor SET Specialization = 'Obstetrics and Gynecology' WHERE DoctorID = '2001';
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, ERPatient)
VALUES ('190001B', '190001', '1002', 'HMO-0101', 'A', '0');
INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
SELECT 'MR', 'MR001', '6', '00', '3', '00', '1', 'ADMIN'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBuildTAT WHERE RevenueID = 'MR' AND ItemID = 'MR001');
