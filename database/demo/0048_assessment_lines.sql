-- What the assessment prices with. X-ray follows its cash basis (the room-class letter) for
-- walk-in and admitted cash patients, charges an emergency visit at RateB and keeps its portable
-- mark-up outside the highest limit. Ultrasound prices every out-patient and admitted patient at
-- RateG (cash basis 1), carries every mark-up with STAT and ER outside the limit, and a
-- portable "*" mark-up that the other "*" mark-ups take into their base. The exams have all
-- eight class rates; the spot film and the soft-tissue ultrasound are typed by quantity, the
-- thyroid ultrasound's rate is not fixed. The ICU admission 260021 is priced as class G
-- (program setting 24), and the radiology supplies of "C2" have an inside and an outside price.

UPDATE radiology.tbRadioSetup SET CashBasis = '3', EvaluCashBaseWalkIn = '1',
    EvaluCashBaseOPD = '0', EvaluCashBaseIPD = '1', ERCash = '1'
WHERE RevenueID = 'XR';
UPDATE radiology.tbRadioSetup SET CashBasis = '1', EvaluCashBaseWalkIn = '0',
    EvaluCashBaseOPD = '1', EvaluCashBaseIPD = '1',
    HighestMarkUpLimit = '200', HMarkUpLimitOperator = '+',
    Markup = '100', MarkUpOperator = '+', BeyondRegHrsMarkUp = '80',
    BeyondRegHrsMarkUpOperator = '+', BeyondRegHrsFrom = '2000-01-01 07:00:00',
    BeyondRegHrsTo = '2000-01-01 17:00:00', ERPatientMarkUp = '0.1', ERPatientOperator = '*',
    HolidayMarkUp = '0.2', HolidayOperator = '*', PMarkUp = '0.2', Operator = '*',
    ExStat = '1', ExPortable = '0', ExBeyond = '0', ExER = '1', ExHoliday = '0'
WHERE RevenueID = 'US';

UPDATE radiology.tbBillExamListing SET RateG = 750 WHERE RevenueID = 'XR' AND ItemID = 'XR001';
UPDATE radiology.tbBillExamListing SET RateG = 980 WHERE RevenueID = 'XR' AND ItemID = 'XR002';
UPDATE radiology.tbBillExamListing SET RateG = 1050 WHERE RevenueID = 'XR' AND ItemID = 'XR010';
UPDATE radiology.tbBillExamListing SET RateG = 1200 WHERE RevenueID = 'XR' AND ItemID = 'XR020';
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, OpenQuantity, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('XR', 'XR030', 'SPOT FILM', 'XR030', 'H', 'A', 'A', 'Y', NULL, 'XR', '1', 150, 180, 200, 220, 240, 120, 260, 200);
INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('XR030', 'Y', 120, '1', 10, '0');

UPDATE radiology.tbBillExamListing SET RateF = 1500, RateG = 2950, RateH = 2300 WHERE RevenueID = 'US' AND ItemID = 'US001';
UPDATE radiology.tbBillExamListing SET RateF = 1000, RateG = 2050, RateH = 1500 WHERE RevenueID = 'US' AND ItemID = 'US002';
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, OpenQuantity, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('US', 'US010', 'SOFT TISSUE ULTRASOUND, PER AREA', 'US010', 'H', 'A', 'B', 'Y', NULL, 'US', '1', 900, 1000, 1100, 1200, 1300, 800, 1400, 1050);
INSERT INTO build_file.tbcoUltraExam (ULTRAExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('US010', 'Y', 800, '1', 4, '0');

-- The radiologist's fee department: a fee line's code is the doctor's.
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('RD', 'RADIOLOGIST`S FEE', NULL, NULL, 'A', '1', '4300-RD', 'PF', '0', '0', '0', NULL);

-- The admission on cash basis for X-ray lies in the ICU: class G with program setting 24.
UPDATE patient_data.tbPatient SET RoomID = 'ICU-2', stationID = 'ICU' WHERE IDNum = '260021';
