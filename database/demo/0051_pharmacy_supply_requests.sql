-- The pharmacy (location 20) and central-supply (location 21) requests: drugs and supplies with
-- their stock, one put on hold at its location and one out of stock; the dosage frequencies;
-- registered out-patients, one with an unpaid old visit, one revoked, one whose bill is closed;
-- and two confined patients the supply request refuses, one under cash basis, one with its
-- pharmacy charges closed.

INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES
    ('0012', 'PARACETAMOL 500MG TABLET', 1, 1),
    ('30001', 'AMOXICILLIN 500MG CAPSULE', 1, 1),
    ('30002', 'CEFUROXIME 750MG VIAL', 1, 1),
    ('30003', 'METOCLOPRAMIDE 10MG AMPULE', 1, 1),
    ('30004', 'RANITIDINE 50MG AMPULE', 1, 1),
    ('30005', 'DIAZEPAM 5MG TABLET', 1, 1),
    ('40001', 'GAUZE PAD 4X4 STERILE', 0, 1),
    ('40002', 'MICROPORE TAPE 1 INCH', 0, 1),
    ('40003', 'URINE BAG 2000ML', 0, 1),
    ('40004', 'FOLEY CATHETER FR16', 0, 1);

INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, SellingPriceOut, StockOnHand, Inactive) VALUES
    ('20', '0012', 3.5000, 3.0000, 500, 0),
    ('20', '30001', 12.7500, 11.5000, 240, 0),
    ('20', '30002', 385.0000, 360.0000, 18, 0),
    ('20', '30003', 45.0000, 42.0000, 0, 0),
    ('20', '30004', 38.2500, 35.0000, 60, 0),
    ('20', '30005', 8.0000, 7.5000, 100, 1),
    ('21', '40001', 6.5000, 5.7500, 1000, 0),
    ('21', '40002', 48.0000, 45.0000, 80, 0),
    ('21', '40003', 95.0000, 88.0000, 30, 0),
    ('21', '40004', 150.0000, 138.5000, 12, 1);

INSERT INTO build_file.tbCoDosage (DosageID, Dosage, Frequency) VALUES
    ('OD', 'ONCE A DAY', 1),
    ('BID', 'TWICE A DAY', 2),
    ('TID', 'THREE TIMES A DAY', 3),
    ('QID', 'FOUR TIMES A DAY', 4),
    ('Q6', 'EVERY 6 HOURS', 4),
    ('PRN', 'AS NEEDED', 1);

-- Registered out-patients of today.
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, Town, Province)
VALUES ('100051', 'VILLANUEVA', 'ROSARIO', 'LIM', '1966-04-18 00:00:00', 'F', 'M', '21 Kalaw St.', 'Ermita', 'Manila', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, Town, Province)
VALUES ('100052', 'VILLAR', 'ERNESTO', 'PADILLA', '1979-09-02 00:00:00', 'M', NULL, '5 Aurora Blvd.', 'Cubao', 'Quezon City', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, Town, Province)
VALUES ('100053', 'VILLEGAS', 'CARMEN', 'ORTIZ', '1990-12-11 00:00:00', 'F', 'S', '9 Taft Ave.', 'Malate', 'Manila', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, Town, Province)
VALUES ('100054', 'TAN', 'WILFREDO', 'SY', '1955-06-25 00:00:00', 'M', 'M', '14 Ongpin St.', 'Binondo', 'Manila', 'Metro Manila');
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, Town, Province)
VALUES ('100055', 'TOLENTINO', 'GRACE', 'MANALO', '1987-02-14 00:00:00', 'F', 'M', '30 Katipunan Ave.', 'Loyola Heights', 'Quezon City', 'Metro Manila');

INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate, BillingDate)
VALUES ('260051B', '100051', '2001', NULL, 'A', {{DAYS_AGO 0 07:45}}, NULL, NULL);
-- An old visit of the same patient left unpaid.
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate, BillingDate)
VALUES ('250151B', '100051', '2001', NULL, 'D', {{DAYS_AGO 40 10:00}}, {{DAYS_AGO 40 15:00}}, NULL);
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, DrCr)
VALUES ('250151B', '100051', 'C9051X', 'XR', '1001', 'CHEST PA', 1, 850.00, {{DAYS_AGO 40 10:30}}, 'DEMO', 'D');
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate, BillingDate)
VALUES ('260052B', '100052', '5001', NULL, 'R', {{DAYS_AGO 0 08:10}}, NULL, NULL);
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, AdmDate, DcrDate, BillingDate)
VALUES ('260053B', '100053', '2001', NULL, 'A', {{DAYS_AGO 0 06:55}}, NULL, {{DAYS_AGO 0 09:00}});

-- Confined patients the supply request refuses.
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260054', '100054', '410', '2001', '4S', {{DAYS_AGO 3 14:20}}, '02:20 PM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260055', '100055', '305', '5001', '3N', {{DAYS_AGO 2 09:05}}, '09:05 AM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260054', 1, 1, 1, 1, 1, 1, 1, 1, 1, '1');
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260055', 1, 1, 1, 1, 1, 1, 1, 0, 0, '1');
