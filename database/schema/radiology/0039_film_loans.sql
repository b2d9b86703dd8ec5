-- Film folder loans: one row per loan of a request's films (byfolder '0') or of a patient's
-- folder (byfolder '1', FolderList the lent request numbers joined by "|"). A loan is open while
-- ReturnedDate is NULL; the return fills the Returned columns of that same row.
CREATE TABLE radiology.tbRadioBorrowedFilm (
    LoanID {{IDENTITY}},
    RevenueID VARCHAR(10) NOT NULL,
    RequestNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    BorrowedBy VARCHAR(50),
    BorrowerCode VARCHAR(20),
    Location VARCHAR(50),
    BorrowedDate {{TIMESTAMP}},
    byfolder VARCHAR(1) NOT NULL DEFAULT '0',
    FolderList VARCHAR(2000),
    EncoderID VARCHAR(20),
    ReturnedBy VARCHAR(50),
    ReturnedByCode VARCHAR(20),
    ReturnedDate {{TIMESTAMP}},
    ReturnEncoderID VARCHAR(20)
);

CREATE INDEX {{INDEX radiology.ixBorrowedFilmRequest ON radiology.tbRadioBorrowedFilm}} (RevenueID, RequestNum);
CREATE INDEX {{INDEX radiology.ixBorrowedFilmPatient ON radiology.tbRadioBorrowedFilm}} (RevenueID, HospNum);
