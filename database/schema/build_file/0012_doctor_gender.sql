-- A doctor's gender, which the doctors' contribution reports count by ('M' or 'F').
ALTER TABLE build_file.tbCoDoctor ADD COLUMN Sex VARCHAR(1);
