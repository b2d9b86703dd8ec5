-- The report browser over the demo: the radiation-oncology, PET-CT and catheterization-lab
-- sections that its last toolbar group follows, one section list for all sections (the X-ray
-- setup and the three new ones), and a day that the daily reports find: today's out-patient
-- X-ray charges with their films (one film wasted), a reader's fee, an admission discharged this
-- morning with its fee, and the ward's notice for it, cleared by X-ray.

INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('RADONCO', 'RADONCO', 9, 'RADONCO', 'RADIATION ONCOLOGY', 'R', 'tbRequestMaster', 'tbResultMaster', 'tbRadioResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('PT', 'PETCT', 10, 'PETCTSCAN', 'PET-CT SCAN', 'P', 'tbRequestMaster', 'tbResultMaster', 'tbRadioResultHistory', '1', '20', '0', '20');
INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, SectionName, Description,
    RefNumSuffix, RequestTableName, resultTableName, HistoryTableName, Active, DeptNum, Common, LocationID)
VALUES ('CV', 'CATHLAB', 11, 'CATHETERIZATION LAB', 'CATHETERIZATION LABORATORY', 'L', 'tbRequestMaster', 'tbResultMaster', 'tbRadioResultHistory', '1', '20', '0', '20');

INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, company, CompanyMarkUp, UnifiedSections)
VALUES ('RADONCO', '2', '0', '0', '+', '2', '0', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, company, CompanyMarkUp, UnifiedSections)
VALUES ('PT', '2', '0', '0', '+', '2', '0', '1');
INSERT INTO radiology.tbRadioSetup (RevenueID, CashBasis, Markup, PMarkUp, Operator, company, CompanyMarkUp, UnifiedSections)
VALUES ('CV', '2', '0', '0', '+', '2', '0', '1');
UPDATE radiology.tbRadioSetup SET UnifiedSections = '1' WHERE RevenueID = 'XR';

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex)
VALUES ('6501', 'XR', 'XR', 2, 'E', 'X', 'C006501X', 'C006501X', '260012B', '100004', 'O', 'XR001', 'CHEST PA', 1, 350, {{DAYS_AGO 0 09:05}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex)
VALUES ('6502', 'XR', 'XR', 2, 'E', 'X', 'C006502X', 'C006502X', '260012B', '100004', 'O', 'XR002', 'CHEST PA AND LATERAL', 1, 610, {{DAYS_AGO 0 09:40}}, 'CLERK', '1001', 'REYES, MARIA CLARA', 'SANTOS', 'LOURDES', 'CRUZ', 'F');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex)
VALUES ('6503', 'MD', 'XR', 2, 'F', NULL, 'C006501X', 'C006501X', '260012B', '100004', 'O', 'PF', 'READER`S FEE', 1, 300, {{DAYS_AGO 0 09:06}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F');
INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film2, Film3, Film4, Film5, Film6, Film7, Film8, FilmWaste3, WastageCause, filmsusercode, Location, RadTechCode, DateDone)
VALUES ('6501', '2', 0, 0, 0, 0, 1, 0, 0, 0, 0, NULL, 'CLERK', 'X-RAY ROOM 1', 'CLERK', {{DAYS_AGO 0 09:20}});
INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film2, Film3, Film4, Film5, Film6, Film7, Film8, FilmWaste3, WastageCause, filmsusercode, Location, RadTechCode, DateDone)
VALUES ('6502', '2', 0, 0, 2, 0, 0, 0, 0, 0, 1, 'OVEREXPOSED', 'CLERK', 'X-RAY ROOM 2', 'CLERK', {{DAYS_AGO 0 10:05}});

-- An admission of GARCIA's that went home this morning, its reader's fee and the ward's notice.
INSERT INTO patient_data.tbPatient (IDNum, HospNum, RoomID, AttendingDR1, stationID, AdmDate, AdmTime, DcrDate, DcrTime, AccountNum)
VALUES ('265001', '100005', '204', '2001', '2F', {{DAYS_AGO 2 14:00}}, '02:00 PM', {{DAYS_AGO 0 11:00}}, '11:00 AM', NULL);
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, RoomID, LastName, FirstName, MiddleName, Sex)
VALUES ('6504', 'XR', 'XR', 2, 'E', 'X', 'C006504X', 'C006504X', '265001', '100005', 'I', 'XR001', 'CHEST PA', 1, 350, {{DAYS_AGO 1 15:30}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', '204', 'GARCIA', 'ANTONIO', 'MENDOZA', 'M');
INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, RoomID, LastName, FirstName, MiddleName, Sex)
VALUES ('6505', 'MD', 'XR', 2, 'F', NULL, 'C006504X', 'C006504X', '265001', '100005', 'I', 'PF', 'READER`S FEE', 1, 300, {{DAYS_AGO 1 15:31}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', '204', 'GARCIA', 'ANTONIO', 'MENDOZA', 'M');
INSERT INTO station.tbnursedischargenotice (idnum, StationID, NoticeDate, OrderedDate, DischargeNurse, Remarks)
VALUES ('265001', '2F', {{DAYS_AGO 0 08:15}}, {{DAYS_AGO 0 08:00}}, 'NURSE ROSA LIM', 'MAY GO HOME');
INSERT INTO radiology.tbRadioDischargeClearance (IdNum, RevenueID, ClearDate, UserID, ClearRemarks, RecordStatus)
VALUES ('265001', 'XR', {{DAYS_AGO 0 09:00}}, 'CLERK', 'FILMS RELEASED TO THE PATIENT', 'C');

INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES ('REQUESTNUM', 6505)
ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = CASE WHEN tbRISCounter.CounterValue > 6505 THEN tbRISCounter.CounterValue ELSE 6505 END;
