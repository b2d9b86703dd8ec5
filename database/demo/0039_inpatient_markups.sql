-- The mark-ups of the X-ray and CT sections with every value and operator filled (STAT "+", ER
-- "*", the highest limit "+", beyond regular hours outside 07:00 to 17:00, holiday and
-- portable), two more fixed holidays, the radiology supplies department "C2" with items at its
-- location and their in-patient prices, and the diagnosis and brief history of the admission
-- 260020.

UPDATE radiology.tbRadioSetup SET HighestMarkUpLimit = '300', HMarkUpLimitOperator = '+',
    Markup = '150', MarkUpOperator = '+', BeyondRegHrsMarkUp = '100',
    BeyondRegHrsMarkUpOperator = '+', BeyondRegHrsFrom = '2000-01-01 07:00:00',
    BeyondRegHrsTo = '2000-01-01 17:00:00', ERPatientMarkUp = '0.25', ERPatientOperator = '*',
    HolidayMarkUp = '0.2', HolidayOperator = '*', PMarkUp = '200', Operator = '+'
WHERE RevenueID = 'XR';
UPDATE radiology.tbRadioSetup SET HighestMarkUpLimit = '500', HMarkUpLimitOperator = '+',
    Markup = '250', MarkUpOperator = '+', BeyondRegHrsMarkUp = '150',
    BeyondRegHrsMarkUpOperator = '+', BeyondRegHrsFrom = '2000-01-01 07:00:00',
    BeyondRegHrsTo = '2000-01-01 17:00:00', ERPatientMarkUp = '0.5', ERPatientOperator = '*',
    HolidayMarkUp = '0.3', HolidayOperator = '*', PMarkUp = '300', Operator = '+'
WHERE RevenueID = 'CT';

INSERT INTO build_file.tbcoHolidays (HolidayDate, isFixed, HolidayName) VALUES
    ('2000-01-01 00:00:00', '1', 'New Year''s Day'),
    ('2000-12-30 00:00:00', '1', 'Rizal Day');

INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('C2', 'RADIOLOGY SUPPLIES', '33', NULL, 'A', '1', '4200-C2', 'SUP', '1', '1', '0', 'C2-SUP');
INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, SellingPriceOut) VALUES
    ('33', '100101', 1950.0000, 1800.0000),
    ('33', '100103', 680.0000, 620.0000),
    ('33', '200201', 20.0000, 16.0000),
    ('33', '200207', 225.0000, 200.0000);

INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, AdmDiagnosis, BriefHistory)
SELECT '260020', 'RIGHT FLANK PAIN', 'URETEROLITHIASIS, RIGHT', 'KNOWN HYPERTENSIVE.'
WHERE NOT EXISTS (SELECT 1 FROM patient_data.tbPatientHistory WHERE IDNum = '260020');
INSERT INTO radiology.tbRadioBriefHistory (IdNum, Reason, SurgicalReason, UpdatedDate)
VALUES ('260020', 'R/O RENAL STONE', 'CHOLECYSTECTOMY 2019', {{DAYS_AGO 2 09:00}});
