-- The sections whose results an employee may verify: Access is a code list of section group
-- types ("|2|3"), each preceded by "|". It counts only while the employee has an active grant in
-- tbRadioUserRights.
CREATE TABLE radiology.tbVerifyRights (
    EmployeeId VARCHAR(20) NOT NULL PRIMARY KEY,
    Access VARCHAR(200) NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX {{INDEX radiology.ux_tbVerifyRights_EmployeeId_any_case ON radiology.tbVerifyRights}}
    (UPPER(EmployeeId));
