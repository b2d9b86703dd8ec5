-- Employees who may be named as the nuclear-medicine technologist of a result.
ALTER TABLE password.tbPasswordMain ADD COLUMN NucMedTech VARCHAR(1) NOT NULL DEFAULT '0';
CREATE INDEX {{INDEX password.ix_tbPasswordMain_Name ON password.tbPasswordMain}}
    (LastName, FirstName, MiddleName, EmployeeID);
