-- Demo rights administration (the catalogue of program rights is the program's own, filled
-- by the loader): the user sections a grant may list, and CLERK's user sections.
INSERT INTO radiology.tbRadioSection (RadioSectionID, RadioSection, Status) VALUES
    ('01', 'X-RAY', 'A'),
    ('02', 'C.T. SCAN', 'A'),
    ('03', 'ULTRASOUND', 'A'),
    ('04', 'M.R.I.', 'A'),
    ('05', 'MAMMOGRAPHY', 'A'),
    ('06', 'OB ULTRASOUND', 'A'),
    ('07', 'NUCLEAR MEDICINE', 'A'),
    ('08', 'FLUOROSCOPY (CLOSED)', 'I');

UPDATE radiology.tbRadioUserRights SET RadioSectionID = '|01|03|06'
WHERE EmployeeID = 'CLERK' AND isActive = '1';
