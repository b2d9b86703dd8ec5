-- Demo film types of every section in the films build file, and the films used (and a few
-- spoiled) on some of the demo requests, for the film-count dialog and the film adjustment.
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 1, '8X10', '1', '1', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 2, '10X12', '1', '1', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 3, '11X14', '1', '1', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 4, '14X14', '1', '0', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 5, '14X17', '1', '1', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('2', 6, '15X30', '0', '0', 'XR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('1', 1, 'KODAK DRYFILM 14X17', '1', '1', 'CT');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('1', 2, 'KODAK DRYFILM 11X14', '1', '0', 'CT');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('3', 1, 'THERMAL PAPER', '1', '1', 'US');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('4', 1, 'DRYFILM 14X17', '1', '1', 'MR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('4', 2, 'DRYFILM 8X10', '1', '0', 'MR');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('5', 1, 'MAMMO 8X10', '1', '1', 'MG');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('5', 2, 'MAMMO 10X12', '1', '1', 'MG');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('6', 1, 'THERMAL PAPER', '1', '1', 'OB');
INSERT INTO radiology.tbBuildFilms (GType, Code, Description, Active, Used, revenue) VALUES ('7', 1, 'DRYFILM 8X10', '1', '1', 'NU');
INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film2, Film3, Film4, Film5, Film6, Film7, Film8) VALUES ('1001', '2', 0, 0, 0, 0, 2, 0, 0, 0);
INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film2, Film3, Film4, Film5, Film6, Film7, Film8, FilmWaste5, WastageCause, WasteExamCode, filmsusercode, Location, RadTechCode, DateDone) VALUES ('1003', '2', 0, 0, 1, 0, 1, 0, 0, 0, 1, 'PATIENT MOVED', 'XR002', 'CLERK', 'X-RAY ROOM 1', 'CLERK', {{DAYS_AGO 1 10:40}});
INSERT INTO radiology.tbRadioFilmUsage (RequestNum, GType, Film1, Film2, Film3, Film4, Film5, Film6, Film7, Film8) VALUES ('1009', '1', 3, 0, 0, 0, 0, 0, 0, 0);
