-- What the entry windows price, number and look up: charge-slip counters under way, rooms with
-- their classes (two in the intensive-care station), reader and professional fees and HMO
-- rates on the demo exams, company accounts, file numbers, result templates with their
-- equipment, an executive package, and one waiting and one processed ward request. Rows of the
-- demo visits are only updated, so this file loads whether or not they are there.

-- Charge-slip counters: the next number each form issues (C523X for the next X-ray slip).
UPDATE radiology.tbXROpd SET CSlip = 523;
UPDATE radiology.tbCTOpd SET CSlip = 1201;
UPDATE radiology.tbULOpd SET CSlip = 877;
UPDATE radiology.tbmriopd SET CSlip = 64;
UPDATE radiology.tbMammoSlip SET RefNum = 310;
UPDATE radiology.tbOBULOPD SET CSlip = 455;
UPDATE radiology.tbNucSlip SET ChargeSlip = 38;
UPDATE radiology.tbRadiologyRevenues SET ChargeSlipNum = 100 WHERE ChargeSlipNum IS NULL;

-- Program setting 24: an admission in the ICU is priced as class G.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 24, 'ICU room class', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 24);

-- Rooms.
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('301', 'WARD 301', 'A', '3N');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('305', 'SEMI-PRIVATE 305', 'B', '3N');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('410', 'PRIVATE 410', 'C', '4S');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('501', 'SUITE 501', 'E', '5N');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('ICU-1', 'ICU BED 1', 'B', 'ICU');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('ICU-2', 'ICU BED 2', 'C', 'ICU');
UPDATE patient_data.tbPatient SET RoomID = 'ICU-1' WHERE IDNum = '260001' AND RoomID IS NULL;
UPDATE patient_data.tbPatient SET RoomID = '305' WHERE IDNum = '260002' AND RoomID IS NULL;
UPDATE patient_data.tbPatient SET RoomID = '410' WHERE IDNum = '250107' AND RoomID IS NULL;

-- Reader fees (plain and HMO), professional fees and HMO rates of the demo exams.
UPDATE radiology.tbBillExamListing SET
    ReaderFeeA = 100, ReaderFeeB = 120, ReaderFeeC = 140, ReaderFeeD = 160, ReaderFeeE = 180, ReaderFeeF = 200, ReaderFeeG = 250,
    HMOReaderFeeA = 90, HMOReaderFeeB = 110, HMOReaderFeeC = 130, HMOReaderFeeD = 150, HMOReaderFeeE = 170, HMOReaderFeeF = 190, HMOReaderFeeG = 240,
    ProfFeeA = 150, ProfFeeB = 175, ProfFeeC = 200, ProfFeeD = 225, ProfFeeE = 250,
    HMORateA = 320, HMORateB = 390, HMORateC = 460, HMORateD = 520, HMORateE = 560, HMORateF = 600, HMORateG = 640
WHERE RevenueID = 'XR' AND ItemID IN ('XR001', 'XR002');
UPDATE radiology.tbBillExamListing SET
    ReaderFeeA = 150, ReaderFeeB = 170, ReaderFeeC = 190, ReaderFeeD = 210, ReaderFeeE = 230, ReaderFeeF = 250, ReaderFeeG = 300,
    ProfFeeA = 200, ProfFeeB = 220, ProfFeeC = 240, ProfFeeD = 260, ProfFeeE = 280,
    HMORateA = 550, HMORateB = 640, HMORateC = 700, HMORateD = 760, HMORateE = 820, HMORateF = 880, HMORateG = 940
WHERE RevenueID = 'XR' AND ItemID IN ('XR010', 'XR020');
UPDATE radiology.tbBillExamListing SET
    ReaderFeeA = 1000, ReaderFeeB = 1100, ReaderFeeC = 1200, ReaderFeeD = 1300, ReaderFeeE = 1400, ReaderFeeF = 1500, ReaderFeeG = 1800,
    HMOReaderFeeA = 900, HMOReaderFeeB = 1000, HMOReaderFeeC = 1100, HMOReaderFeeD = 1200, HMOReaderFeeE = 1300, HMOReaderFeeF = 1400, HMOReaderFeeG = 1700,
    ProfFeeA = 1200, ProfFeeB = 1300, ProfFeeC = 1400, ProfFeeD = 1500, ProfFeeE = 1600,
    HMORateA = 4200, HMORateB = 4700, HMORateC = 5300, HMORateD = 5700, HMORateE = 6200, HMORateF = 6500, HMORateG = 7000
WHERE RevenueID = 'CT';
UPDATE radiology.tbBillExamListing SET
    ReaderFeeA = 400, ReaderFeeB = 450, ReaderFeeC = 500, ReaderFeeD = 550, ReaderFeeE = 600, ReaderFeeF = 650, ReaderFeeG = 750,
    ProfFeeA = 500, ProfFeeB = 550, ProfFeeC = 600, ProfFeeD = 650, ProfFeeE = 700,
    HMORateA = 1650, HMORateB = 1900, HMORateC = 2200, HMORateD = 2400, HMORateE = 2600, HMORateF = 2750, HMORateG = 2900
WHERE RevenueID IN ('US', 'OB', 'MG');
UPDATE radiology.tbBillExamListing SET
    ReaderFeeA = 2000, ReaderFeeB = 2200, ReaderFeeC = 2400, ReaderFeeD = 2600, ReaderFeeE = 2800, ReaderFeeF = 3000, ReaderFeeG = 3500,
    ProfFeeA = 2500, ProfFeeB = 2700, ProfFeeC = 2900, ProfFeeD = 3100, ProfFeeE = 3300,
    HMORateA = 11000, HMORateB = 12500, HMORateC = 14000, HMORateD = 15000, HMORateE = 16000, HMORateF = 16500, HMORateG = 17500
WHERE RevenueID = 'MR';

-- Company accounts: two HMOs (class P, one priced by its own HMO rate letter) and a corporate
-- account. The HMO account is given to one demo out-patient visit that has none.
INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class, SpecialHMO)
SELECT 'HMO-0101', 'MEDICARE PLUS HMO', 'P', 'B'
WHERE NOT EXISTS (SELECT 1 FROM build_file.tbCoCompany WHERE AccountNum = 'HMO-0101');
INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class, SpecialHMO)
SELECT 'HMO-0102', 'LIFELINE HEALTH CARE', 'P', NULL
WHERE NOT EXISTS (SELECT 1 FROM build_file.tbCoCompany WHERE AccountNum = 'HMO-0102');
INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class, SpecialHMO)
SELECT 'CORP-0201', 'PACIFIC POWER CORPORATION', 'C', NULL
WHERE NOT EXISTS (SELECT 1 FROM build_file.tbCoCompany WHERE AccountNum = 'CORP-0201');
UPDATE patient_data.tbOutPatient SET AccountNum = 'HMO-0101' WHERE IDNum = '260012B' AND AccountNum IS NULL;

-- Pricing classes of the visits: a pay patient on the cash rate, and an executive package.
UPDATE patient_data.tbOutPatient SET PatientClass = 'P', RateType = 'A' WHERE IDNum = '260011B';
UPDATE patient_data.tbOutPatient SET PatientClass = 'S', RateType = 'C' WHERE IDNum = '260012B';
UPDATE patient_data.tbPatient SET PatientClass = 'P' WHERE IDNum = '260001';
INSERT INTO build_file.tbcoAdmPackage (PackageId, Package) VALUES ('EXEC-A', 'EXECUTIVE CHECK-UP PACKAGE A');
INSERT INTO build_file.tbcoAdmPackage (PackageId, Package) VALUES ('EXEC-B', 'EXECUTIVE CHECK-UP PACKAGE B');
UPDATE patient_data.tbPatient SET PackageID = 'EXEC-A' WHERE IDNum = '260002';

-- The printed specialization of the radiologists.
UPDATE build_file.tbCoDoctor SET Specialization = 'Radiologist' WHERE radiologist = 'Y';
UPDATE build_file.tbCoDoctor SET Specialization = 'Sonologist' WHERE Sonologist = 'Y' AND radiologist <> 'Y';

-- File numbers of the demo patients, unless a demo file before this one numbered them.
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', '100001', 'XR-000101', 'DELA CRUZ', 'JUAN', 'SANTOS', {{DAYS_AGO 40 09:10}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = '100001' OR FileNum = 'XR-000101'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'US', '100001', 'US-000057', 'DELA CRUZ', 'JUAN', 'SANTOS', {{DAYS_AGO 12 14:30}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'US' AND (HospNum = '100001' OR FileNum = 'US-000057'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', '100002', 'XR-000102', 'O`NEIL', 'MARY ANNE', 'REYES', {{DAYS_AGO 30 10:00}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = '100002' OR FileNum = 'XR-000102'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'MG', '100002', 'MG-000011', 'O`NEIL', 'MARY ANNE', 'REYES', {{DAYS_AGO 30 10:20}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'MG' AND (HospNum = '100002' OR FileNum = 'MG-000011'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'CT', '100003', 'CT-000230', 'REYES', 'PEDRO', 'GARCIA', {{DAYS_AGO 300 08:45}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'CT' AND (HospNum = '100003' OR FileNum = 'CT-000230'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'OB', '100004', 'OB-000019', 'SANTOS', 'LOURDES', 'CRUZ', {{DAYS_AGO 5 11:15}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'OB' AND (HospNum = '100004' OR FileNum = 'OB-000019'));

-- Result templates with the equipment printed under them.
INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, SectionID, Interpretation, Normal, Equipment)
SELECT 'XR', 'XRN01', 'NORMAL CHEST', 'H', 'The lungs are clear. The heart is not enlarged.', 'Y', 'SIEMENS MULTIX FUSION'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadInterpretations WHERE RevenueID = 'XR' AND Code = 'XRN01');
INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, SectionID, Interpretation, Normal, Equipment)
SELECT 'MG', 'MMN01', 'NORMAL MAMMOGRAM', 'H', 'No suspicious mass or calcification. BI-RADS 1.', 'Y', 'HOLOGIC SELENIA DIMENSIONS'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadInterpretations WHERE RevenueID = 'MG' AND Code = 'MMN01');
INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, SectionID, Interpretation, Normal, Equipment)
SELECT 'US', 'USN01', 'NORMAL WHOLE ABDOMEN', 'H', 'The liver, gallbladder, pancreas, spleen and kidneys are unremarkable.', 'Y', 'GE LOGIQ E10'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadInterpretations WHERE RevenueID = 'US' AND Code = 'USN01');

-- Ward requests in the log book: a medicine requested by the pharmacy entry and still waiting,
-- and a supply that the central supply entry processed this morning.
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, RevenueID, RequestDate, RecordStatus)
VALUES ('260001', 'PH-260001', 'MED-0101', '100001', 'IOHEXOL 300 50ML', 'PH', {{DAYS_AGO 0 07:40}}, NULL);
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, RevenueID, RequestDate, RecordStatus, ProcessBy, ProcessDate)
VALUES ('260002', 'CS-260002', 'SUP-0201', '100005', 'SYRINGE 10CC', 'CS', {{DAYS_AGO 0 07:05}}, 'A', 'CLERK', {{DAYS_AGO 0 08:15}});
