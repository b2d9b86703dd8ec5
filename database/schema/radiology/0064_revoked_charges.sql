-- Charges taken back from a request after it was charged, with who did it and why: the audit
-- and adjustment reports list them beside the cancelled lines.
CREATE TABLE radiology.tbRadioRevokedCharges (
    RevenueID VARCHAR(10) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    Reason VARCHAR(200),
    RevokeDate {{TIMESTAMP}},
    PRIMARY KEY (RevenueID, RequestNum)
);
