-- Film folder loans: LIZA AQUINO's X-ray folder (requests 280107, 280119 and 280131) was lent to
-- the ward and has come back; the films of MARY ANNE O`NEIL's chest X-ray (1003) are out with a
-- doctor. File numbers issued in X-ray to three more patients, the newest the counter's last.
INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, HospNum, BorrowedBy, BorrowerCode, Location, BorrowedDate, byfolder, FolderList, EncoderID, ReturnedBy, ReturnedByCode, ReturnedDate, ReturnEncoderID)
VALUES ('XR', '280131', '100107', 'DR. SANTOS, RICARDO', '1003', 'WARD 3 NORTH', {{DAYS_AGO 2 09:15}}, '1', '280107|280119|280131', 'CLERK', 'REYES, ANA MARIE', '', {{DAYS_AGO 1 16:40}}, 'CLERK');
INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, HospNum, BorrowedBy, BorrowerCode, Location, BorrowedDate, byfolder, FolderList, EncoderID)
VALUES ('XR', '1003', '100002', 'DR. DELA CRUZ, EMMANUEL', '1005', 'OPD CLINIC 2', {{DAYS_AGO 0 09:05}}, '0', '', 'CLERK');
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', '100107', 'XR-1232', 'AQUINO', 'LIZA', 'TAN', {{DAYS_AGO 6 09:20}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = '100107' OR FileNum = 'XR-1232'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', '100108', 'XR-1233', 'CASTILLO', 'MARK', 'LIM', {{DAYS_AGO 3 08:45}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = '100108' OR FileNum = 'XR-1233'));
INSERT INTO radiology.tbRadioFileNumbers (Kind, HospNum, FileNum, LastName, FirstName, MiddleName, AssignedDate, UserID)
SELECT 'XR', '100110', 'XR-1234', 'NAVARRO', 'PAOLO', 'GO', {{DAYS_AGO 2 11:00}}, 'CLERK'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRadioFileNumbers WHERE Kind = 'XR' AND (HospNum = '100110' OR FileNum = 'XR-1234'));
