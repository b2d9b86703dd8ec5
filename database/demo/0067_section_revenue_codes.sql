-- Revenue codes of a catheterisation laboratory that is not yet a section: the sections window
-- lists the codes in use when "CATH LAB" is searched; the two codes no longer in use stay out.
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode)
VALUES ('CL', 'CATH LAB', '20', NULL, 'A', '1', '4100-CL', 'RAD');
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode)
VALUES ('CLS', 'CATH LAB SUPPLIES', '34', NULL, 'A', '1', '4200-CL', 'SUP');
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode)
VALUES ('CLM', 'CATH LAB MEDICINES', '34', NULL, 'A', '1', '4200-CM', 'SUP');
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode)
VALUES ('CLO', 'CATH LAB (OLD WING)', '21', NULL, 'I', '0', '4100-CO', 'RAD');
INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, DepartmentCode, RecordStatus, risactive, AccountCode, GroupCode)
VALUES ('ANG', 'ANGIOGRAPHY - CATH LAB', '21', NULL, 'I', '0', '4100-AN', 'RAD');
