-- What the out-patient entry from the main window picks and refuses. REYES has two visits open
-- today: one whose bill was closed today (refused as "Closed Bill") and one on his personal
-- account (refused while program setting 27 is on). The HMO visit's bill was closed two days
-- ago, which does not stop it; O`NEIL's visit has no account, so its account boxes stay empty.
-- Dates are counted back from the day the demo is loaded, so "today" is that day.

INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate)
VALUES ('260013B', '100003', '1003', 'CORP-0201', 'A', {{DAYS_AGO 0 11:00}}, {{DAYS_AGO 0 07:45}}, NULL);
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate)
VALUES ('260014B', '100003', '5001', '100003', 'A', NULL, {{DAYS_AGO 0 10:20}}, NULL);
UPDATE patient_data.tbOutPatient SET BillingDate = {{DAYS_AGO 2 16:00}} WHERE IDNum = '260012B' AND BillingDate IS NULL;

-- Program setting 27: patients on a personal account go through the cash assessment instead.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 27, 'No personal account', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 27);
