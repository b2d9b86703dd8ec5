-- The discount type a visit or admission is registered with ("SM" senior citizen, "QF" social
-- service, "GE", "GD", "KE", "KD" employees and dependants); NULL for none.
ALTER TABLE patient_data.tbOutPatient ADD COLUMN DiscType VARCHAR(5);
ALTER TABLE patient_data.tbPatient ADD COLUMN DiscType VARCHAR(5);
