-- Verifying results: X-ray asks for the reason of an edit of a verified result and verifies on
-- the plain route; ultrasound verifies by the signing password; CT by fingerprint. A draft in
-- every section waits to be verified.
UPDATE radiology.tbRadioSetup SET VerifyByPassword = '0', VerifyByFingerPrint = '0', ReasonEdit = '1' WHERE RevenueID = 'XR';
UPDATE radiology.tbRadioSetup SET VerifyByPassword = '1', VerifyByFingerPrint = '0' WHERE RevenueID = 'US';
UPDATE radiology.tbRadioSetup SET VerifyByPassword = '0', VerifyByFingerPrint = '1' WHERE RevenueID = 'CT';

INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, HospNum, PatientType, ItemID, Description, Quantity, Amount, TransDate, EnteredBy, RequestDoctorCode, RequestDoctorName, LastName, FirstName, MiddleName, Sex, Birthdate, isStat, isPeme, issupply, EmailResult, isImageAvailable, RoomID, MSSClassification)
VALUES ('440001', 'CT', 'CT', 1, 'E', 'X', 'D440001', 'D440001', '260012B', '100004', 'O', 'CT001', 'CT SCAN BRAIN PLAIN', 1, 3500, {{DAYS_AGO 0 08:10}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('440002', 'MR', 'MR', 4, 'E', 'X', 'D440002', 'D440002', '260012B', '100004', 'O', 'MR002', 'MRI LUMBOSACRAL SPINE', 1, 9000, {{DAYS_AGO 0 08:20}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('440003', 'MG', 'MG', 5, 'E', 'X', 'D440003', 'D440003', '260012B', '100004', 'O', 'MG002', 'BREAST ULTRASOUND', 1, 1800, {{DAYS_AGO 0 08:30}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('440004', 'OB', 'OB', 6, 'E', 'X', 'D440004', 'D440004', '260012B', '100004', 'O', 'OB002', 'BIOPHYSICAL PROFILE', 1, 1500, {{DAYS_AGO 0 08:40}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY'),
       ('440005', 'NU', 'NU', 7, 'E', 'X', 'D440005', 'D440005', '260012B', '100004', 'O', 'NU002', 'BONE SCAN WHOLE BODY', 1, 6000, {{DAYS_AGO 0 08:50}}, 'CLERK', '1005', 'DELA CRUZ, EMMANUEL AQUINO', 'SANTOS', 'LOURDES', 'CRUZ', 'F', '1992-07-30', '0', '0', '0', '0', '0', NULL, 'PAY');
INSERT INTO radiology.tbRISResult (RevenueID, RequestNum, GType, HospNum, IdNum, ItemCode, Examination, TransDate, ResultDate, ExamDate, RadCode, RadTech, Interpretation, InterpretationText, TranscribedbyID, VerifyByID, EditCount)
SELECT l.RevenueID, l.RequestNum, l.GType, l.HospNum, l.IdNum, l.ItemID, l.Description, l.TransDate, l.TransDate, l.TransDate, '1001', 'RADTECH',
       '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\b ' || l.Description || '}\par Draft reading, to be verified.\par}', l.Description || ' Draft reading, to be verified.', 'RADTECH', '', 0
FROM radiology.tbRISRequestLine l WHERE l.RequestNum IN ('440001', '440002', '440003', '440004', '440005');

-- CT SCAN BRAIN PLAIN is read on the free entry form, so CT's fingerprint route can be shown;
-- CT SCAN BRAIN WITH CONTRAST keeps its result format (the formatted entry it would need does
-- not exist, which Select says).
UPDATE radiology.tbBillExamListing SET FORMTYPE = NULL WHERE RevenueID = 'CT' AND ItemID = 'CT001';
