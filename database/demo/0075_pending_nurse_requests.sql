-- The X-ray section's ward requests as the pending list shows them: when each was asked, by
-- which nurse and for which doctor. The admitted STAT request (260001, room ICU-1), the
-- visit's two-line request without a requesting doctor (260011B: the visit's attending doctor
-- stands in) and the request from room 412, which the room table lacks (260002), are there
-- already.
UPDATE station.tbNurseCommunicationFile SET RequestDate = {{DAYS_AGO 0 07:45}}, RequestedBy = 'N-0042', RequestDoctorID = '2001', AccessionNum = 'ACC-26-0101'
WHERE RequestNum = 'NR-260001-2' AND RevenueID = 'XR';
UPDATE station.tbNurseCommunicationFile SET RequestDate = {{DAYS_AGO 0 08:20}}, RequestedBy = 'N-0017', AccessionNum = 'ACC-26-0102'
WHERE RequestNum = 'NR-260011-1' AND RevenueID = 'XR';
UPDATE station.tbNurseCommunicationFile SET RequestDate = {{DAYS_AGO 1 21:05}}, RequestedBy = 'N-0042', RequestDoctorID = '5001'
WHERE IDNum = '260002' AND RevenueID = 'XR';

-- A request of three exams for the admission in room 420 (its log-book lines beside them).
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable, RequestDate, RequestedBy, RequestDoctorID, AccessionNum)
VALUES ('260020', 'NR-260020-1', 'XR001', 'XR', '4S', 'N', 'RIGHT FLANK PAIN, R/O STONE', 'PRE-OP WORK-UP', NULL, '0', {{DAYS_AGO 0 09:10}}, 'N-0031', '2001', 'ACC-26-0103');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable, RequestDate, RequestedBy, RequestDoctorID, AccessionNum)
VALUES ('260020', 'NR-260020-1', 'XR002', 'XR', '4S', 'N', 'RIGHT FLANK PAIN, R/O STONE', 'PRE-OP WORK-UP', NULL, '0', {{DAYS_AGO 0 09:10}}, 'N-0031', '2001', 'ACC-26-0103');
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable, RequestDate, RequestedBy, RequestDoctorID, AccessionNum)
VALUES ('260020', 'NR-260020-1', 'XR020', 'XR', '4S', 'N', 'RIGHT FLANK PAIN, R/O STONE', 'PRE-OP WORK-UP', NULL, '0', {{DAYS_AGO 0 09:10}}, 'N-0031', '2001', 'ACC-26-0103');
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus)
VALUES ('260020', 'NR-260020-1', 'XR001', '100004', 'CHEST PA', 'NR-260020-1', 'XR', {{DAYS_AGO 0 09:10}}, 'X');
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus)
VALUES ('260020', 'NR-260020-1', 'XR002', '100004', 'CHEST PA AND LATERAL', 'NR-260020-1', 'XR', {{DAYS_AGO 0 09:10}}, 'X');
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus)
VALUES ('260020', 'NR-260020-1', 'XR020', '100004', 'ABDOMEN SUPINE AND UPRIGHT', 'NR-260020-1', 'XR', {{DAYS_AGO 0 09:10}}, 'X');

-- A request whose form was printed already, from an admission that came in through the ER.
UPDATE patient_data.tbPatient SET ERNum = 'ER-26-0311' WHERE IDNum = '260021';
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable, RequestDate, RequestedBy, RequestDoctorID)
VALUES ('260021', 'NR-260021-1', 'XR010', 'XR', '6N', 'N', 'FALL FROM BED', 'FORM PRINTED AT THE WARD', 'P', '0', {{DAYS_AGO 1 22:30}}, 'N-0017', '5001');

-- A credit-memo line: recognised from the list, never entered.
INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, StationID, Stat, Reason, Remarks, RecordStatus, isPortable, RequestDate, RequestedBy)
VALUES ('260022', 'NR-260022-1', '00', 'XR', '6N', 'N', NULL, 'CREDIT MEMO: CHEST PA DONE TWICE', NULL, '0', {{DAYS_AGO 0 10:00}}, 'N-0031');
