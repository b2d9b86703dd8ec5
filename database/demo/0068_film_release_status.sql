-- The release of MARY ANNE O`NEIL's chest X-ray (1003): films and result handed to her husband
-- this morning by the technologist BAUTISTA. Two more X-ray loans for the status list: the
-- skull films of LOURDES SANTOS (1004), out since yesterday, and MENDOZA's chest films
-- (280128), out for five days and so overdue. The returned loan is AQUINO's folder. The three
-- technologists the search lists are RADTECH, RT002 and RT003.
UPDATE radiology.tbRadioFilmUsage SET FilmsReleased = {{DAYS_AGO 0 10:15}}, FilmsReleasedByCode = 'RADTECH', FilmsReceivedBy = 'O`NEIL, JOSE', FilmOnly = '0', ResultOnly = '0', FilmResult = '1' WHERE RequestNum = '1003';
INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, HospNum, BorrowedBy, BorrowerCode, Location, BorrowedDate, byfolder, FolderList, EncoderID)
VALUES ('XR', '1004', '100004', 'DR. SANTOS, RICARDO', '1003', 'NEUROLOGY CLINIC', {{DAYS_AGO 1 09:30}}, '0', '', 'CLERK');
INSERT INTO radiology.tbRadioBorrowedFilm (RevenueID, RequestNum, HospNum, BorrowedBy, BorrowerCode, Location, BorrowedDate, byfolder, FolderList, EncoderID)
VALUES ('XR', '280128', '100104', 'DR. DELA CRUZ, EMMANUEL', '1005', 'PULMONARY CLINIC', {{DAYS_AGO 5 10:00}}, '0', '', 'CLERK');
