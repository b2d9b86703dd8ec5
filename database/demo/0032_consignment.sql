-- Consignment items of the inventory reports. The catheterisation laboratory's items are in the
-- inventory master (stocked at no location, so the supply pickers do not offer them); one CathLab
-- code the master lacks lists without a description. Program settings 41 and 42 show the two
-- menu items of the Tools menu.
INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES
    ('500501', 'GUIDEWIRE HYDROPHILIC 0.035IN 150CM', 0, 1),
    ('500502', 'INTRODUCER SHEATH 6FR 11CM', 0, 1),
    ('500503', 'DIAGNOSTIC CATHETER JUDKINS LEFT 4 6FR', 0, 1),
    ('500504', 'PTCA BALLOON CATHETER 2.5 X 15MM', 0, 1),
    ('500505', 'CORONARY STENT DRUG-ELUTING 3.0 X 18MM', 0, 1),
    ('500506', 'INFLATION DEVICE 30ATM', 0, 1);

INSERT INTO radiology.tbInvCathLabConsignList (ItemCode, Supplier, Userid) VALUES
    ('500503', 'CARDIOMED SUPPLIES INC.', 'ADMIN'),
    ('500504', 'VASCULAR SOLUTIONS CORP.', 'ADMIN'),
    ('500505', 'VASCULAR SOLUTIONS CORP.', 'ADMIN'),
    ('CL-0901', 'CARDIOMED SUPPLIES INC.', 'ADMIN');

INSERT INTO radiology.tbInvConsignList (ItemCode, Description) VALUES
    ('100102', 'IOHEXOL 350MG/ML 100ML (CONTRAST MEDIUM)'),
    ('100104', 'GADOTERATE MEGLUMINE 10ML (MRI CONTRAST)'),
    ('200203', 'SYRINGE 200ML POWER INJECTOR');

INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 41, 'Add consignment (cath lab)', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 41);
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 42, 'Inventory menu', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 42);
