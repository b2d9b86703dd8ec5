-- Late charges: patients whose bill is made. VILLANUEVA was in the class "B" room 305 with an
-- attending doctor and takes late charges; VILLAR's account is closed to them; YBANEZ's
-- flag was never set, which lets charges in. ZAMORA's visit is on his own account (class "A"),
-- TERESA ZAMORA's on an HMO, and ZULUETA's visit is closed. CLERK holds the letter "A" of the
-- late-charge entry. Every one of them has gone home, so the lists of current visits are as
-- they were. The X-ray exams have rates A to H; CHEST PA stays a fixed-rate exam.
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, Town, Province)
VALUES ('100501', 'VILLANUEVA', 'ROSARIO', 'LIM', '1964-02-11 00:00:00', 'F', '2', '21 Mayon St.', 'Sta. Mesa Heights', 'Quezon City', 'Metro Manila'),
       ('100502', 'VILLAR', 'CARLOS', 'DIAZ', '1979-09-30 00:00:00', 'M', '1', '5 Kalaw Ave.', 'Ermita', 'Manila', 'Metro Manila'),
       ('100503', 'YBANEZ', 'ELENA', 'SY', '1950-12-01 00:00:00', 'F', '3', '40 Roxas Blvd.', 'Baclaran', 'Paranaque', 'Metro Manila'),
       ('100504', 'ZAMORA', 'LUIS', 'TAN', '1988-06-17 00:00:00', 'M', '2', '9 Burgos St.', 'Poblacion', 'Antipolo', 'Rizal'),
       ('100505', 'ZAMORA', 'TERESA', 'UY', '1990-04-04 00:00:00', 'F', '1', '9 Burgos St.', 'Poblacion', 'Antipolo', 'Rizal'),
       ('100506', 'ZULUETA', 'RAMON', 'CO', '1975-08-08 00:00:00', 'M', '5', '2 Jacinto St.', 'Pag-asa', 'Olongapo', NULL);

INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, BillingDate, Latecharges)
VALUES ('261001', '100501', '305', '2001', '3N', {{DAYS_AGO 6 08:00}}, '08:00 AM', {{DAYS_AGO 1 10:00}}, '10:00 AM', {{DAYS_AGO 1 09:00}}, '1'),
       ('261002', '100502', '410', '2001', '4S', {{DAYS_AGO 9 13:00}}, '01:00 PM', {{DAYS_AGO 2 11:00}}, '11:00 AM', {{DAYS_AGO 2 10:00}}, '0'),
       ('261003', '100503', '301', NULL, '3N', {{DAYS_AGO 4 15:30}}, '03:30 PM', {{DAYS_AGO 0 09:00}}, '09:00 AM', {{DAYS_AGO 0 08:00}}, NULL);

INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate, BillingDate, Latecharges)
VALUES ('261011B', '100504', '2001', '100504', 'D', {{DAYS_AGO 1 09:00}}, {{DAYS_AGO 1 13:00}}, {{DAYS_AGO 1 12:00}}, '1'),
       ('261012B', '100505', '2001', 'HMO-0102', 'D', {{DAYS_AGO 1 09:30}}, {{DAYS_AGO 1 13:30}}, {{DAYS_AGO 1 12:30}}, '1'),
       ('261013B', '100506', '2001', '100506', 'D', {{DAYS_AGO 3 10:00}}, {{DAYS_AGO 3 15:00}}, {{DAYS_AGO 3 14:00}}, '0');

UPDATE radiology.tbBillExamListing SET RateF = 640, RateG = 700, RateH = 760 WHERE RevenueID = 'XR' AND ItemID = 'XR001' AND RateG = 0;
UPDATE radiology.tbBillExamListing SET RateG = 820 WHERE RevenueID = 'XR' AND ItemID = 'XR002' AND RateG = 0;
UPDATE radiology.tbBillExamListing SET RateG = 950 WHERE RevenueID = 'XR' AND ItemID = 'XR010' AND RateG = 0;
UPDATE radiology.tbBillExamListing SET RateG = 1100 WHERE RevenueID = 'XR' AND ItemID = 'XR020' AND RateG = 0;

UPDATE password.tbPasswordMain SET RightsLetters = 'A' WHERE EmployeeID = 'CLERK' AND RightsLetters = '';
