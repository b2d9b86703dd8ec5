-- Which sections' result windows offer a revenue code as the department that issues an exam's
-- supplies ('Y'), one column per section form.
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN XRActive VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN CTActive VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN USActive VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN MRIActive VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN MAMMOActive VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN OBActive VARCHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE build_file.tbCoRevenueCode ADD COLUMN NUCActive VARCHAR(1) NOT NULL DEFAULT 'N';
