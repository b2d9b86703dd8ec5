-- A ward asks for a portable exam (done at the bedside) on the request line itself.
ALTER TABLE station.tbNurseCommunicationFile ADD COLUMN isPortable VARCHAR(1);
