-- The default radiologist of each section: the doctor's code and name as the doctor picker gave
-- them when the default was saved.
CREATE TABLE radiology.tbRadDefaultRadiologist (
    RevenueID VARCHAR(10) NOT NULL PRIMARY KEY,
    Code VARCHAR(20),
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60)
);

-- The turnaround times of an exam of a section: hours and minutes for an uncomplicated (Out)
-- and a complicated (In) case, kept as typed, like the code, which is not checked against the
-- exam list. Status '1' active; EmployeeID who saved the row last.
CREATE TABLE radiology.tbBuildTAT (
    RevenueID VARCHAR(10) NOT NULL,
    ItemID TEXT NOT NULL,
    OutHours TEXT,
    OutMinutes TEXT,
    InHours TEXT,
    InMinutes TEXT,
    Status VARCHAR(1),
    EmployeeID VARCHAR(20),
    PRIMARY KEY (RevenueID, ItemID)
);
