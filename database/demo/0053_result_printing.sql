-- Printing a result: the radiologist's and the technologist's signatures on the printed result
-- (program settings 29 and 30), RADIO's doctor record with its title and position, the
-- ultrasound section printing the formatted result, and the technologist who took the
-- verified X-ray results that name none. The letterhead's telephone texts and logo are the installation's
-- (RIS.ini [Letterhead]; the demo writes them when it loads).
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 29, 'Radiologist signature on results', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 29);
UPDATE radiology.tbRisSettings SET SettingValue = '1' WHERE SettingID = 29;
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 30, 'Technologist signature on results', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 30);
UPDATE radiology.tbRisSettings SET SettingValue = '1' WHERE SettingID = 30;

UPDATE build_file.tbCoDoctor SET Title = 'MD, FPCR', Specialization = 'Chief Radiologist'
WHERE DoctorID = '1001';

UPDATE radiology.tbRadioSetup SET ResultFormatted = '1' WHERE RevenueID = 'US';

UPDATE radiology.tbRISResult SET RadTech = 'RADTECH'
WHERE RevenueID = 'XR' AND VerifyByID IS NOT NULL AND COALESCE(RadTech, '') = '';
