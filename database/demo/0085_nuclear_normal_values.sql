-- Reference rows of the thyroid scan: the iodine uptake at 4 and 24 hours, and the 24-hour
-- uptake of women, which runs a little higher. The bone scan has none yet.
INSERT INTO radiology.tbNucBuild (NucCode, ItemID, MinValue, MaxValue, NormalValue, Units, Gender, Guide)
SELECT 0, 'NU001', '5', '15', '4-hour uptake 5 - 15', '%', '', 'Uptake at 4 hours'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbNucBuild WHERE NucCode = 0);
INSERT INTO radiology.tbNucBuild (NucCode, ItemID, MinValue, MaxValue, NormalValue, Units, Gender, Guide)
SELECT 1, 'NU001', '10', '30', '24-hour uptake 10 - 30', '%', 'M', 'Uptake at 24 hours'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbNucBuild WHERE NucCode = 1);
INSERT INTO radiology.tbNucBuild (NucCode, ItemID, MinValue, MaxValue, NormalValue, Units, Gender, Guide)
SELECT 2, 'NU001', '12', '35', '24-hour uptake 12 - 35', '%', 'F', 'Uptake at 24 hours'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbNucBuild WHERE NucCode = 2);
