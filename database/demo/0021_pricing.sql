-- What the out-patient entry prices with. X-ray and CT have their mark-ups: STAT, portable,
-- ER patient and holiday, beyond regular hours (before 7:00 and from 17:00), and a highest
-- mark-up limit that stands for two or more of them; each has a department mark-up option.
-- The radiology sections' own revenue codes keep no stock location, so an exam line entered
-- under them takes its mark-ups. The X-ray exams have their emergency (B), foundation (F) and
-- company (H) rates, and one free retake is kept at no charge. O`NEIL's visit 260011B comes
-- through the emergency room; SANTOS's foundation visit 260015B too.

UPDATE radiology.tbRadioSetup SET Markup = '50', MarkUpOperator = '+', PMarkUp = '150', Operator = '+',
    ERPatientMarkUp = '0.25', ERPatientOperator = '*', HolidayMarkUp = '0.2', HolidayOperator = '*',
    HighestMarkUpLimit = '300', HMarkUpLimitOperator = '+', BeyondRegHrsMarkUp = '100',
    BeyondRegHrsMarkUpOperator = '+', BeyondRegHrsFrom = '2000-01-01 07:00:00',
    BeyondRegHrsTo = '2000-01-01 17:00:00', ExPortable = '1', EROut = '1', CompanyRates = '1'
WHERE RevenueID = 'XR';
UPDATE radiology.tbRadioSetup SET Markup = '500', MarkUpOperator = '+', PMarkUp = '0', Operator = '+',
    ERPatientMarkUp = '0.1', ERPatientOperator = '*', HolidayMarkUp = '0.1', HolidayOperator = '*',
    HighestMarkUpLimit = '1000', HMarkUpLimitOperator = '+', BeyondRegHrsMarkUp = '300',
    BeyondRegHrsMarkUpOperator = '+', BeyondRegHrsFrom = '2000-01-01 07:00:00',
    BeyondRegHrsTo = '2000-01-01 17:00:00'
WHERE RevenueID = 'CT';

INSERT INTO radiology.tbRadioMarkUpOptions (DepartmentID, Markup, Operator) VALUES ('XR', 150, '+');
INSERT INTO radiology.tbRadioMarkUpOptions (DepartmentID, Markup, Operator) VALUES ('CT', 0.1, '*');

UPDATE build_file.tbCoRevenueCode SET LocationID = NULL
WHERE revenueid IN ('XR', 'CT', 'US', 'MR', 'MG', 'OB', 'NU');

UPDATE radiology.tbBillExamListing SET RateF = 300, RateH = 420 WHERE RevenueID = 'XR' AND ItemID = 'XR001';
UPDATE radiology.tbBillExamListing SET RateF = 450, RateH = 610 WHERE RevenueID = 'XR' AND ItemID = 'XR002';
UPDATE radiology.tbBillExamListing SET RateF = 500, RateH = 690 WHERE RevenueID = 'XR' AND ItemID = 'XR010';
UPDATE radiology.tbBillExamListing SET RateF = 600, RateH = 800 WHERE RevenueID = 'XR' AND ItemID = 'XR020';
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE, isFreeItem, ChargeCount)
VALUES ('XR', 'XR099', 'RETAKE, FREE OF CHARGE', 'XR099', 'H', 'A', 'A', 'N', NULL, 'XR', 0, 0, 0, 0, 0, '1', 3);

UPDATE patient_data.tbOutPatient SET ERPatient = '1' WHERE IDNum IN ('260011B', '260015B');
