-- File numbers: each section's prefix, the HMO and foundation prefixes of X-ray, and counters
-- past the demo's stored numbers, so "*New" proposes XR-1235 (HXR-1235 for a company patient).
UPDATE radiology.tbRadioSetup SET FileNoPrefix = RevenueID || '-' WHERE FileNoSetup = '1';
UPDATE radiology.tbRadioSetup SET HMOFileNum = 'H', BrovaskFileNum = 'B' WHERE RevenueID = 'XR';
INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:XR', 1234)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 1234 THEN tbRISCounter.CounterValue ELSE 1234 END;
INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:CT', 230)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 230 THEN tbRISCounter.CounterValue ELSE 230 END;
INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:US', 57)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 57 THEN tbRISCounter.CounterValue ELSE 57 END;
INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:MG', 11)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 11 THEN tbRISCounter.CounterValue ELSE 11 END;
INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:OB', 19)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 19 THEN tbRISCounter.CounterValue ELSE 19 END;
