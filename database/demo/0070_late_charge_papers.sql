-- Late charges for the billed patients: X-ray keeps its own file numbers with the prefix "XR-"
-- and the HMO prefix "H" (TERESA ZAMORA's visit is on an HMO, so "*New" proposes HXR-...), and
-- its request form follows the charge slip on Save/Print.
UPDATE radiology.tbRadioSetup SET FileNoSetup = '1', FileNoPrefix = 'XR-', HMOFileNum = 'H', OPDRequestForm = '1' WHERE RevenueID = 'XR';
INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('FILENO:XR', 1234)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 1234 THEN tbRISCounter.CounterValue ELSE 1234 END;
