-- The patient's ledger, the statement of account, the reprints and the slip verification:
-- REYES, PEDRO's billed admission 260022 took late charges in X-ray (an exam and the reading
-- doctor's fee, which has its posting only) and in ultrasound, and paid part of the bill at the
-- cashier; its hospital bill also holds room and pharmacy postings and the attending doctor's
-- fee. SANTOS, LOURDES's past visit 250090B has an out-patient X-ray charge.
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('790001', 'XR', 'XR', 2, 'E', 'X', 'C790001X', 'C790001X', '260022', '100003', 'I', 'XR002', 'CHEST PA AND LATERAL', 1, 650, {{DAYS_AGO 0 09:10}}, 'CLERK', '1003', 'REYES', 'PEDRO', 'GARCIA', 'M', '1958-01-23 00:00:00');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('790002', 'US', 'US', 3, 'E', 'X', 'C790002U', 'C790002U', '260022', '100003', 'I', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 1, 1800, {{DAYS_AGO 0 09:40}}, 'CLERK', '1003', 'REYES', 'PEDRO', 'GARCIA', 'M', '1958-01-23 00:00:00');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('790003', 'XR', 'XR', 2, 'E', 'X', 'C790003X', 'C790003X', '250090B', '100004', 'O', 'XR001', 'CHEST PA', 1, 500, '2025-11-20 10:40:00', 'CLERK', '1004', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30 00:00:00');

INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260022', '100003', 'RB0022', 'RB', 'RB602', 'ROOM AND BOARD, ROOM 602', 4, 4800, {{DAYS_AGO 0 07:00}}, 'BILLING', NULL, NULL, 'D'),
       ('260022', '100003', 'PH0022', 'PH', 'PH0150', 'MEDICINES', 1, 1250.75, {{DAYS_AGO 0 07:05}}, 'PHARMACY', NULL, NULL, 'D'),
       ('260022', '100003', 'PF0022', 'MD', '2001', 'GARCIA, PEDRO', 1, 3000, {{DAYS_AGO 0 07:10}}, 'BILLING', NULL, '2001', 'D'),
       ('260022', '100003', 'C790001X', 'XR', 'XR002', 'CHEST PA AND LATERAL', 1, 650, {{DAYS_AGO 0 09:10}}, 'CLERK', '790001', '1003', 'D'),
       ('260022', '100003', 'C790001X', 'MD', '1003', 'SANTOS, RICARDO', 1, 400, {{DAYS_AGO 0 09:11}}, 'CLERK', NULL, '1003', 'D'),
       ('260022', '100003', 'C790002U', 'US', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 1, 1800, {{DAYS_AGO 0 09:40}}, 'CLERK', '790002', '1003', 'D'),
       ('260022', '100003', 'OR0790001', 'PY', 'CASH', 'PARTIAL PAYMENT, O.R. 0790001', 1, 5000, {{DAYS_AGO 0 11:30}}, 'CASHIER', NULL, NULL, 'C');
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('250090B', '100004', 'C790003X', 'XR', 'XR001', 'CHEST PA', 1, 500, '2025-11-20 10:40:00', 'CLERK', '790003', '1004', 'D');
