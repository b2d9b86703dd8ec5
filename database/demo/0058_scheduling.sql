-- The X-ray scheduling book: today's and tomorrow's exams of an admission (260001), a visit
-- (260011B) and two walk-ins, both booked under "TEMP" and told apart by their hospital numbers.
-- Times are kept as "HH:mm:ss", as the scheduling window books them.
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 0 00:00}}, '09:30:00', '100001', '260001', 'REFNNUM', 'XR001', 'CLERK', '2001', 'NURSE ALMA REYES', '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 0 00:00}}, '13:00:00', '100002', '260011B', 'REFNNUM', 'XR002', 'CLERK', '2001', 'CLERK', '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 0 00:00}}, '15:00:00', 'T00001', 'TEMP', 'REFNNUM', 'XR001', 'CLERK', '', 'CLERK', '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AHEAD 1 00:00}}, '08:00:00', '100001', '260001', 'REFNNUM', 'XR010', 'CLERK', '2001', 'NURSE ALMA REYES', '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AHEAD 1 00:00}}, '10:00:00', '100002', '260011B', 'REFNNUM', 'XR001', 'CLERK', '2001', 'CLERK', '');
INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, RefNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AHEAD 1 00:00}}, '11:00:00', 'T1001', 'TEMP', 'REFNNUM', 'XR020', 'CLERK', '', 'CLERK', '');

-- Two more open ultrasound appointments for the list, one of them tomorrow.
INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, Doctor, AppDate, Time, ContactNo, Recordedby, RevenueID, Status)
VALUES ('VILLANUEVA, MARIA SANTOS', 'WHOLE ABDOMEN ULTRASOUND', 'REYES, ANA DIAZ', {{DAYS_AGO 0 00:00}}, '02:30 PM', '0917 555 0177', 'CLERK', 'US', '');
INSERT INTO radiology.tbUltraAppointment (PatientName, Procedure, Doctor, AppDate, Time, ContactNo, Recordedby, RevenueID, Status)
VALUES ('DELA ROSA, PEDRO', 'RENAL ULTRASOUND', 'GARCIA, PEDRO SANTOS', {{DAYS_AHEAD 1 00:00}}, '09:00 AM', NULL, 'CLERK', 'US', '');
