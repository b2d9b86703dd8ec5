-- Demo inventory items for the supply lines of the entry windows: radiology supplies stocked at
-- the locations of the supply revenue codes (30 pharmacy, 31 central supply room, 32 nursery's
-- supplies) with their in-patient and out-patient selling prices. The contrast media come from
-- the pharmacy and the central supply room. One pharmacy drug and one item no longer carried
-- stay out of the supply list.

INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES
    ('100101', 'IOHEXOL 300MG/ML 50ML (CONTRAST MEDIUM)', 0, 1),
    ('100102', 'IOHEXOL 350MG/ML 100ML (CONTRAST MEDIUM)', 0, 1),
    ('100103', 'BARIUM SULFATE SUSPENSION 250G', 0, 1),
    ('100104', 'GADOTERATE MEGLUMINE 10ML (MRI CONTRAST)', 0, 1),
    ('200201', 'SYRINGE 10CC DISPOSABLE', 0, 1),
    ('200202', 'SYRINGE 20CC DISPOSABLE', 0, 1),
    ('200203', 'SYRINGE 200ML POWER INJECTOR', 0, 1),
    ('200204', 'IV CANNULA G20', 0, 1),
    ('200205', 'IV CANNULA G22', 0, 1),
    ('200206', 'GLOVES EXAMINATION MEDIUM (PAIR)', 0, 1),
    ('200207', 'ULTRASOUND GEL 250ML', 0, 1),
    ('200208', 'ALCOHOL SWAB', 0, 1),
    ('300301', 'X-RAY FILM 14X17', 0, 1),
    ('300302', 'X-RAY FILM 10X12', 0, 1),
    ('300309', 'X-RAY FILM 8X10 (OLD STOCK)', 0, 0),
    ('400401', 'DIPHENHYDRAMINE 50MG/ML INJECTION', 1, 1);

INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, SellingPriceOut) VALUES
    ('30', '100101', 1850.0000, 1750.0000),
    ('30', '100102', 3200.0000, 3050.0000),
    ('30', '100104', 4600.0000, 4400.0000),
    ('30', '400401', 95.5000, 90.0000),
    ('31', '100101', 1900.0000, 1800.0000),
    ('31', '100103', 650.0000, 600.0000),
    ('31', '200201', 18.5000, 15.0000),
    ('31', '200202', 24.7500, 21.0000),
    ('31', '200203', 780.0000, 720.0000),
    ('31', '200204', 85.0000, 75.0000),
    ('31', '200205', 85.0000, 75.0000),
    ('31', '200206', 12.0000, 10.0000),
    ('31', '200207', 210.0000, 195.0000),
    ('31', '200208', 3.5000, 3.0000),
    ('31', '300301', 145.0000, 130.0000),
    ('31', '300302', 110.0000, 98.0000),
    ('31', '300309', 80.0000, 75.0000),
    ('32', '200201', 19.0000, 16.0000),
    ('32', '200204', 88.0000, 78.0000),
    ('32', '200205', 88.0000, 78.0000),
    ('32', '200206', 12.5000, 10.5000),
    ('32', '200208', 3.7500, 3.2500);
