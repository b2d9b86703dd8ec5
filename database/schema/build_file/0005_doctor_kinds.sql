-- The kinds of doctor the look-ups list besides radiologists and residents, as 'Y' / 'N' like
-- those two. A doctor may be of several kinds.
ALTER TABLE build_file.tbCoDoctor ADD COLUMN Cardiologist VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoDoctor ADD COLUMN Vascular VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoDoctor ADD COLUMN NuclearMedicine VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoDoctor ADD COLUMN Sonologist VARCHAR(1) NOT NULL DEFAULT 'N';
-- The look-ups list doctors by name, in this order.
CREATE INDEX {{INDEX build_file.ix_tbCoDoctor_LastName ON build_file.tbCoDoctor}}
    (LastName, FirstName, MiddleName, DoctorID);
