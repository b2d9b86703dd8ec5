-- How the image viewer's web address is made: in LineNo order, each row's fixed piece followed
-- by one of the values the result window sends (FieldNo 1 to 11; 0 sends none). The viewer is
-- the hospital's, so the pieces are the installation's to set.
CREATE TABLE radiology.tbPacsURL (
    LineNo INTEGER NOT NULL PRIMARY KEY,
    urlstring VARCHAR(400) NOT NULL DEFAULT '',
    FieldNo INTEGER NOT NULL DEFAULT 0
);
