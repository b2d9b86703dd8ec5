-- Around the result: MENDOZA's chest X-ray 280104 was edited twice after it was verified, so
-- its two replaced wordings are listed as versions; DELA CRUZ, JUAN has a CT result besides his
-- X-ray and ultrasound results; X-ray templates with numbered codes for the coded search.
UPDATE radiology.tbRISResult SET EditCount = 2 WHERE RevenueID = 'XR' AND RequestNum = '280104';
INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, Version, Kind, VerifyDate, VerifybyID, Interpretation, RadCode, Reason, ReasonCategory, SavedBy, SavedDate)
VALUES ('XR', '280104', 1, 'V', {{DAYS_AGO 3 09:10}}, 'RADIO', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b CHEST PA}\par The lungs are clear. The heart is enlarged.\par}', '1001', 'The heart size was misread; corrected after comparison with the old film.', '1|0|0|0', 'RADIO', {{DAYS_AGO 3 11:30}}),
       ('XR', '280104', 2, 'V', {{DAYS_AGO 3 11:30}}, 'RADIO', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b CHEST PA}\par The lungs are clear. The heart is not enlarged.\par}', '1001', 'The impression was left out.', '0|1|0|0', 'RADIO', {{DAYS_AGO 2 08:05}});

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex, Birthdate, isStat, isPeme, issupply, EmailResult, isImageAvailable, RoomID, MSSClassification)
VALUES ('290105', 'CT', 'CT', 1, 'E', 'X', 'D290105', 'D290105', '260001', '100001', 'I', 'CT001', 'CT SCAN BRAIN PLAIN', 1, 3500, {{DAYS_AGO 20 13:00}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', NULL, '0', '0', '0', '0', '0', '300', 'PAY');
INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, HospNum, IdNum, ItemCode, Examination, TransDate, ResultDate, ExamDate, RadCode, Interpretation, InterpretationText, TranscribedbyID, VerifyByID, VerifyDate, EditCount)
VALUES ('CT', '290105', 1, '100001', '260001', 'CT001', 'CT SCAN BRAIN PLAIN', {{DAYS_AGO 20 13:00}}, {{DAYS_AGO 20 15:40}}, {{DAYS_AGO 20 13:30}}, '1001', '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b CT SCAN BRAIN PLAIN}\par No intracranial haemorrhage, mass or midline shift.\par}', 'CT SCAN BRAIN PLAIN No intracranial haemorrhage, mass or midline shift.', 'RADTECH', '1001', {{DAYS_AGO 20 15:40}}, 0);

INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, Description, SectionID, Interpretation, Normal, ExamCode, Gender, Equipment)
VALUES ('XR', '101', 'NORMAL CHEST PA', 'H', 'FINDINGS: The lungs are clear. The heart is not enlarged. The costophrenic angles are sharp. IMPRESSION: Normal chest.', '1', 'XR001', 'N', 'SIEMENS MULTIX FUSION'),
       ('XR', '102', 'PNEUMONIA, RIGHT LOWER LOBE', 'H', 'FINDINGS: Patchy opacity in the right lower lobe. IMPRESSION: Right lower lobe pneumonia.', '0', 'XR001', 'N', 'SIEMENS MULTIX FUSION'),
       ('XR', '103', 'NORMAL ABDOMEN SERIES', 'H', 'FINDINGS: Normal bowel gas pattern. No air-fluid levels. IMPRESSION: Normal abdomen.', '1', 'XR020', 'N', 'SIEMENS MULTIX FUSION');
