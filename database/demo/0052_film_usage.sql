-- The film usage window: the X-ray group's films 1 to 8 are the film sizes of its slots 1 to 8
-- in this site's order (8x10, 10x12, 11x14, 14x14, 14x17, 15x30, 17x24, SCF), all of them
-- active, with the section's RevenueID the count dialog needs. An X-ray and a CT request carry
-- stored usage with a spoiled film, its cause, the film jacket's place and the technologist.
UPDATE radiology.tbBuildFilms SET Active = '1' WHERE GType = '2' AND Code = 6;
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 7, '17X24', '1', '0', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 8, 'SCF', '1', '0', 'XR');
UPDATE radiology.tbRadioFilmUsage SET Location = 'QC', RadTechCode = 'RADTECH', filmsusercode = 'CLERK' WHERE RequestNum = '1003';
UPDATE radiology.tbRadioFilmUsage SET FilmWaste1 = 1, WastageCause = 'PATIENT MOTION, REPEATED', WasteExamCode = 'CT001', Location = 'RR', RadTechCode = 'RT002', filmsusercode = 'CLERK', DateDone = {{DAYS_AGO 0 08:10}} WHERE RequestNum = '1009';
