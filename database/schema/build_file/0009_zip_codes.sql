-- The postal zip codes of the towns, which the code search finds an address by.
CREATE TABLE build_file.tbCoZipCode (
    ZipCode VARCHAR(10) NOT NULL PRIMARY KEY,
    Town VARCHAR(60),
    Province VARCHAR(60)
);
