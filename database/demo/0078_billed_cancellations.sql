-- Billed accounts at the cancellation window: VILLAR's admission 261002, billed two days ago and
-- closed to late charges, has been released by the billing office, so a clerk holding right 29
-- may still cancel its X-ray; YBANEZ's admission 261003 was billed this morning, so its slip
-- closes the window.
INSERT INTO billing.tbBillCancelRelease (IDNum, ReleasedBy, ReleaseDate)
VALUES ('261002', 'BILLING', {{DAYS_AGO 1 15:00}});

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex, Birthdate, RoomID)
VALUES ('507801', 'XR', 'XR', 2, 'E', 'X', 'C007801X', 'C007801X', '261002', '100502', 'I', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 3 09:30}}, 'CLERK', '2001', '', 'VILLAR', 'CARLOS', 'DIAZ', 'M', '1979-09-30 00:00:00', '410'),
       ('507802', 'XR', 'XR', 2, 'E', 'X', 'C007802X', 'C007802X', '261003', '100503', 'I', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 1 14:00}}, 'CLERK', '', '', 'YBANEZ', 'ELENA', 'SY', 'F', '1950-12-01 00:00:00', '301');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('261002', '100502', 'C007801X', 'XR', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 3 09:30}}, 'CLERK', '507801', '2001', 'D'),
       ('261003', '100503', 'C007802X', 'XR', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 1 14:00}}, 'CLERK', '507802', '', 'D');
