-- The cashier's walk-ins (DELA ROSA's T1003 and the others) are assessed in X-ray and
-- ultrasound, so those sections show the assessment's walk-in choice "OPD&CASH".
UPDATE radiology.tbRadioSetup SET WalkIn = '1' WHERE RevenueID IN ('XR', 'US');
