-- The emergency-room visit an admission came in through, which the ward's requests show.
ALTER TABLE patient_data.tbPatient ADD COLUMN ERNum VARCHAR(20);
