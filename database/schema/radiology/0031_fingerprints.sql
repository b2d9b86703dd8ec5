-- The enrolled fingers of the employees who verify results by fingerprint: one template per
-- employee and finger, the bytes as the reader made them.
CREATE TABLE IF NOT EXISTS radiology.tbFingerPrint (
    empnum VARCHAR(20) NOT NULL,
    finger VARCHAR(2) NOT NULL,
    fingerprint {{BLOB}},
    PRIMARY KEY (empnum, finger)
);
