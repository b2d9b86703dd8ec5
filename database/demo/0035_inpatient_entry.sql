-- The in-patient entry: rooms of every class, a company (HMO) admission priced by its room
-- class, an admission whose account was closed today, X-ray class rates up to RateH, and the
-- X-ray ward requests (one STAT, one portable) and the open X-ray schedule it is opened from.
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('420', 'PRIVATE 420', 'D', '4S');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('601', 'DELUXE 601', 'F', '6N');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('602', 'PRESIDENTIAL 602', 'G', '6N');

INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260010', '100004', '420', '2001', '4S', {{DAYS_AGO 2 08:15}}, '08:15 AM', NULL, NULL, 'HMO-0101');
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum, BillingDate)
VALUES ('260011', '100003', '601', NULL, '6N', {{DAYS_AGO 4 13:00}}, '01:00 PM', NULL, NULL, NULL, {{DAYS_AGO 0 08:00}});
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260010', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1');

UPDATE radiology.tbBillExamListing SET RateF = RateE + 100, RateG = RateE + 200, RateH = RateA + 50
WHERE RevenueID = 'XR';

INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable)
VALUES ('260001', 'NR-260001-2', 'XR001', 'XR', '3N', 'Y', 'R/O PNEUMONIA', 'STAT PLEASE', NULL, '0');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable)
VALUES ('260010', 'NR-260010-1', 'XR010', 'XR', '4S', '', 'FALL, HEAD TRAUMA', 'BEDSIDE, PATIENT ON TRACTION', NULL, '1');

INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 0 15:00}}, '03:00 PM', '100004', '260010', 'XR020', 'CLERK', '2001', 'NURSE ALMA REYES', '');
