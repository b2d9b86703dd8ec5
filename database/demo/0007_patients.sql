-- Demo patients: five registered patients, their current and past admissions with billing
-- flags, current and past out-patient visits, and one walk-in. The apostrophe of O'NEIL is
-- stored as a backtick, as the client stores every apostrophe.
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100001', 'DELA CRUZ', 'JUAN', 'SANTOS', '1970-05-14 00:00:00', 'M', 'M', '0917-555-0101', '12 Rizal St.', 'San Roque', '1800', 'Marikina', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100002', 'O`NEIL', 'MARY ANNE', 'REYES', '1985-11-02 00:00:00', 'F', 'S', '0918-555-0102', '45 Mabini Ave.', 'Poblacion', '1200', 'Makati', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100003', 'REYES', 'PEDRO', 'GARCIA', '1958-01-23 00:00:00', 'M', 'W', NULL, '7 Luna St.', 'Malanday', '1470', 'Valenzuela', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100004', 'SANTOS', 'LOURDES', 'CRUZ', '1992-07-30 00:00:00', 'F', 'M', '0920-555-0104', '88 Bonifacio Rd.', 'Kapitolyo', '1603', 'Pasig', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100005', 'GARCIA', 'ANTONIO', 'MENDOZA', '2001-03-09 00:00:00', 'M', 'S', NULL, '3 Aguinaldo St.', 'Bagumbayan', '1630', 'Taguig', 'Metro Manila');

-- Admissions: two in the wards now, one discharged last year.
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260001', '100001', '301', '2001', '3F', {{DAYS_AGO 3 09:30}}, '09:30 AM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260002', '100005', '412', '5001', '4F', {{DAYS_AGO 1 14:10}}, '02:10 PM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('250107', '100003', '208', '2001', '2F', '2025-08-10 10:00:00', '10:00 AM', '2025-08-15 11:30:00', '11:30 AM', NULL);

-- Their billing flags: 260002 is on cash basis for X-ray and has no mammography flag; the
-- discharged account is closed.
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260001', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1');
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260002', 1, 0, 1, 1, NULL, 1, 1, 1, 0, '1');
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('250107', 1, 1, 1, 1, 1, 1, 1, 0, 0, '1');

-- Out-patient visits: two open today, one closed last year.
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate)
VALUES ('260011B', '100002', '2001', NULL, 'A', {{DAYS_AGO 0 08:30}}, NULL);
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate)
VALUES ('260012B', '100004', '5001', NULL, 'A', {{DAYS_AGO 0 09:15}}, NULL);
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate)
VALUES ('250090B', '100004', '2001', NULL, 'D', '2025-11-20 10:00:00', '2025-11-20 15:00:00');

-- A walk-in, registered with an age and no birth date.
INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex)
VALUES ('T00001', 'ROSALES', 'ANA', 'LIM', '21 Del Pilar St.', 'Sto. Nino', '1100', NULL, 'S', '34', 'F');
