-- Each department's mark-up option, which exam pricing reads for a portable price. Kept in the
-- database by the hospital; the client only reads it.
CREATE TABLE radiology.tbRadioMarkUpOptions (
    DepartmentID VARCHAR(10) NOT NULL PRIMARY KEY,
    Markup NUMERIC(12,4) NOT NULL DEFAULT 0,
    Operator VARCHAR(1)
);
