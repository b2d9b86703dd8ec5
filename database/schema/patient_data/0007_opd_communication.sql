-- Out-patient requests that the out-patient module sends to a section for its request form;
-- Printed 'Y' once the form is printed.
CREATE TABLE patient_data.tbOPDCommunicationFile (
    IdNum VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ItemID VARCHAR(20),
    Description VARCHAR(200),
    RequestDate {{TIMESTAMP}},
    Printed VARCHAR(1),
    PRIMARY KEY (IdNum, RevenueID, RequestNum)
);
CREATE INDEX {{INDEX patient_data.ix_tbOPDCommunicationFile_RevenueID ON patient_data.tbOPDCommunicationFile}} (RevenueID, Printed);
