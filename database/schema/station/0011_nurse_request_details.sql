-- What a ward sends with a request beyond the exam: when it asked, which nurse asked, the
-- doctor who ordered it and the ward's accession number of the request.
ALTER TABLE station.tbNurseCommunicationFile ADD COLUMN RequestDate {{TIMESTAMP}};
ALTER TABLE station.tbNurseCommunicationFile ADD COLUMN RequestedBy VARCHAR(20);
ALTER TABLE station.tbNurseCommunicationFile ADD COLUMN RequestDoctorID VARCHAR(20);
ALTER TABLE station.tbNurseCommunicationFile ADD COLUMN AccessionNum VARCHAR(30);
-- Printing a request form marks every line of the request by its number.
CREATE INDEX {{INDEX station.ix_tbNurseCommunicationFile_RequestNum ON station.tbNurseCommunicationFile}} (RequestNum);
