-- The result formats: a code and the text the format list shows.
CREATE TABLE radiology.tbRadioResultFormat (
    Format VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100) NOT NULL DEFAULT ''
);
