-- The exam build file: two machines of each modality room, a hand X-ray and a CT abdomen with
-- all four rate sets and their master rows (the hand X-ray is a supply-tagged open-quantity
-- exam), the second X-ray's reader and HMO fees, default supplies of the two new exams, the hand
-- X-ray's default film, and three result form formats of which the CT brain's is assigned.
INSERT INTO radiology.tbRadioBuildMachines (MachineID, MachineName) VALUES ('M01', 'CR ROOM 1');
INSERT INTO radiology.tbRadioBuildMachines (MachineID, MachineName) VALUES ('M02', 'DR ROOM 2');
INSERT INTO radiology.tbRadioBuildMachines (MachineID, MachineName) VALUES ('M03', 'CT 64-SLICE');

INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, OpenQuantity, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, ReaderFeeA, ReaderFeeB, ReaderFeeC, ReaderFeeD, ReaderFeeE, ReaderFeeF, ReaderFeeG, HMORateA, HMORateB, HMORateC, HMORateD, HMORateE, HMORateF, HMORateG, HMOReaderFeeA, HMOReaderFeeB, HMOReaderFeeC, HMOReaderFeeD, HMOReaderFeeE, HMOReaderFeeF, HMOReaderFeeG)
VALUES ('XR', 'XR040', 'HAND AP AND OBLIQUE', 'XR040', 'H', 'A', 'A', 'Y', NULL, 'XR', '1', 400, 460, 520, 580, 640, 380, 700, 420, 450, 100, 110, 120, 130, 140, 150, 160, 480, 500, 520, 540, 560, 580, 600, 90, 95, 100, 105, 110, 115, 120);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, OpenQuantity, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, ReaderFeeA, ReaderFeeB, ReaderFeeC, ReaderFeeD, ReaderFeeE, ReaderFeeF, ReaderFeeG, HMORateA, HMORateB, HMORateC, HMORateD, HMORateE, HMORateF, HMORateG, HMOReaderFeeA, HMOReaderFeeB, HMOReaderFeeC, HMOReaderFeeD, HMOReaderFeeE, HMOReaderFeeF, HMOReaderFeeG)
VALUES ('CT', 'CT030', 'CT SCAN ABDOMEN WITH CONTRAST', 'CT030', 'H', 'A', 'B', 'Y', NULL, 'CT', '0', 11000, 12000, 13000, 14000, 15000, 10500, 16000, 12500, 13500, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 12500, 12800, 13100, 13400, 13700, 14000, 14300, 1400, 1450, 1500, 1550, 1600, 1650, 1700);
UPDATE radiology.tbBillExamListing SET ReaderFeeA = 80, ReaderFeeB = 90, ReaderFeeC = 100, HMORateA = 560, HMORateB = 580, HMOReaderFeeA = 70 WHERE RevenueID = 'XR' AND ItemID = 'XR002';

INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('XR040', 'Y', 380, '1', 3, '1');
INSERT INTO build_file.tbcoCTExam (CTExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('CT030', 'Y', 10500, '0', 1, '0');

INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('XR', 'XR040', 1, 'CS', '200210', 'LEAD MARKER TAPE', 1, '31', 'CS-SUP');
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('CT', 'CT030', 1, 'CS', '100101', 'IOHEXOL 300MG/ML 50ML (CONTRAST MEDIUM)', 2, '31', 'CS-SUP');
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('CT', 'CT030', 2, 'CS', '200202', 'SYRINGE 20CC DISPOSABLE', 1, '31', 'CS-SUP');

INSERT INTO radiology.tbInvDefaultFilm (RevenueID, ItemID, DepartmentID, FilmCode, InventoryCode, LocationID)
VALUES ('CS', 'XR040', 'XR', '1', 'CS-SUP', '31');

INSERT INTO radiology.tbRadioFormFormats (FormType, FormDescription, Active, DepartmentID) VALUES ('CTFORM', 'CT BRAIN REPORT FORM', '1', 'CT');
INSERT INTO radiology.tbRadioFormFormats (FormType, FormDescription, Active, DepartmentID) VALUES ('XRCHEST', 'CHEST X-RAY FORM', '1', 'XR');
INSERT INTO radiology.tbRadioFormFormats (FormType, FormDescription, Active, DepartmentID) VALUES ('XRSPINE', 'SPINE X-RAY FORM', '0', 'XR');
