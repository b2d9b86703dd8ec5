-- Employee codes are typed in any case at log-in, so two codes that differ only in case would be
-- the same user. Existing codes that collide stop the upgrade: the check table's constraint names
-- the rule (and PostgreSQL shows the code), and the whole change is undone, so one of the two can
-- be renamed before the next start.
CREATE TABLE password.ris_code_case_check (
    EmployeeID VARCHAR(20),
    CONSTRAINT employee_codes_differ_only_in_case_rename_one_of_them CHECK (EmployeeID IS NULL)
);
INSERT INTO password.ris_code_case_check (EmployeeID)
SELECT MIN(EmployeeID) FROM password.tbPasswordMain GROUP BY UPPER(EmployeeID) HAVING COUNT(*) > 1;
DROP TABLE password.ris_code_case_check;
CREATE UNIQUE INDEX {{INDEX password.ux_tbPasswordMain_EmployeeID_any_case ON password.tbPasswordMain}}
    (UPPER(EmployeeID));
