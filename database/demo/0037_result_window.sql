-- The result window: two verified X-ray results kept as formatted text (bold headings, a table
-- of measurements), the clinical history of the admission 260001 that the pending chest X-ray
-- of today shows beside its nurse remark, DOCTOR's verify rights for X-ray and ultrasound, and
-- the image viewer's address pieces of a viewer on this workstation.
UPDATE radiology.tbRISResult SET Interpretation = '{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue128;}\f0\fs20{\b\cf1 ABDOMEN SUPINE AND UPRIGHT}\par\par{\b FINDINGS:}\par The bowel gas pattern is normal. No air-fluid levels are seen. No free air under the diaphragm.\par\par\trowd\cellx3600\cellx6400\intbl{\b Measurement}\cell{\b Value}\cell\row\trowd\cellx3600\cellx6400\intbl Largest small-bowel loop\cell 2.1 cm\cell\row\trowd\cellx3600\cellx6400\intbl Colon, transverse\cell 4.8 cm\cell\row\pard\par{\b IMPRESSION:}\par Normal abdominal series; no sign of obstruction.\par}',
    InterpretationText = 'ABDOMEN SUPINE AND UPRIGHT FINDINGS: The bowel gas pattern is normal. IMPRESSION: Normal abdominal series; no sign of obstruction.'
WHERE RevenueID = 'XR' AND RequestNum = '290102';
UPDATE radiology.tbRISResult SET Interpretation = '{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue128;}\f0\fs20{\b\cf1 CHEST PA}\par\par{\b FINDINGS:}\par The lungs are clear. The heart is not enlarged. Both costophrenic angles are sharp.\par\par\trowd\cellx3600\cellx6400\intbl{\b Measurement}\cell{\b Value}\cell\row\trowd\cellx3600\cellx6400\intbl Cardiothoracic ratio\cell 0.45\cell\row\pard\par{\b IMPRESSION:}\par Normal chest.\par}',
    InterpretationText = 'CHEST PA FINDINGS: The lungs are clear. IMPRESSION: Normal chest.'
WHERE RevenueID = 'XR' AND RequestNum = '280104';

INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, AdmDiagnosis, BriefHistory)
SELECT '260001', 'COUGH AND FEVER FOR THREE DAYS', 'COMMUNITY-ACQUIRED PNEUMONIA', 'KNOWN ASTHMATIC SINCE CHILDHOOD; NO PRIOR ADMISSION.'
WHERE NOT EXISTS (SELECT 1 FROM patient_data.tbPatientHistory WHERE IDNum = '260001');

INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) VALUES ('DOCTOR', '|2|3');

INSERT INTO radiology.tbPacsURL (LineNo, urlstring, FieldNo) VALUES
    (1, 'http://localhost:8042/viewer?accession=', 1),
    (2, '&patient=', 3),
    (3, '&action=', 4),
    (4, '&user=', 5),
    (5, '&password=', 6),
    (6, '&study=', 11);

-- The demo results were read on the day of the exam.
UPDATE radiology.tbRISResult SET ExamDate = ResultDate WHERE ExamDate IS NULL;

-- The patients of the work list, in the master file as the requests name them, so a result
-- window shows their names, birth dates and addresses.
INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province)
SELECT l.HospNum, MAX(l.LastName), MAX(l.FirstName), MAX(l.MiddleName), MAX(l.Birthdate), MAX(l.Sex), '2', '14 Mabini St.', 'Poblacion', '1800', 'MARIKINA', 'METRO MANILA'
FROM radiology.tbRISRequestLine l
WHERE l.HospNum BETWEEN '100101' AND '100199'
  AND NOT EXISTS (SELECT 1 FROM patient_data.tbMaster m WHERE m.HospNum = l.HospNum)
GROUP BY l.HospNum;
