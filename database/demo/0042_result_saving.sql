-- Saving results: the staff the reading block lists (radiologic technologists, a nuclear-
-- medicine physician, an anaesthesiologist), and a pending request in every section for today,
-- so each section's result window can be drafted. The demo results and requests of the other
-- files carry their section's own group type.
INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position, OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive, StaffKind)
VALUES ('RADTECH', 'BAUTISTA', 'RAMON', 'SILVA', 'RSB', 'RADIOLOGIC TECHNOLOGIST', '20', NULL, '0', '', '1', 'RT'),
       ('RT002', 'LIM', 'GRACE', 'TAN', 'GTL', 'RADIOLOGIC TECHNOLOGIST', '20', NULL, '0', '', '1', 'RT'),
       ('RT003', 'VILLAREAL', 'MARK', 'ANTHONY', 'MAV', 'RADIOLOGIC TECHNOLOGIST', '20', NULL, '0', '', '1', 'RT'),
       ('NMP01', 'PASCUAL', 'ROSALINDA', 'DOMINGO', 'RDP', 'NUCLEAR MEDICINE PHYSICIAN', '20', NULL, '0', '', '1', 'NM'),
       ('AN001', 'DELOS REYES', 'CARLO', 'MENDEZ', 'CMD', 'ANESTHESIOLOGIST', '20', NULL, '0', '', '1', 'AN');

UPDATE radiology.tbRISResult SET GType = (SELECT s.Gtype FROM radiology.tbRadiologyRevenues s WHERE s.RevenueID = radiology.tbRISResult.RevenueID)
WHERE EXISTS (SELECT 1 FROM radiology.tbRadiologyRevenues s WHERE s.RevenueID = radiology.tbRISResult.RevenueID AND s.Gtype <> COALESCE(radiology.tbRISResult.GType, -1));
UPDATE radiology.tbRISRequestLine SET GType = (SELECT s.Gtype FROM radiology.tbRadiologyRevenues s WHERE s.RevenueID = radiology.tbRISRequestLine.SectionRevenueID)
WHERE LineKind = 'E' AND EXISTS (SELECT 1 FROM radiology.tbRadiologyRevenues s WHERE s.RevenueID = radiology.tbRISRequestLine.SectionRevenueID AND s.Gtype <> COALESCE(radiology.tbRISRequestLine.GType, -1));

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex, Birthdate, isStat, isPeme, issupply, EmailResult, isImageAvailable, RoomID, MSSClassification)
VALUES ('420001', 'MR', 'MR', 4, 'E', 'X', 'D420001', 'D420001', '260012B', '100004', 'O', 'MR001', 'MRI BRAIN PLAIN', 1, 8000, {{DAYS_AGO 0 09:10}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('420002', 'MG', 'MG', 5, 'E', 'X', 'D420002', 'D420002', '260012B', '100004', 'O', 'MG001', 'MAMMOGRAPHY BILATERAL', 1, 2500, {{DAYS_AGO 0 09:20}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('420003', 'OB', 'OB', 6, 'E', 'X', 'D420003', 'D420003', '260012B', '100004', 'O', 'OB001', 'PELVIC ULTRASOUND', 1, 1200, {{DAYS_AGO 0 09:30}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('420004', 'NU', 'NU', 7, 'E', 'X', 'D420004', 'D420004', '260012B', '100004', 'O', 'NU001', 'THYROID SCAN', 1, 4500, {{DAYS_AGO 0 09:40}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY');
