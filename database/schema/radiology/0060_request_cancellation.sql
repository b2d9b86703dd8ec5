-- The exam a fee or another department's line was saved with: a fee line carries its exam's
-- request number, an item the nearest exam entered above it, and a line entered before any
-- exam none. A cancellation per item finds the lines that go with the exam through it.
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN ExamRequestNum VARCHAR(20);
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_ExamRequestNum ON radiology.tbRISRequestLine}} (ExamRequestNum);

-- One row per cancelled charge, with the reason the clerk gave; the cancellation reports read it.
CREATE TABLE radiology.tbRadioRevokedCharges (
    RevokeID {{IDENTITY}},
    RevenueID VARCHAR(10),
    RequestNum VARCHAR(20),
    UserID VARCHAR(20),
    Reason VARCHAR(400),
    RevokeDate {{TIMESTAMP}}
);
CREATE INDEX {{INDEX radiology.ix_tbRadioRevokedCharges_RequestNum ON radiology.tbRadioRevokedCharges}} (RequestNum, RevenueID);
