-- Demo revenue codes, exams and standard operating procedures: every section's own revenue
-- code and three supply codes that belong to no section; two to four exams per section with
-- their class rates, result forms and fixed-rate marks (the four sections with build files keep
-- the mark there as well); and a few SOPs of X-ray, C.T. scan, ultrasound and mammography.

INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('XR', 'X-RAY', '20', 'XR', 'A', '1', '4100-XR', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('CT', 'C.T. SCAN', '20', 'CT', 'A', '1', '4100-CT', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('US', 'ULTRASOUND', '20', 'US', 'A', '1', '4100-US', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('MR', 'MRI', '20', 'MR', 'A', '1', '4100-MR', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('MG', 'MAMMOGRAPHY', '20', 'MG', 'A', '1', '4100-MG', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('OB', 'OB ULTRASOUND', '20', 'OB', 'A', '1', '4100-OB', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('NU', 'NUCLEAR MEDICINE', '20', 'NU', 'A', '1', '4100-NU', 'RAD', '1', '0', '1', NULL);
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('PH', 'PHARMACY', '30', NULL, 'A', '1', '4200-PH', 'SUP', '1', '1', '0', 'PH-MED');
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('CS', 'CENTRAL SUPPLY ROOM', '31', NULL, 'A', '1', '4200-CS', 'SUP', '1', '1', '0', 'CS-SUP');
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode, WithItems, SearchInventory, CashCommunication, InvCode)
VALUES ('NS', 'NURSERY`S SUPPLIES', '32', NULL, 'A', '1', '4200-NS', 'SUP', '1', '1', '0', 'NS-SUP');

INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('XR', 'XR001', 'CHEST PA', 'XR001', 'H', 'A', 'A', 'Y', NULL, 'XR', 350, 420, 500, 560, 600);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('XR', 'XR002', 'CHEST PA AND LATERAL', 'XR002', 'H', 'A', 'A', 'Y', NULL, 'XR', 520, 610, 700, 780, 850);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('XR', 'XR010', 'SKULL APL', 'XR010', 'H', 'A', 'B', 'N', NULL, 'XR', 600, 690, 760, 820, 900);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('XR', 'XR020', 'ABDOMEN SUPINE AND UPRIGHT', 'XR020', 'H', 'A', 'A', 'N', NULL, 'XR', 700, 800, 900, 980, 1050);
INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('XR001', 'Y', 700, '0', 1, '0');
INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('XR002', 'Y', 950, '0', 1, '0');
INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('XR010', 'N', 1000, '0', 1, '0');
INSERT INTO build_file.tbcoXrayExam (XRAYExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('XR020', 'N', 1150, '0', 1, '0');
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('CT', 'CT001', 'CT SCAN BRAIN PLAIN', 'CT001', 'H', 'A', 'A', 'Y', 'CTFORM', 'CT', 4500, 5000, 5600, 6000, 6500);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('CT', 'CT002', 'CT SCAN BRAIN WITH CONTRAST', 'CT002', 'H', 'A', 'C', 'Y', 'CTFORM', 'CT', 7500, 8200, 9000, 9600, 10200);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('CT', 'CT010', 'CT SCAN WHOLE ABDOMEN', 'CT010', 'H', 'A', 'B', 'N', NULL, 'CT', 9800, 10500, 11500, 12300, 13000);
INSERT INTO build_file.tbcoCTExam (CTExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('CT001', 'Y', 6600, '0', 1, '0');
INSERT INTO build_file.tbcoCTExam (CTExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('CT002', 'Y', 10300, '0', 1, '0');
INSERT INTO build_file.tbcoCTExam (CTExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('CT010', 'N', 13100, '0', 1, '0');
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('US', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 'US001', 'H', 'A', 'A', 'Y', 'ULFORM', 'US', 1800, 2100, 2400, 2600, 2800);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('US', 'US002', 'THYROID ULTRASOUND', 'US002', 'H', 'A', 'A', 'N', NULL, 'US', 1200, 1400, 1600, 1750, 1900);
INSERT INTO build_file.tbcoUltraExam (ULTRAExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('US001', 'Y', 2900, '0', 1, '0');
INSERT INTO build_file.tbcoUltraExam (ULTRAExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('US002', 'N', 2000, '0', 1, '0');
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('MR', 'MR001', 'MRI BRAIN PLAIN', 'MR001', 'H', 'A', 'A', 'Y', NULL, 'MR', 12000, 13500, 15000, 16000, 17000);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('MR', 'MR002', 'MRI LUMBOSACRAL SPINE', 'MR002', 'H', 'A', 'B', 'N', NULL, 'MR', 14000, 15500, 17000, 18000, 19000);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('MG', 'MG001', 'MAMMOGRAPHY BILATERAL', 'MG001', 'H', 'A', 'A', 'Y', 'MAMMOFORM', 'MG', 2500, 2800, 3100, 3300, 3500);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('MG', 'MG002', 'BREAST ULTRASOUND', 'MG002', 'H', 'A', 'A', 'N', NULL, 'MG', 1600, 1800, 2000, 2150, 2300);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('OB', 'OB001', 'PELVIC ULTRASOUND', 'OB001', 'H', 'A', 'A', 'Y', 'OBFORM', 'OB', 1200, 1350, 1500, 1600, 1700);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('OB', 'OB002', 'BIOPHYSICAL PROFILE', 'OB002', 'H', 'A', 'B', 'N', 'OBFORM', 'OB', 1500, 1700, 1900, 2000, 2100);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('NU', 'NU001', 'THYROID SCAN', 'NU001', 'H', 'A', 'A', 'Y', NULL, 'NU', 3500, 3900, 4300, 4600, 4900);
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
VALUES ('NU', 'NU002', 'BONE SCAN WHOLE BODY', 'NU002', 'H', 'A', 'C', 'N', NULL, 'NU', 8500, 9200, 9900, 10500, 11000);
INSERT INTO build_file.tbcoNucExam (NucExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('NU001', 'Y', 5000, '0', 1, '0');
INSERT INTO build_file.tbcoNucExam (NucExamID, Fixrate, RateF, OpenQuantity, MaxQty, isSupply) VALUES ('NU002', 'N', 11100, '0', 1, '0');

INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('XR', 'XR-SOP-01', 'CHEST RADIOGRAPHY POSITIONING', 'QP-RAD-001', '1. Verify the patient`s identity against the request.
2. Ask the patient to remove jewellery and metal objects above the waist.
3. Position the patient erect, chin raised, shoulders rolled forward.
4. Expose on full inspiration at 180 cm source-to-image distance.
5. Check the image for rotation and inspiration before the patient leaves.', 'RADIOLOGY - X-RAY');
INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('XR', 'XR-SOP-02', 'PORTABLE X-RAY IN THE WARDS', 'QP-RAD-002', '1. Confirm the ward request and the patient`s room.
2. Wear a lead apron; keep others two metres away or shielded.
3. Clean the cassette and the unit after each patient.', 'RADIOLOGY - X-RAY');
INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('XR', 'XR-SOP-03', 'PREGNANCY SCREENING BEFORE EXPOSURE', 'QP-RAD-003', 'Ask every female patient of child-bearing age about a possible pregnancy and record the answer on the request before any exposure. Refer a possible pregnancy to the radiologist.', 'RADIOLOGY - X-RAY');
INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('CT', 'CT-SOP-01', 'CONTRAST MEDIA ADMINISTRATION', 'QP-RAD-010', '1. Check the creatinine result and allergy history.
2. Obtain the patient`s written consent.
3. Keep the emergency tray ready in the scan room.
4. Observe the patient for thirty minutes after the injection.', 'RADIOLOGY - C.T. SCAN');
INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('CT', 'CT-SOP-02', 'CT SCANNER DAILY WARM-UP', 'QP-RAD-011', 'Run the tube warm-up and the air calibration before the first patient of the day and log the result.', 'RADIOLOGY - C.T. SCAN');
INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('US', 'US-SOP-01', 'PREPARATION FOR WHOLE ABDOMEN ULTRASOUND', 'QP-RAD-020', 'Instruct the patient to fast for eight hours and to drink four glasses of water one hour before the exam.', 'RADIOLOGY - ULTRASOUND');
INSERT INTO radiology.tbRadioSOP (RevenueID, SOPCode, SOPTitle, QPNumber, SOPDescription, Department)
VALUES ('MG', 'MG-SOP-01', 'MAMMOGRAPHY COMPRESSION AND VIEWS', 'QP-RAD-030', 'Take the cranio-caudal and medio-lateral oblique views of each breast with firm compression; explain the compression to the patient beforehand.', 'RADIOLOGY - MAMMOGRAPHY');
