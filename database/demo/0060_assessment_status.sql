-- The assessment status window's X-ray assessments of today and yesterday in each status:
-- unpaid, paid with its O. R. number, revoked, cancelled and expired; today's unpaid one of
-- VILLANUEVA carries a reader's fee line of DR. CRUZ (1001). Abdomen supine and upright (XR020)
-- is charged with the e-mail service fee, so an assessment of it asks for an address.
UPDATE radiology.tbBillExamListing SET isEmailCharge = '1' WHERE RevenueID = 'XR' AND ItemID = 'XR020';

INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reader, Reason, BriefHistory, Remarks, EmailCharge, RecordStatus, ORNumber, PaidDate)
VALUES ('XR6001', '2', 'VILLANUEVA, MARIA SANTOS', 'T1002', '', 'XR002', 'XR', 'XR', 1, 520, {{DAYS_AGO 0 08:40}}, 'CLERK', '1002', 'DR. REYES,ANA DIAZ', '1001', 'FEVER AND COUGH', '', '', '0', '', NULL, NULL);
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reader, ReaderFee, Reason, BriefHistory, EmailCharge, RecordStatus)
VALUES ('XR6001', '2', 'VILLANUEVA, MARIA SANTOS', 'T1002', '', '1001', 'MD', 'XR', 1, 250, {{DAYS_AGO 0 08:40}}, 'CLERK', '1002', 'DR. REYES,ANA DIAZ', '1001', 250, '', '', '0', '');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus, ORNumber, PaidDate)
VALUES ('XR6002', '2', 'DELA ROSA, PEDRO', 'T1003', '', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 0 09:05}}, 'CLERK', '0', '', 'FALL FROM BED', '0', '1', 'OR0006002', {{DAYS_AGO 0 09:20}});
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6003', '2', 'SANTOS, LOURDES', '100004', '', 'XR020', 'XR', 'XR', 1, 700, {{DAYS_AGO 0 09:30}}, 'CLERK', '0', '', 'ABDOMINAL PAIN', '1', 'R');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6004', '2', 'O`NEIL, MARY ANN', '100002', '', 'XR010', 'XR', 'XR', 1, 600, {{DAYS_AGO 0 10:10}}, 'CLERK', '0', '', 'HEADACHE', '0', 'C');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6005', '2', 'VILLANUEVA, MARIA SANTOS', 'T1002', '', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 0 10:45}}, 'CLERK', '0', '', 'FOLLOW-UP', '0', 'X');

INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6006', '2', 'DELA ROSA, PEDRO', 'T1003', '', 'XR010', 'XR', 'XR', 1, 600, {{DAYS_AGO 1 14:00}}, 'CLERK', '0', '', 'DIZZINESS', '0', '');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus, ORNumber, PaidDate)
VALUES ('XR6007', '2', 'SANTOS, LOURDES', '100004', '', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 1 14:30}}, 'CLERK', '0', '', 'PRE-EMPLOYMENT', '0', '1', 'OR0006007', {{DAYS_AGO 1 15:00}});
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6008', '2', 'O`NEIL, MARY ANN', '100002', '', 'XR002', 'XR', 'XR', 1, 520, {{DAYS_AGO 1 15:20}}, 'CLERK', '0', '', 'COUGH', '0', 'R');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6009', '2', 'VILLANUEVA, MARIA SANTOS', 'T1002', '', 'XR020', 'XR', 'XR', 1, 700, {{DAYS_AGO 1 16:00}}, 'CLERK', '0', '', 'ABDOMINAL PAIN', '1', 'C');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR6010', '2', 'DELA ROSA, PEDRO', 'T1003', '', 'XR002', 'XR', 'XR', 1, 520, {{DAYS_AGO 1 16:30}}, 'CLERK', '0', '', 'CHEST PAIN', '0', 'X');
