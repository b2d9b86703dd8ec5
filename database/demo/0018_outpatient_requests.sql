-- What the out-patient entry loads and guards. O`NEIL's visit 260011B has a ward request of two
-- X-ray lines waiting (one STAT, one portable) and an open X-ray appointment; SANTOS's visit
-- 260015B is a foundation (Brovask) patient's; REYES's company visit 260016B is charged to an
-- HMO whose X-ray fund is used up. The hospital record turns the sponsor funds on, so the entry
-- checks that fund when it opens. Both visits were opened yesterday and are still open.

INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable)
VALUES ('260011B', 'NR-260011-1', 'XR001', 'XR', 'OPD', 'Y', 'PERSISTENT COUGH, R/O PNEUMONIA', 'FOR STAT READING', NULL, '0');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable)
VALUES ('260011B', 'NR-260011-1', 'XR020', 'XR', 'OPD', 'N', 'PERSISTENT COUGH, R/O PNEUMONIA', NULL, NULL, '1');

INSERT INTO radiology.tbRadioSchedule (RevenueID, SchedDate, SchedTime, HospNum, IDNum, ItemID, UserID, DoctorID, RequestingNurse, Status)
VALUES ('XR', {{DAYS_AGO 0 15:30}}, '15:30:00', '100002', '260011B', 'XR010', 'CLERK', '2001', 'NURSE ALMA REYES', '');

INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate, Brovask)
VALUES ('260015B', '100004', '2001', NULL, 'A', NULL, {{DAYS_AGO 1 09:40}}, NULL, '1');
INSERT INTO patient_data.tbOutPatient (IDNum, HospNum, DoctorID1, AccountNum, OPDStatus, BillingDate, AdmDate, DcrDate)
VALUES ('260016B', '100003', '1003', 'HMO-0102', 'A', NULL, {{DAYS_AGO 1 10:50}}, NULL);
INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance)
VALUES ('HMO-0102', '1', '100003', 'HMO-0102', 'XR', 1500, 1500, 0);

UPDATE patient_data.tbHospitalInfo SET PDAF = '1';
