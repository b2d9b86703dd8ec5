-- The Tools menu's "Edit Reffering Physician" and the consignment items are on (ADMIN holds
-- rights 46 to 48); O`NEIL came through the emergency room this morning and was admitted from there, with
-- two X-ray charges on the admission under one slip whose requesting doctor can be changed.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (40, 'Edit referring physician', '1')
    ON CONFLICT (SettingID) DO UPDATE SET SettingValue = '1';
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (41, 'Consignment (CathLab)', '1')
    ON CONFLICT (SettingID) DO UPDATE SET SettingValue = '1';
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (42, 'Inventory consignment', '1')
    ON CONFLICT (SettingID) DO UPDATE SET SettingValue = '1';

INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum, ERPatient)
VALUES ('260003', '100002', '214', '1004', '2F', {{DAYS_AGO 0 10:30}}, '10:30 AM', NULL, NULL, NULL, '1');

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, RoomID, isStat, LastName, FirstName, MiddleName, Sex)
VALUES ('290001', 'XR', 'XR', 2, 'E', 'X', 'C000120X', 'C000120X', '260003', '100002', 'I', 'XR001', 'CHEST PA', 1, 420, {{DAYS_AGO 0 10:40}}, 'CLERK', '1004', 'SANTOS, LOURDES PASCUAL', '214', '1', 'O`NEIL', 'MARY ANNE', 'REYES', 'F');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, RoomID, isStat, LastName, FirstName, MiddleName, Sex)
VALUES ('290002', 'XR', 'XR', 2, 'E', 'X', 'C000120X', 'C000120X', '260003', '100002', 'I', 'XR010', 'SKULL APL', 1, 600.5, {{DAYS_AGO 0 10:45}}, 'CLERK', '1004', 'SANTOS, LOURDES PASCUAL', '214', '0', 'O`NEIL', 'MARY ANNE', 'REYES', 'F');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260003', '100002', 'C000120X', 'XR', 'XR001', 'CHEST PA', 1, 420, {{DAYS_AGO 0 10:40}}, 'CLERK', '290001', '1004', 'D');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260003', '100002', 'C000120X', 'XR', 'XR010', 'SKULL APL', 1, 600.5, {{DAYS_AGO 0 10:45}}, 'CLERK', '290002', '1004', 'D');
