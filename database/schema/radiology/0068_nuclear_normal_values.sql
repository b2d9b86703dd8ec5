-- The reference rows of the nuclear-medicine exams: a minimum and a maximum, a normal-value
-- text, units, the gender a row applies to and a guide. NucCode is one numbering for every
-- exam, issued by the counter 'NUCCODE' of radiology.tbRISCounter; the key refuses a code
-- issued twice.
CREATE TABLE radiology.tbNucBuild (
    NucCode INTEGER NOT NULL PRIMARY KEY,
    ItemID VARCHAR(20) NOT NULL,
    MinValue VARCHAR(50),
    MaxValue VARCHAR(50),
    NormalValue TEXT,
    Units VARCHAR(50),
    Gender VARCHAR(1),
    Guide TEXT
);
CREATE INDEX {{INDEX radiology.ixNucBuildItem ON radiology.tbNucBuild}} (ItemID);
