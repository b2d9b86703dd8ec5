-- Employees who may be named as the nuclear-medicine technologist of a result.
ALTER TABLE password.tbPasswordMain ADD COLUMN NucMedTech VARCHAR(1) NOT NULL DEFAULT '0';
