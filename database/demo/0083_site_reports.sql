-- The site reports' sections: the PET-CT and cath-lab exams their generated months charge, and
-- the turnaround targets of the mammography, PET-CT and cath-lab exams (hours and minutes for an
-- out-patient and an in-patient case) that the turnaround report measures against.
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
SELECT 'PT', 'PT001', 'PET-CT WHOLE BODY', 'PT001', 'H', 'A', 'A', 'Y', NULL, 'PT', 35000, 36000, 37000, 38000, 39000
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBillExamListing WHERE RevenueID = 'PT' AND ItemID = 'PT001');
INSERT INTO radiology.tbBillExamListing (RevenueID, ItemID, Description, examid, SectionID, Status, Classification, FixRate, FORMTYPE, ReportGroup, RateA, RateB, RateC, RateD, RateE)
SELECT 'CV', 'CV001', 'CORONARY ANGIOGRAM', 'CV001', 'H', 'A', 'A', 'Y', NULL, 'CV', 28000, 29000, 30000, 31000, 32000
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBillExamListing WHERE RevenueID = 'CV' AND ItemID = 'CV001');

INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
SELECT 'MG', 'MG001', '2', '00', '1', '00', '1', 'ADMIN'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBuildTAT WHERE RevenueID = 'MG' AND ItemID = 'MG001');
INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
SELECT 'MG', 'MG002', '1', '30', '1', '00', '1', 'ADMIN'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBuildTAT WHERE RevenueID = 'MG' AND ItemID = 'MG002');
INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
SELECT 'PT', 'PT001', '3', '00', '2', '30', '1', 'ADMIN'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBuildTAT WHERE RevenueID = 'PT' AND ItemID = 'PT001');
INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
SELECT 'CV', 'CV001', '4', '00', '', '', '1', 'ADMIN'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbBuildTAT WHERE RevenueID = 'CV' AND ItemID = 'CV001');
