-- The sections' standard operating procedures, searched and printed from the entry windows.
CREATE TABLE radiology.tbRadioSOP (
    RevenueID VARCHAR(10) NOT NULL,
    SOPCode VARCHAR(20) NOT NULL,
    SOPTitle VARCHAR(200),
    QPNumber VARCHAR(30),
    SOPDescription TEXT,
    Department VARCHAR(120),
    PRIMARY KEY (RevenueID, SOPCode)
);
