-- Requests that the wards send to the department.
CREATE TABLE station.tbNurseCommunicationFile (
    IDNum VARCHAR(20) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10),
    StationID VARCHAR(10),
    Stat VARCHAR(1),
    Reason VARCHAR(200),
    Remarks VARCHAR(400),
    RecordStatus VARCHAR(1),
    Revoke_UserID VARCHAR(20),
    PRIMARY KEY (IDNum, RequestNum, ItemID)
);

-- The wards' log book of requests, package requests among them.
CREATE TABLE station.tbNurseLogbook (
    IDNum VARCHAR(20) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    Description VARCHAR(200),
    ReferenceNum VARCHAR(30),
    RevenueID VARCHAR(10),
    RequestDate {{TIMESTAMP}},
    RecordStatus VARCHAR(1),
    ProcessBy VARCHAR(20),
    PackageID VARCHAR(20),
    RequestPrintDate {{TIMESTAMP}},
    RequestPrintedBy VARCHAR(20),
    PRIMARY KEY (IDNum, RequestNum, ItemID)
);
