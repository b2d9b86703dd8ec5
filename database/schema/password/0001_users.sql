-- Employees and the users among them. PasswordHash holds a salted Argon2id string (libsodium
-- crypto_pwhash_str); a clear password is never stored.
CREATE TABLE password.tbPasswordMain (
    EmployeeID VARCHAR(20) NOT NULL PRIMARY KEY,
    LastName VARCHAR(60) NOT NULL DEFAULT '',
    FirstName VARCHAR(60) NOT NULL DEFAULT '',
    MiddleName VARCHAR(60) NOT NULL DEFAULT '',
    Initial VARCHAR(10) NOT NULL DEFAULT '',
    Position VARCHAR(60) NOT NULL DEFAULT '',
    OriginalDepartment VARCHAR(10) NOT NULL DEFAULT '',
    PasswordHash VARCHAR(255),
    CanEditSettings VARCHAR(1) NOT NULL DEFAULT '0',
    RightsLetters VARCHAR(20) NOT NULL DEFAULT '',
    VerifyCipher VARCHAR(255),
    IsActive VARCHAR(1) NOT NULL DEFAULT '1'
);
