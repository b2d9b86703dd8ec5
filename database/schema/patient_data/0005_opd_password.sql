-- The hospital's shared password, asked before the turnaround-time build file opens. It holds a
-- salted Argon2id hash (libsodium crypto_pwhash_str), never the password; NULL while none is set,
-- and then nobody passes the prompt.
ALTER TABLE patient_data.tbHospitalInfo ADD COLUMN OPDPassword VARCHAR(255);
