-- What the out-patient department asks for on each request line, for its printed request form.
ALTER TABLE patient_data.tbOPDCommunicationFile ADD COLUMN Quantity NUMERIC(12,2);
ALTER TABLE patient_data.tbOPDCommunicationFile ADD COLUMN Amount NUMERIC(12,2);
