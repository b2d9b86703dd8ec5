-- The supplies a plain CT brain uses by default (contrast, a syringe and a cannula from the
-- central supply room) and the film charged by default with a chest X-ray.
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('CT', 'CT001', 1, 'CS', '100101', 'IOHEXOL 300MG/ML 50ML (CONTRAST MEDIUM)', 1, '31', 'CS-SUP');
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('CT', 'CT001', 2, 'CS', '200202', 'SYRINGE 20CC DISPOSABLE', 2, '31', 'CS-SUP');
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('CT', 'CT001', 3, 'CS', '200204', 'IV CANNULA G20', 1, '31', NULL);

INSERT INTO radiology.tbInvDefaultFilm (RevenueID, ItemID, DepartmentID, FilmCode, InventoryCode, LocationID)
VALUES ('CS', 'XR001', 'XR', '300301', 'CS-SUP', '31');
