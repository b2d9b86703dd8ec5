-- Where the program's own result pages put the result text and each of its blocks: one row per
-- kind ('0' the preview, '1' the printout) and section, RevenueID '' standing for every section
-- without its own row. Every column is a signed distance in twips.
CREATE TABLE radiology.tbRISPrintAlignment (
    Kind VARCHAR(1) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL DEFAULT '',
    DLeftMargin INTEGER NOT NULL DEFAULT 0,
    DTopMargin INTEGER NOT NULL DEFAULT 0,
    DRightMargin INTEGER NOT NULL DEFAULT 0,
    DBottomMargin INTEGER NOT NULL DEFAULT 0,
    BodyLeftMargin INTEGER NOT NULL DEFAULT 0,
    BodyTopMargin INTEGER NOT NULL DEFAULT 0,
    BodyRightMargin INTEGER NOT NULL DEFAULT 0,
    BodyBottomMargin INTEGER NOT NULL DEFAULT 0,
    HTop INTEGER NOT NULL DEFAULT 0,
    HP1Top INTEGER NOT NULL DEFAULT 0,
    HP1Right INTEGER NOT NULL DEFAULT 0,
    HP2Top INTEGER NOT NULL DEFAULT 0,
    HP2Left INTEGER NOT NULL DEFAULT 0,
    HP2Right INTEGER NOT NULL DEFAULT 0,
    HPL1Top INTEGER NOT NULL DEFAULT 0,
    HPL1Bottom INTEGER NOT NULL DEFAULT 0,
    HPL1Left INTEGER NOT NULL DEFAULT 0,
    HPL1Right INTEGER NOT NULL DEFAULT 0,
    HPL2Top INTEGER NOT NULL DEFAULT 0,
    HPL2Left INTEGER NOT NULL DEFAULT 0,
    HPL2Right INTEGER NOT NULL DEFAULT 0,
    F1Top INTEGER NOT NULL DEFAULT 0,
    F1bottom INTEGER NOT NULL DEFAULT 0,
    F2Top INTEGER NOT NULL DEFAULT 0,
    F2Right INTEGER NOT NULL DEFAULT 0,
    F3Top INTEGER NOT NULL DEFAULT 0,
    F3Left INTEGER NOT NULL DEFAULT 0,
    F4Top INTEGER NOT NULL DEFAULT 0,
    F4Bottom INTEGER NOT NULL DEFAULT 0,
    F5Top INTEGER NOT NULL DEFAULT 0,
    F6Top INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Kind, RevenueID)
);

-- The server's blocks of a printed result, per section (RevenueID '' for every section without
-- its own): rich text with named fields, <<Name>>, that the print template fills from the
-- result's print staging row.
CREATE TABLE radiology.tbRISPrintTemplate (
    RevenueID VARCHAR(10) NOT NULL PRIMARY KEY,
    Header TEXT,
    Header2 TEXT,
    Header3 TEXT,
    Footer1 TEXT,
    Footer2 TEXT,
    Footer3 TEXT,
    Footer4 TEXT,
    Footer5 TEXT,
    Footer6 TEXT,
    Interpretation TEXT
);
