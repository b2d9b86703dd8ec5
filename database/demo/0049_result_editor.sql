-- The result editor's templates: X-ray normal templates for either sex and for each, a coded
-- one, one with an apostrophe (stored as a backtick, as the build window stores every one) and
-- an accented letter, and the one normal template of ultrasound.
INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, SectionID, Interpretation, Normal, ExamCode, RadCode, Gender, Equipment)
VALUES ('XR', '104', 'NORMAL PELVIS (FEMALE)', 'H', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par The pelvic bones and both hip joints are normal. The sacroiliac joints are preserved.\par{\b IMPRESSION:} Normal female pelvis.\par}', '1', NULL, NULL, 'F', 'SIEMENS MULTIX FUSION'),
       ('XR', '105', 'NORMAL PELVIS (MALE)', 'H', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par The pelvic bones and both hip joints are normal.\par{\b IMPRESSION:} Normal male pelvis.\par}', '1', NULL, NULL, 'M', 'SIEMENS MULTIX FUSION'),
       ('XR', '106', 'NORMAL KNEE', 'H', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par No fracture or dislocation. No Baker`s cyst. The joint spaces are preserved.\par{\b IMPRESSION:} Normal knee.\par Read with Dr. Jos\`e9 Reyes.\par}', '1', NULL, NULL, NULL, 'SIEMENS MULTIX FUSION'),
       ('XR', '107', 'FRACTURE, DISTAL RADIUS', 'H', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par Transverse fracture of the distal radius with dorsal angulation.\par{\b IMPRESSION:} Colles` fracture.\par}', NULL, NULL, NULL, 'N', 'SIEMENS MULTIX FUSION'),
       ('US', '201', 'NORMAL UPPER ABDOMEN', 'H', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b FINDINGS:}\par The liver, gallbladder, pancreas and spleen are unremarkable.\par{\b IMPRESSION:} Normal upper abdomen.\par}', '1', NULL, NULL, 'N', 'GE LOGIQ E10');
