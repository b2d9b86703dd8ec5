-- Work waiting in the department, so the main window's alerts have something to show: ward
-- requests not yet taken, a prepaid charge and an out-patient request whose forms are not
-- printed, a package request, today's schedules, a discharge notice and open appointments. The
-- sections let the prepaid and out-patient steps run and the characters announce; the package
-- step runs under program setting 32.

UPDATE radiology.tbRadioSetup SET AllowPrepaidRequest = '1', AllowOPDRequest = '1', Bonzi = '1', Merlin = '1';

INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue)
SELECT 32, 'Package requests', '1'
WHERE NOT EXISTS (SELECT 1 FROM radiology.tbRisSettings WHERE SettingID = 32);

-- Ward requests: two waiting in CT (one with its form printed), one in X-ray, one accepted.
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Remarks, RecordStatus)
VALUES ('260001', 'NR-260001-1', 'CT001', 'CT', '3N', '1', 'HEAD INJURY, FOR CT TODAY', NULL);
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Remarks, RecordStatus)
VALUES ('260002', 'NR-260002-1', 'CT002', 'CT', '3N', '0', NULL, 'P');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Remarks, RecordStatus)
VALUES ('260002', 'NR-260002-2', 'XR001', 'XR', '3N', '0', 'PORTABLE', '');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Remarks, RecordStatus)
VALUES ('260001', 'NR-260001-0', 'XR002', 'XR', '3N', '0', NULL, 'A');

-- A prepaid (industrial) charge whose request form waits, and one already printed.
INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, RevenueId, HospNum, IdNum, ItemID, Description, TransDate, PrintStatus)
VALUES ('PP-000451', 'XR', '100004', '260012B', 'XR001', 'CHEST PA', {{DAYS_AGO 0 08:10}}, NULL);
INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, RevenueId, HospNum, IdNum, ItemID, Description, TransDate, PrintStatus)
VALUES ('PP-000450', 'XR', '100002', '260011B', 'XR001', 'CHEST PA', {{DAYS_AGO 1 15:30}}, '1');

-- A package request from the ward, its form not yet printed.
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus, PackageID)
VALUES ('260002', 'PK-260002', 'CT001', '100005', 'EXECUTIVE PACKAGE: CT BRAIN PLAIN', 'PKG-0007', 'CT', {{DAYS_AGO 0 07:20}}, NULL, 'EXEC1');

-- An out-patient request for its request form, and one already printed.
INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, RequestNum, HospNum, ItemID, Description, RequestDate, Printed)
VALUES ('260011B', 'CT', 'OPD-0311', '100002', 'CT002', 'CT ABDOMEN', {{DAYS_AGO 0 08:45}}, NULL);
INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, RequestNum, HospNum, ItemID, Description, RequestDate, Printed)
VALUES ('260012B', 'US', 'OPD-0312', '100004', 'US001', 'WHOLE ABDOMEN', {{DAYS_AGO 0 09:05}}, 'Y');

-- Today's schedules, and one processed yesterday.
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('CT', {{DAYS_AGO 0 14:00}}, '14:00:00', '100001', '260001', 'CT001', 'CLERK', '2001', 'NURSE ALMA REYES', '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('US', {{DAYS_AGO 0 10:30}}, '10:30:00', '100004', '260012B', 'US001', 'CLERK', '1002', NULL, '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 1 09:00}}, '09:00:00', '100003', '250107', 'XR001', 'CLERK', '2001', NULL, 'X');

-- The ward's discharge notice for a current admission.
INSERT INTO station.tbnursedischargenotice (idnum, StationID, NoticeDate, OrderedDate, DischargeNurse, Remarks)
VALUES ('260002', '3N', {{DAYS_AGO 0 08:30}}, {{DAYS_AGO 0 08:00}}, 'NURSE ALMA REYES', 'MAY GO HOME');

-- Open appointments, and one already present.
INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, Doctor, AppDate, Time, ContactNo, Recordedby, RevenueID, Status)
VALUES ('SANTOS, LOURDES CRUZ', 'CT ABDOMEN WITH CONTRAST', 'GARCIA, PEDRO SANTOS', {{DAYS_AGO 0 15:00}}, '03:00 PM', '0917 555 0142', 'CLERK', 'CT', '');
INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, Doctor, AppDate, Time, ContactNo, Recordedby, RevenueID, Status)
VALUES ('O`NEIL, MARY ANNE REYES', 'PELVIC ULTRASOUND', 'REYES, ANA DIAZ', {{DAYS_AGO 0 11:00}}, '11:00 AM', '0918 555 0199', 'CLERK', 'US', '');
INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, Doctor, AppDate, Time, ContactNo, Recordedby, RevenueID, Status)
VALUES ('REYES, PEDRO GARCIA', 'CHEST PA', 'GARCIA, PEDRO SANTOS', {{DAYS_AGO 1 10:00}}, '10:00 AM', NULL, 'CLERK', 'XR', 'P');
