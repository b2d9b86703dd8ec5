-- Stored e-mail addresses of SANTOS, LOURDES (100004), which the assessment's patient search
-- fills in; O`NEIL (100002) has none, so the boxes stay empty for her.
INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress, RefNum)
VALUES ('100004', 0, 'lourdes.santos@example.com', '');
INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress, RefNum)
VALUES ('100004', 1, 'santos.family@example.com', '');
