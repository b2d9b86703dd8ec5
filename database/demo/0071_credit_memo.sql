-- Charge slips a credit memo may reverse: DELA CRUZ's admission and VILLANUEVA's visit each have an
-- X-ray slip with a chest exam, a radiologist's fee and a syringe from the radiology supplies
-- (C2, location 33), charged and posted as the entry saves post them. GARCIA's company-fund visit
-- 260012B (0015) is registered with the funds, so its viewer shows what the allocations paid.
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex, Birthdate, RoomID)
VALUES ('507101', 'XR', 'XR', 2, 'E', 'X', 'C007101X', 'C007101X', '260001', '100001', 'I', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 0 10:15}}, 'CLERK', '1003', 'SANTOS, RICARDO VILLANUEVA', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '1970-03-15', '301');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, ProfID, LastName, FirstName, MiddleName, Sex, Birthdate, RoomID)
VALUES ('507102', 'MD', 'XR', 2, 'F', NULL, 'C007101X', 'C007101X', '260001', '100001', 'I', '1003', 'SANTOS, RICARDO', 1, 250, {{DAYS_AGO 0 10:15}}, 'CLERK', '1003', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '1970-03-15', '301');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, LastName, FirstName, MiddleName, Sex, Birthdate, RoomID)
VALUES ('507103', 'C2', 'XR', 2, 'R', NULL, 'C007101X', 'C007101X', '260001', '100001', 'I', '200201', 'SYRINGE 10CC DISPOSABLE', 2, 90, {{DAYS_AGO 0 10:15}}, 'CLERK', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '1970-03-15', '301');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260001', '100001', 'C007101X', 'XR', 'XR001', 'CHEST PA', 1, 500, {{DAYS_AGO 0 10:15}}, 'CLERK', '507101', '1003', 'D');
INSERT INTO billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, DoctorID, DrCr)
VALUES ('260001', '100001', 'C007101X', 'MD', '1003', 'SANTOS, RICARDO', 1, 250, {{DAYS_AGO 0 10:15}}, 'CLERK', '1003', 'D');
INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, LineType, Amount, UserID, ChargeType, LocationID, IsPosted, InventoryCode, StockInventoryCode, ReturnMark, PatientType)
VALUES ('100001', '260001', '200201', {{DAYS_AGO 0 10:15}}, 'C007101X', 2, 0, 90, 'CLERK', 'PRN', '33', 0, 'C2-SUP', 'C2-SUP', '', 'I');

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex)
VALUES ('507111', 'XR', 'XR', 2, 'E', 'X', 'C007111X', 'C007111X', '260051B', '100051', 'O', 'XR001', 'CHEST PA', 1, 350, {{DAYS_AGO 0 11:05}}, 'CLERK', '1003', 'SANTOS, RICARDO VILLANUEVA', 'VILLANUEVA', 'ROSARIO', 'LIM', 'F');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, ProfID, LastName, FirstName, MiddleName, Sex)
VALUES ('507112', 'MD', 'XR', 2, 'F', NULL, 'C007111X', 'C007111X', '260051B', '100051', 'O', '1003', 'SANTOS, RICARDO', 1, 150, {{DAYS_AGO 0 11:05}}, 'CLERK', '1003', 'VILLANUEVA', 'ROSARIO', 'LIM', 'F');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, LastName, FirstName, MiddleName, Sex)
VALUES ('507113', 'C2', 'XR', 2, 'R', NULL, 'C007111X', 'C007111X', '260051B', '100051', 'O', '200201', 'SYRINGE 10CC DISPOSABLE', 1, 45, {{DAYS_AGO 0 11:05}}, 'CLERK', 'VILLANUEVA', 'ROSARIO', 'LIM', 'F');
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260051B', '100051', 'C007111X', 'XR', 'XR001', 'CHEST PA', 1, 350, {{DAYS_AGO 0 11:05}}, 'CLERK', '507111', '1003', 'D');
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, DoctorID, DrCr)
VALUES ('260051B', '100051', 'C007111X', 'MD', '1003', 'SANTOS, RICARDO', 1, 150, {{DAYS_AGO 0 11:05}}, 'CLERK', '1003', 'D');
INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, LineType, Amount, UserID, ChargeType, LocationID, IsPosted, InventoryCode, StockInventoryCode, ReturnMark, PatientType)
VALUES ('100051', '260051B', '200201', {{DAYS_AGO 0 11:05}}, 'C007111X', 1, 0, 45, 'CLERK', 'PRN', '33', 0, 'C2-SUP', 'C2-SUP', '', 'O');

INSERT INTO billing.tbPDAFRegistration (IdNum, HospNum, UtilizedFund, UpdatedAt)
SELECT '260012B', '100004', 600, {{DAYS_AGO 0 08:00}}
WHERE NOT EXISTS (SELECT 1 FROM billing.tbPDAFRegistration WHERE IdNum = '260012B');
