-- What the request save writes besides the line itself: the clinical texts of the request form,
-- the queue numbers of the day, and the patient's e-mail addresses for results.
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN ContrastMedia VARCHAR(200);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN CreatinineResult VARCHAR(100);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN NeedEKG VARCHAR(100);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN NeedOximeter VARCHAR(100);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN Particular VARCHAR(400);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN Relevant VARCHAR(400);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN Precaution VARCHAR(400);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN ImagingReason VARCHAR(400);
ALTER TABLE radiology.tbRISRequestLine ADD COLUMN BriefHistory VARCHAR(1000);
-- The charge slip and the slip check read the lines by reference number.
CREATE INDEX {{INDEX radiology.ix_tbRISRequestLine_RefNum ON radiology.tbRISRequestLine}} (RefNum);

CREATE TABLE radiology.tbRISPatientQueueNo (
    Revenueid VARCHAR(10) NOT NULL,
    Requestnum VARCHAR(20) NOT NULL,
    QueueNo VARCHAR(20),
    QueueDate {{TIMESTAMP}},
    PRIMARY KEY (Revenueid, Requestnum)
);

-- SortOrder is the box the address was typed in: 0 the main address, 1 and 2 the alternates.
CREATE TABLE radiology.tbRISPatientEmailAddresses (
    HospNum VARCHAR(20) NOT NULL,
    SortOrder INTEGER NOT NULL,
    EmailAddress VARCHAR(200) NOT NULL,
    RefNum VARCHAR(30),
    PRIMARY KEY (HospNum, SortOrder)
);
