-- Result e-mail: the program mails verified results (setting 21 with 2), from this sender and
-- with this footer; MENDOZA, PEDRO (100104) gives two addresses for his results.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 21, 'Result e-mail', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 21);
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 17, 'E-mail footer', 'This result was sent by the Department of Radiology. Please do not reply to this message.'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 17);
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 18, 'E-mail sender', 'radiology@hospital.example'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 18);

INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress)
SELECT '100104', 0, 'pedro.mendoza@mail.example'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRISPatientEmailAddresses WHERE HospNum = '100104' AND SortOrder = 0);
INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress)
SELECT '100104', 1, 'p.r.mendoza@work.example'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRISPatientEmailAddresses WHERE HospNum = '100104' AND SortOrder = 1);
