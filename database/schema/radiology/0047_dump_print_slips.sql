-- Slips left to be printed later, per user: the charge slip and request form of a request
-- number for an admission or visit. Only a reprint reads it; nothing writes it any more.
CREATE TABLE radiology.tbDumpPrintSlipDetails (
    SlipID {{IDENTITY}},
    RequestNum VARCHAR(20),
    Idnum VARCHAR(20),
    RevenueID VARCHAR(10),
    userid VARCHAR(20)
);
CREATE INDEX {{INDEX radiology.ixDumpPrintSlipUser ON radiology.tbDumpPrintSlipDetails}} (Idnum, userid);
