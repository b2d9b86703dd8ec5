-- The demo hospital: its record, program settings, sections and three users. The passwords
-- (README) are for the demo data only; the rows hold their Argon2id hashes.
INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, ClientName, Company, Address1,
    IsAllowWalkInEntry, enableRISPrintCSlipCashOnRequest, RISIdleTimeLock, PDAF, isRISUpdateAvail)
VALUES (1, 'DEMO', 'DEMO GENERAL HOSPITAL', '1 Hospital Road, Demo City', 'True', '0', '10', '0', '0');

INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('XR', 'XRAY', 2, 'X-RAY', 'X-RAY SECTION', 'X', 'tbXRRequest', 'tbXRResult', 'tbXrResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('CT', 'CTSCAN', 1, 'C.T. SCAN', 'C.T. SCAN SECTION', 'S', 'tbCTRequest', 'tbCTResult', 'tbCTResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('US', 'ULTRA', 3, 'ULTRASOUND', 'ULTRASOUND SECTION', 'U', 'tbULRequest', 'tbULResult', 'tbUltraResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('MR', 'MRI', 4, 'MRI', 'M.R.I. SECTION', 'N', 'tbMRIRequest', 'tbMRIResult', 'tbMRIResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('MG', 'MAMMO', 5, 'MAMMOGRAPHY', 'MAMMOGRAPHY SECTION', 'M', 'tbMammoMaster', 'tbMammoResult', 'tbMAMMOResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('OB', 'OBULTRA', 6, 'OB ULTRASOUND', 'OB ULTRASOUND SECTION', 'W', 'tbOBULRequest', 'tbOBULResult', 'tbOBResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('NU', 'NUCLEAR', 7, 'NUCLEAR MEDICINE', 'NUCLEAR MEDICINE SECTION', 'K', 'tbNucMaster', 'tbNucLogBook', 'tbNucResultHistory', '1', '20', '0', '20');

INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (2, 'Patient e-mail', '1');
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (3, 'File numbers', '1');
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (9, 'Draft history', '1');
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (22, 'Result ongoing mark', '1');
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (26, 'Film functions', '1');
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (37, 'Verify rights', '1');

INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position,
    OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive)
VALUES ('ADMIN', 'ADMINISTRATOR', 'SYSTEM', '', 'SA', 'IT ADMINISTRATOR', '20',
    '$argon2id$v=19$m=65536,t=2,p=1$dp/2Vnq0uhZ2HDuk617Xaw$ittzJFGfyhUa8qCLcKu2IahDj1MNPYu+24dPYgAiJLA', '1', 'AS', '1');
INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position,
    OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive)
VALUES ('CLERK', 'SANTOS', 'MARIA', 'REYES', 'MRS', 'RADIOLOGY CLERK', '20',
    '$argon2id$v=19$m=65536,t=2,p=1$+Bl7xmhSWgbxoL41lmH6lA$8/2ld+sAjzhEQ4yywF15Z/r8qAKaSkj0kf4itVIsJoI', '0', '', '1');
INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position,
    OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive)
VALUES ('RADIO', 'CRUZ', 'JOSE', 'LIM', 'JLC', 'RADIOLOGIST', '20',
    '$argon2id$v=19$m=65536,t=2,p=1$t0SpLy8k8rYON2Q8L04hMA$53j7rtyXJkkL6QdSA2+ioEql/+HqL3RecafqGY5Hr6E', '0', '', '1');
