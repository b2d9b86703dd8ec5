-- The print queues of request forms in X-ray: two package requests from the wards (one of two
-- items under one slip, one of a single item), a prepaid charge, and three requests from the
-- out-patient department, one already printed. A C.T. scan request carries the same visit and
-- request number as one of the X-ray requests, so printing one leaves the other waiting.

INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus, PackageID, Quantity, Amount)
VALUES ('260001', 'PK-260001-1', 'XR001', '100001', 'CHEST PA', 'PKG-0101', 'XR', {{DAYS_AGO 0 07:40}}, NULL, 'EXEC-A', 1, 350);
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus, PackageID, Quantity, Amount)
VALUES ('260001', 'PK-260001-2', 'XR002', '100001', 'CHEST PA AND LATERAL', 'PKG-0101', 'XR', {{DAYS_AGO 0 07:40}}, NULL, 'EXEC-A', 1, 520);
INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, HospNum, Description, ReferenceNum, RevenueID, RequestDate, RecordStatus, PackageID, Quantity, Amount)
VALUES ('260002', 'PK-260002-3', 'XR001', '100005', 'CHEST PA', 'PKG-0102', 'XR', {{DAYS_AGO 0 08:05}}, 'X', 'EXEC-B', 1, 350);

INSERT INTO prepaid.tbPrepaidCharges (ChargeSlip, RevenueId, HospNum, IdNum, ItemID, Description, TransDate, PrintStatus)
VALUES ('PP-000452', 'XR', '100003', '260013B', 'XR002', 'CHEST PA AND LATERAL', {{DAYS_AGO 0 09:20}}, NULL);

INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, RequestNum, HospNum, ItemID, Description, RequestDate, Printed, Quantity, Amount)
VALUES ('260011B', 'XR', 'OPD-0401', '100002', 'XR001', 'CHEST PA', {{DAYS_AGO 0 08:15}}, NULL, 1, 350);
INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, RequestNum, HospNum, ItemID, Description, RequestDate, Printed, Quantity, Amount)
VALUES ('260012B', 'XR', 'OPD-0402', '100004', 'XR002', 'CHEST PA AND LATERAL', {{DAYS_AGO 0 08:50}}, NULL, 1, 520);
INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, RequestNum, HospNum, ItemID, Description, RequestDate, Printed, Quantity, Amount)
VALUES ('260013B', 'XR', 'OPD-0403', '100003', 'XR001', 'CHEST PA', {{DAYS_AGO 0 07:30}}, 'Y', 1, 350);
INSERT INTO patient_data.tbOPDCommunicationFile (IdNum, RevenueID, RequestNum, HospNum, ItemID, Description, RequestDate, Printed, Quantity, Amount)
VALUES ('260011B', 'CT', 'OPD-0401', '100002', 'CT001', 'CT BRAIN PLAIN', {{DAYS_AGO 0 08:15}}, NULL, 1, 3500);
