-- The in-patient entry's save: a ward's request may be sent for payment (program setting
-- 35), and the chest X-rays post their default supplies from the radiology supplies department
-- (C2, location 33, whose drug stock 0020 lists) when the admission is charged. The X-ray
-- file-number setup ("XR-") is 0024's.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 35, 'Send for payment', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 35);
UPDATE radiology.tbRisSettings SET SettingValue = '1' WHERE SettingID = 35;

INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('XR', 'XR001', 1, 'C2', '200201', 'SYRINGE 10CC DISPOSABLE', 1, '33', 'C2-SUP');
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('XR', 'XR002', 1, 'C2', '200201', 'SYRINGE 10CC DISPOSABLE', 1, '33', 'C2-SUP');
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('XR', 'XR002', 2, 'C2', '200207', 'ULTRASOUND GEL 250ML', 1, '33', 'C2-SUP');
