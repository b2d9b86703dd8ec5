-- The in-patient entry: rooms of the classes D, F and G beside the others, X-ray class rates up
-- to RateH, and the X-ray ward requests (one STAT, one portable) and the open X-ray schedule it
-- is opened from.
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('420', 'PRIVATE 420', 'D', '4S');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('601', 'DELUXE 601', 'F', '6N');
INSERT INTO build_file.tbCoRoom (RoomID, Description, RoomClassID, stationID) VALUES ('602', 'PRESIDENTIAL 602', 'G', '6N');

UPDATE radiology.tbBillExamListing SET RateF = RateE + 100, RateG = RateE + 200, RateH = RateA + 50
WHERE RevenueID = 'XR';

INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable)
VALUES ('260001', 'NR-260001-2', 'XR001', 'XR', '3N', 'Y', 'R/O PNEUMONIA', 'STAT PLEASE', NULL, '0');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable)
VALUES ('260002', 'NR-260002-1', 'XR010', 'XR', '4F', '', 'FALL, HEAD TRAUMA', 'BEDSIDE, PATIENT ON TRACTION', NULL, '1');

INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 0 15:00}}, '15:00:00', '100001', '260001', 'XR020', 'CLERK', '2001', 'NURSE ALMA REYES', '');
