-- What the out-patient entry from the main window picks and refuses: a visit whose bill was
-- closed today (refused as "Closed Bill"), one on the patient's personal account (refused while
-- program setting 27 is on), and one on an HMO account whose bill closed days ago (accepted).
-- The bill dates are counted back from the day the demo is loaded, so "today" is that day.

INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate)
VALUES ('260013B', '100003', '1003', 'CORP-0201', 'A', {{DAYS_AGO 0 11:00}}, {{DAYS_AGO 0 07:45}}, NULL);
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate)
VALUES ('260014B', '100001', '5001', '100001', 'A', NULL, {{DAYS_AGO 0 10:20}}, NULL);
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate)
VALUES ('260015B', '100005', '1003', 'HMO-0102', 'A', {{DAYS_AGO 3 16:00}}, {{DAYS_AGO 3 09:00}}, NULL);

-- Program setting 27: patients on a personal account go through the cash assessment instead.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 27, 'No personal account', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 27);
