-- The default radiologists of the X-ray and C.T. sections, one more resident (no log-in of
-- her own yet), and the turnaround times of three X-ray exams, the skull series no longer
-- active.
INSERT INTO radiology.tbRadDefaultRadiologist (RevenueID, Code, LastName, FirstName, MiddleName)
VALUES ('XR', '1001', 'CRUZ', 'JOSE', 'LIM');
INSERT INTO radiology.tbRadDefaultRadiologist (RevenueID, Code, LastName, FirstName, MiddleName)
VALUES ('CT', '1005', 'DELA CRUZ', 'EMMANUEL', 'AQUINO');

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('3004', 'AQUINO', 'BEATRIZ', 'SALVADOR', 'MD', 'N', 'Y', 'N', 'N', 'N', 'N', NULL);

INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
VALUES ('XR', 'XR001', '4', '00', '1', '30', '1', 'ADMIN');
INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
VALUES ('XR', 'XR002', '6', '00', '2', '00', '1', 'ADMIN');
INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, OutHours, OutMinutes, Status, EmployeeID)
VALUES ('XR', 'XR010', '24', '00', '8', '00', '0', 'ADMIN');
