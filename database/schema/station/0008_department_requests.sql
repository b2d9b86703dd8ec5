-- The department's own pharmacy and central-supply requests go into the log book beside the
-- wards' requests: RevenueID is the requested department ("PH", "CS"), RequestRevenueID the
-- section that asked, RequestBy who entered the line (ProcessBy stays for the acceptance).
-- RequestNum comes from the counter 'NurseLogbook' so every line has its own.
ALTER TABLE station.tbNurseLogbook ADD COLUMN PatientType VARCHAR(1);
ALTER TABLE station.tbNurseLogbook ADD COLUMN Amount NUMERIC(12,4);
ALTER TABLE station.tbNurseLogbook ADD COLUMN Quantity NUMERIC(12,2);
ALTER TABLE station.tbNurseLogbook ADD COLUMN Frequency VARCHAR(10);
ALTER TABLE station.tbNurseLogbook ADD COLUMN DepartmentID VARCHAR(10);
ALTER TABLE station.tbNurseLogbook ADD COLUMN DoctorID VARCHAR(20);
ALTER TABLE station.tbNurseLogbook ADD COLUMN RequestBy VARCHAR(20);
ALTER TABLE station.tbNurseLogbook ADD COLUMN Remarks VARCHAR(100);
ALTER TABLE station.tbNurseLogbook ADD COLUMN RequestRevenueID VARCHAR(10);
ALTER TABLE station.tbNurseLogbook ADD COLUMN Stat VARCHAR(1);
ALTER TABLE station.tbNurseLogbook ADD COLUMN IsGeneric VARCHAR(5);
CREATE INDEX {{INDEX station.ix_tbNurseLogbook_Item ON station.tbNurseLogbook}} (IDNum, ItemID, RevenueID);
