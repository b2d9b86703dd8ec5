-- The assessment window's file numbers, default films and admission details. X-ray numbers
-- its folders with the section prefix "XR-" and puts the cash prefix "C" before a new number
-- for every assessed patient, so "*New" proposes CXR-1235. The walk-in DELA ROSA already has
-- a cash file number; VILLANUEVA has none and is offered one when found. The two-view chest
-- (XR002) and the skull series (XR010) take a film of the radiology supplies ("C2") on the
-- line below them; the films have an inside and an outside price there. Two admissions have
-- their clinical details, one of them without an admitting diagnosis yet.
UPDATE radiology.tbRadioSetup SET FileNoSetup = '1', FileNoPrefix = 'XR-', CashFileNum = 'C',
    FilmStockCard = '1'
WHERE RevenueID = 'XR';

INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', 'T1003', 'CXR-1201', 'DELA ROSA', 'PEDRO', '', {{DAYS_AGO 20 09:15}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = 'T1003' OR FileNum = 'CXR-1201'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', '100004', 'CXR-1202', 'SANTOS', 'LOURDES', 'CRUZ', {{DAYS_AGO 6 15:40}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = '100004' OR FileNum = 'CXR-1202'));

INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, SellingPriceOut)
SELECT '33', '300301', 145.0000, 160.0000
WHERE NOT EXISTS (SELECT 1 FROM inventory.tbInvLocationItems WHERE LocationID = '33' AND ItemID = '300301');
INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, SellingPriceOut)
SELECT '33', '300302', 110.0000, 125.0000
WHERE NOT EXISTS (SELECT 1 FROM inventory.tbInvLocationItems WHERE LocationID = '33' AND ItemID = '300302');

INSERT INTO radiology.tbInvDefaultFilm (RevenueID, ItemID, DepartmentID, FilmCode, InventoryCode, LocationID)
SELECT 'C2', 'XR002', 'XR', '300301', 'C2-SUP', '33'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbInvDefaultFilm WHERE ItemID = 'XR002' AND DepartmentID = 'XR');
INSERT INTO radiology.tbInvDefaultFilm (RevenueID, ItemID, DepartmentID, FilmCode, InventoryCode, LocationID)
SELECT 'C2', 'XR010', 'XR', '300302', 'C2-SUP', '33'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbInvDefaultFilm WHERE ItemID = 'XR010' AND DepartmentID = 'XR');

INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, AdmDiagnosis, BriefHistory)
SELECT '260002', 'DIFFICULTY OF BREATHING', 'CONGESTIVE HEART FAILURE', 'HYPERTENSIVE FOR 10 YEARS; ON MAINTENANCE.'
WHERE NOT EXISTS (SELECT 1 FROM patient_data.tbPatientHistory WHERE IDNum = '260002');
INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, AdmDiagnosis, BriefHistory)
SELECT '260021', 'FALL FROM HEIGHT', NULL, NULL
WHERE NOT EXISTS (SELECT 1 FROM patient_data.tbPatientHistory WHERE IDNum = '260021');
