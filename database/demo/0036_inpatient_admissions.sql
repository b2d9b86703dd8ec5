-- Admissions the in-patient entry treats apart: one charged to a company account of class "P"
-- in a class D room, one placed under cash basis for X-ray, and one whose account billing
-- closed today, which the entry refuses.
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260020', '100004', '420', '2001', '4S', {{DAYS_AGO 2 08:15}}, '08:15 AM', NULL, NULL, 'HMO-0102');
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('260021', '100002', '601', '5001', '6N', {{DAYS_AGO 1 19:40}}, '07:40 PM', NULL, NULL, NULL);
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum, BillingDate)
VALUES ('260022', '100003', '602', '2001', '6N', {{DAYS_AGO 4 13:00}}, '01:00 PM', NULL, NULL, NULL, {{DAYS_AGO 0 08:00}});

INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260020', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1');
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260021', 1, 0, 1, 1, 1, 1, 1, 1, 1, '1');
INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, OkeyOB, OkeyNU, OkeyPH, AskCashbasis, AdmissionTypeID)
VALUES ('260022', 1, 1, 1, 1, 1, 1, 1, 1, 0, '1');
