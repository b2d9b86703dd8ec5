-- The demo department's users start in X-ray, which verifies on the plain route, and reach CT
-- and ultrasound through the windows' section switches, which the department turns on for
-- every section.
UPDATE radiology.tbRadiologyRevenues SET ListOrder = 1 WHERE RevenueID = 'XR';
UPDATE radiology.tbRadioSetup SET UnifiedSections = '1';
