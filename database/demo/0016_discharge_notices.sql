-- Discharge notices as X-ray sees them: GARCIA's (260002, the notice of the pending-work demo)
-- was cleared this morning, before the ward sent its portable X-ray request, which still waits;
-- REYES's (250107, his X-ray cancelled) is open and can be cleared. The postings of both
-- admissions give their ledgers something to show, a cancelled exam with its reversal among them.

INSERT INTO station.tbnursedischargenotice (idnum, StationID, NoticeDate, OrderedDate, DischargeNurse, Remarks)
VALUES ('250107', '2F', '2025-08-15 09:10:00', '2025-08-15 08:45:00', 'NURSE CARMEN DIAZ', 'FOR DISCHARGE; FOLLOW-UP AT OPD IN ONE WEEK');

INSERT INTO radiology.tbRadioDischargeClearance (IdNum, RevenueID, ClearDate, UserID, ClearRemarks, RecordStatus)
VALUES ('260002', 'XR', {{DAYS_AGO 0 08:40}}, 'CLERK', 'NO X-RAY WORK LEFT; PATIENT`S FILMS WITH THE WARD', 'C');

INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('250107', '100003', 'C000098X', 'XR', 'XR001', 'CHEST PA', 1, 350, '2025-08-12 09:00:00', 'CLERK', '1005', '1005', 'D');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr, ReversalOf)
SELECT '250107', '100003', 'C000098X', 'XR', 'XR001', 'CHEST PA', 1, -350, '2025-08-12 10:20:00', 'CLERK', '1005', '1005', 'C', ChargeID
FROM billing.tbBillDailyBill WHERE IDNum = '250107' AND RequestNum = '1005' AND Amount > 0;
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('250107', '100003', 'C000099U', 'US', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 1, 1800, '2025-08-13 14:30:00', 'CLERK', NULL, '1002', 'D');

INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260002', '100005', 'C000031S', 'CT', 'CT001', 'CT SCAN BRAIN PLAIN', 1, 4500, {{DAYS_AGO 0 07:50}}, 'CLERK', '1009', '1001', 'D');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260002', '100005', 'C000011N', 'MR', 'MR001', 'MRI BRAIN PLAIN', 1, 12000, {{DAYS_AGO 0 10:00}}, 'CLERK', '1011', '1001', 'D');
