-- The workstation update: the lines of the command file that every workstation writes and runs
-- at exit while the hospital record announces an update (isRISUpdateAvail '1').
CREATE TABLE radiology.tblBatchLineCodes (
    lineNumber INTEGER,
    lineCode VARCHAR(1000)
);

-- The administrators' approval of those lines: the Ed25519 signature (base64) of the command file
-- as stored, each line ended by a line feed, before the date is filled in. One row; signing again
-- replaces it. The key that checks it is installed on each workstation, never kept here.
CREATE TABLE radiology.tblBatchSignature (
    signature VARCHAR(200) NOT NULL,
    signedAt {{TIMESTAMP}} NOT NULL
);
