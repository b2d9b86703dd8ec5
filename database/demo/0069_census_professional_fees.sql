-- The census and the professional-fee status: three patients admitted this morning in three
-- nursing stations (one name with an apostrophe, stored as a backtick); a charge slip of today
-- with its X-ray exam and two doctors' fee lines, one of them paid at the cashier; and a cashier's
-- payment of the report months' first fee line, whose OR number is also on the visit's account.
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100301', 'MORALES', 'ROSARIO', 'LIM', '1966-02-11 00:00:00', 'F', 'M', NULL, '5 Sampaguita St.', 'Santolan', '1610', 'Pasig', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100302', 'D`ANGELO', 'MARCO', 'TAN', '1989-09-04 00:00:00', 'M', 'S', NULL, '19 Ilang-Ilang St.', 'Poblacion', '1200', 'Makati', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNum, HouseStreet, Barangay, ZipCode, Town, Province)
VALUES ('100303', 'VILLANUEVA', 'CARMEN', 'SY', '1950-12-25 00:00:00', 'F', 'W', NULL, '2 Kamagong St.', 'Malanday', '1470', 'Valenzuela', 'Metro Manila');

INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260301', '100301', '305', '1003', '3N', {{DAYS_AGO 0 06:40}}, '06:40 AM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260302', '100302', '420', '1005', '4S', {{DAYS_AGO 0 07:05}}, '07:05 AM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260303', '100303', '501', '1001', '5N', {{DAYS_AGO 0 07:20}}, '07:20 AM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260301', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1'), ('260302', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1'), ('260303', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1');

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('590001', 'XR', 'XR', 2, 'E', 'X', 'C590001X', 'C590001X', '260012B', '100004', 'O', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 0 06:15}}, 'CLERK', '1005', '1003', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30 00:00:00');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('590001F', 'MD', 'XR', 2, 'F', NULL, 'C590001X', 'C590001X', '260012B', '100004', 'O', '1003', 'SANTOS, RICARDO', 1, 350, {{DAYS_AGO 0 06:15}}, 'CLERK', '1005', '1003', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30 00:00:00');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, ProfID, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('590001G', 'MD', 'XR', 2, 'F', NULL, 'C590001X', 'C590001X', '260012B', '100004', 'O', '1005', 'DELA CRUZ, EMMANUEL', 1, 250, {{DAYS_AGO 0 06:16}}, 'CLERK', '1005', '1005', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30 00:00:00');

-- Fee payments the cashier posted to the visit's account (credits under the fee line's request).
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260012B', '100004', 'OR0590001', 'MD', '1005', 'DELA CRUZ, EMMANUEL', 1, 250, {{DAYS_AGO 0 06:45}}, 'CASHIER', '590001G', '1005', 'C');
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260012B', '100004', 'OR0570001', 'MD', '1003', 'SANTOS, RICARDO', 1, 300, {{DAYS_AGO 0 06:50}}, 'CASHIER', '570001F', '1003', 'C');
