-- The hospital's rooms: an admission is priced by the class of its room (A to G).
CREATE TABLE build_file.tbCoRoom (
    RoomID VARCHAR(20) NOT NULL PRIMARY KEY,
    Description VARCHAR(120),
    RoomClassID VARCHAR(1),
    stationID VARCHAR(10)
);

-- Executive check-up packages an admission may be on.
CREATE TABLE build_file.tbcoAdmPackage (
    PackageId VARCHAR(20) NOT NULL PRIMARY KEY,
    Package VARCHAR(120) NOT NULL DEFAULT ''
);

-- What a doctor's printed signature line names beside the name ("Radiologist", "Sonologist").
ALTER TABLE build_file.tbCoDoctor ADD COLUMN Specialization VARCHAR(120);
