-- A slip to cancel item by item: VILLANUEVA's visit 260051B has an X-ray skull series (XR010)
-- with its default IV cannula from the central supply room (location 31), the radiologist's
-- reading fee and a syringe from the same room, each fee and item saved with the exam
-- (ExamRequestNum), posted as the out-patient save posts them, and the exam paid in part from a
-- sponsor allocation of her own. The allocation is drawn on only while the hospital record's
-- fund setting is on.
INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode)
VALUES ('XR', 'XR010', 1, 'CS', '200204', 'IV CANNULA G20', 1, '31', 'CS');

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, ProfID, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('507701', 'XR', 'XR', 2, 'E', 'X', 'C007701X', 'C007701X', '260051B', '100051', 'O', 'XR010', 'SKULL APL', 1, 760, {{DAYS_AGO 0 11:40}}, 'CLERK', '1003', 'SANTOS, RICARDO VILLANUEVA', '1003', 'VILLANUEVA', 'ROSARIO', 'LIM', 'F', '1966-04-18 00:00:00');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, ProfID, ExamRequestNum, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('507702', 'MD', 'XR', 2, 'F', NULL, 'C007701X', 'C007701X', '260051B', '100051', 'O', '1003', 'SANTOS, RICARDO', 1, 200, {{DAYS_AGO 0 11:40}}, 'CLERK', '1003', '507701', 'VILLANUEVA', 'ROSARIO', 'LIM', 'F', '1966-04-18 00:00:00');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, ExamRequestNum, LastName, FirstName, MiddleName, Sex, Birthdate)
VALUES ('507703', 'CS', 'XR', 2, 'R', NULL, 'C007701X', 'C007701X', '260051B', '100051', 'O', '200202', 'SYRINGE 20CC DISPOSABLE', 2, 42, {{DAYS_AGO 0 11:40}}, 'CLERK', '507701', 'VILLANUEVA', 'ROSARIO', 'LIM', 'F', '1966-04-18 00:00:00');
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, RequestNum, DoctorID, DrCr)
VALUES ('260051B', '100051', 'C007701X', 'XR', 'XR010', 'SKULL APL', 1, 760, {{DAYS_AGO 0 11:40}}, 'CLERK', '507701', '1003', 'D');
INSERT INTO billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, DoctorID, DrCr)
VALUES ('260051B', '100051', 'C007701X', 'MD', '1003', 'SANTOS, RICARDO', 1, 200, {{DAYS_AGO 0 11:40}}, 'CLERK', '1003', 'D');
INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, LineType, Amount, UserID, ChargeType, LocationID, IsPosted, InventoryCode, StockInventoryCode, ReturnMark, PatientType)
VALUES ('100051', '260051B', '200202', {{DAYS_AGO 0 11:40}}, 'C007701X', 2, 0, 42, 'CLERK', 'PRN', '31', 0, 'CS', 'CS', '', 'O');
INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, LineType, Amount, UserID, ChargeType, LocationID, IsPosted, InventoryCode, StockInventoryCode, ReturnMark, PatientType)
VALUES ('100051', '260051B', '200204', {{DAYS_AGO 0 11:40}}, 'C007701X', 1, 0, 0, 'CLERK', 'PRN', '31', 0, 'CS', 'CS', '', 'O');

INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance)
VALUES ('PDAF-0301', '7', '100051', 'PDAF-0301', 'XR', 1000, 300, 700);
INSERT INTO billing.tbPARSCompanyPayment (IdNum, HospNum, AccountNum, CompanyID, SeqNum, Amount, RefNum, DrCr, RevenueID, ItemID, UserID, TransDate)
VALUES ('260051B', '100051', 'PDAF-0301', 'PDAF-0301', '7', 300, 'C007701X', 'C', 'XR', 'XR010', 'CLERK', {{DAYS_AGO 0 11:40}});
