-- The catalogue of program rights that grants carry: ItemID is the code a grant lists
-- (tbRadioUserRights.EmployeeRights), at most two characters since the rights window reads a
-- line's code from its last two; Status 'A' is offered in the rights window, 'I' is not.
CREATE TABLE radiology.tbRadioUserSettings (
    ItemID VARCHAR(2) NOT NULL PRIMARY KEY,
    Description VARCHAR(100) NOT NULL DEFAULT '',
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
);

-- The user sections a grant may list (tbRadioUserRights.RadioSectionID), two-character codes.
CREATE TABLE radiology.tbRadioSection (
    RadioSectionID VARCHAR(2) NOT NULL PRIMARY KEY,
    RadioSection VARCHAR(60) NOT NULL DEFAULT '',
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
);
