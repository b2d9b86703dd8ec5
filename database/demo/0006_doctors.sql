-- Demo doctors of every kind the look-ups list: radiologists, residents, sonologists,
-- cardiologists, vascular and nuclear-medicine doctors, and the nuclear-medicine technologists
-- among the employees. Two radiologists share the last name SANTOS, so a look-up by that name
-- opens the pick list.
UPDATE build_file.tbCoDoctor SET Sonologist = 'Y' WHERE DoctorID = '1002';

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('1003', 'SANTOS', 'RICARDO', 'VILLANUEVA', 'MD', 'Y', 'N', 'N', 'N', 'N', 'N', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('1004', 'SANTOS', 'LOURDES', 'PASCUAL', 'MD', 'Y', 'N', 'N', 'N', 'N', 'Y', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('1005', 'DELA CRUZ', 'EMMANUEL', 'AQUINO', 'MD', 'Y', 'N', 'N', 'N', 'N', 'N', NULL);

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('3001', 'BAUTISTA', 'KRISTINE', 'MENDOZA', 'MD', 'N', 'Y', 'N', 'N', 'N', 'N', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('3002', 'OCAMPO', 'JERICHO', 'TORRES', 'MD', 'N', 'Y', 'N', 'N', 'N', 'N', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('3003', 'MANALO', 'PATRICIA', 'SORIANO', 'MD', 'N', 'Y', 'N', 'N', 'N', 'N', NULL);

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('4001', 'MERCADO', 'ROMEO', 'DIZON', 'MD', 'N', 'N', 'N', 'N', 'N', 'Y', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('4002', 'FLORES', 'MARICEL', 'RAMOS', 'MD', 'N', 'N', 'N', 'N', 'N', 'Y', NULL);

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('5001', 'CASTILLO', 'ANTONIO', 'NAVARRO', 'MD', 'N', 'N', 'Y', 'N', 'N', 'N', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('5002', 'VILLANUEVA', 'CORAZON', 'LOPEZ', 'MD', 'N', 'N', 'Y', 'N', 'N', 'N', NULL);

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('6001', 'AQUINO', 'BENIGNO', 'SALAZAR', 'MD', 'N', 'N', 'N', 'Y', 'N', 'N', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('6002', 'DEL ROSARIO', 'TERESITA', 'CASTRO', 'MD', 'N', 'N', 'N', 'Y', 'N', 'N', NULL);

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('7001', 'GONZALES', 'FERDINAND', 'RIVERA', 'MD', 'N', 'N', 'N', 'N', 'Y', 'N', NULL);
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, Cardiologist, Vascular, NuclearMedicine, Sonologist, userid)
VALUES ('7002', 'PASCUAL', 'ROSALINDA', 'DOMINGO', 'MD', 'N', 'N', 'N', 'N', 'Y', 'N', NULL);

INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position,
    OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive, NucMedTech)
VALUES ('NMT01', 'TOLENTINO', 'ARNEL', 'GARCIA', 'AGT', 'NUCLEAR MEDICINE TECHNOLOGIST', '20', NULL, '0', '', '1', '1');
INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position,
    OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive, NucMedTech)
VALUES ('NMT02', 'SORIANO', 'JOCELYN', 'HERNANDEZ', 'JHS', 'NUCLEAR MEDICINE TECHNOLOGIST', '20', NULL, '0', '', '1', '1');
