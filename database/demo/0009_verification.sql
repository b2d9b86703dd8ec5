-- Demo verification: each demo user verifies with the log-in password (README), held here as a
-- hash of its own salt; RADIO may verify the results of every fixed section; the hospital's
-- shared password (README) guards the turnaround-time build file. For the demo data only.
UPDATE password.tbPasswordMain SET VerifyCipher =
    '$argon2id$v=19$m=65536,t=2,p=1$U/TxnQHIdxLL9tNAAV7vbg$1B7fBy7nT5REwRMb7KayRWKGqg7w6+IuMBOB8nhPou4'
WHERE EmployeeID = 'ADMIN';
UPDATE password.tbPasswordMain SET VerifyCipher =
    '$argon2id$v=19$m=65536,t=2,p=1$hP+KBoyh/pIApyu3ciuEBQ$wQKbZ+b5rsPpsv37pMWvz1xcq4cRG+wvfGP3xYGw4Zo'
WHERE EmployeeID = 'CLERK';
UPDATE password.tbPasswordMain SET VerifyCipher =
    '$argon2id$v=19$m=65536,t=2,p=1$uQfFXoA9OosZ/0a+/YJ03A$yOkRQpUbR10lVR4ALYmO1KtUC8WyvyNf0KQffmhN3I4'
WHERE EmployeeID = 'RADIO';
UPDATE password.tbPasswordMain SET VerifyCipher =
    '$argon2id$v=19$m=65536,t=2,p=1$nY/za23FXJKCTHWiJU+6XA$1BBhU7Fys0unzYql88dsTKKLYy7Y635sVzJ+GqUhOAY'
WHERE EmployeeID = 'DOCTOR';

INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) VALUES ('RADIO', '|1|2|3|4|5|6|7');

UPDATE patient_data.tbHospitalInfo SET OPDPassword =
    '$argon2id$v=19$m=65536,t=2,p=1$GJtN2wOgQaFdCCpUK/VseQ$i/rSf9fgbieklsJ95JtgYcxsdvHVnsxIE2yJUNJT4g8'
WHERE HospitalInfoID = 1;
