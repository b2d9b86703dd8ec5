-- Manual posting on (setting 6, which with right 43 shows ADMIN the main window's "Manual
-- Posting"), unpaid X-ray assessments to post by hand, and paid cash items for the cash list and
-- the paid-assessment list.
--   XR7301: SANTOS, LOURDES, two exams and DR. CRUZ's reader's fee, unpaid: post it with any
--           O. R. number (a second posting is refused).
--   XR7302: REYES, PEDRO (100003), one exam, unpaid.
--   XR7303: the walk-in REYES, CARMELA (T7301), chest PA and lateral and skull, paid under
--           OR0007303: the cash list lists both exams and hands them to the entry.
--   XR7304: DELA CRUZ, JUAN (100001), chest PA, paid under OR0007304.
INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES (6, 'Manual posting', '1');

INSERT INTO patient_data.tbCashPatient (Hospnum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, CivilStatus, Age, Sex)
VALUES ('T7301', 'REYES', 'CARMELA', 'DIZON', '21 BONIFACIO ST.', 'SAN ISIDRO', '1200', '1979-11-05 00:00:00', '2', '47', 'F');

INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reader, Reason, BriefHistory, EmailCharge, RecordStatus)
VALUES ('XR7301', '2', 'SANTOS, LOURDES', '100004', '', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 0 07:50}}, 'CLERK', '1002', 'DR. REYES,ANA DIAZ', '1001', 'CHEST PAIN', '', '0', ''),
       ('XR7301', '2', 'SANTOS, LOURDES', '100004', '', 'XR010', 'XR', 'XR', 1, 600, {{DAYS_AGO 0 07:50}}, 'CLERK', '1002', 'DR. REYES,ANA DIAZ', '0', 'CHEST PAIN', '', '0', '');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reader, ReaderFee, Reason, BriefHistory, EmailCharge, RecordStatus)
VALUES ('XR7301', '2', 'SANTOS, LOURDES', '100004', '', '1001', 'MD', 'XR', 1, 250, {{DAYS_AGO 0 07:50}}, 'CLERK', '1002', 'DR. REYES,ANA DIAZ', '1001', 250, '', '', '0', '');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus)
VALUES ('XR7302', '2', 'REYES, PEDRO', '100003', '', 'XR002', 'XR', 'XR', 1, 520, {{DAYS_AGO 0 08:05}}, 'CLERK', '0', '', 'COUGH', '0', '');
INSERT INTO billing.tbCashAssessment (refnum, GType, Name, HospNum, IDNum, ItemID, RevenueID, DepartmentID, Quantity, Amount, TransDate, UserID, DoctorID, DoctorName, Reason, EmailCharge, RecordStatus, ORNumber, PaidDate)
VALUES ('XR7303', '2', 'REYES, CARMELA DIZON', 'T7301', '', 'XR002', 'XR', 'XR', 1, 520, {{DAYS_AGO 0 08:30}}, 'CLERK', '0', '', 'FALL', '0', '1', 'OR0007303', {{DAYS_AGO 0 08:45}}),
       ('XR7303', '2', 'REYES, CARMELA DIZON', 'T7301', '', 'XR010', 'XR', 'XR', 1, 600, {{DAYS_AGO 0 08:30}}, 'CLERK', '0', '', 'FALL', '0', '1', 'OR0007303', {{DAYS_AGO 0 08:45}}),
       ('XR7304', '2', 'DELA CRUZ, JUAN', '100001', '', 'XR001', 'XR', 'XR', 1, 350, {{DAYS_AGO 0 09:10}}, 'CLERK', '0', '', 'PRE-EMPLOYMENT', '0', '1', 'OR0007304', {{DAYS_AGO 0 09:25}});
