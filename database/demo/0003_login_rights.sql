-- Demo log-in rights: a doctor user beside the radiologist, the program rights of every demo
-- user (a grant and its unpacked codes) and two registered workstations. The password of
-- DOCTOR (README) is for the demo data only; the row holds its Argon2id hash.
INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, Position,
    OriginalDepartment, PasswordHash, CanEditSettings, RightsLetters, IsActive)
VALUES ('DOCTOR', 'REYES', 'ANA', 'DIAZ', 'ARD', 'SONOLOGIST', '20',
    '$argon2id$v=19$m=65536,t=2,p=1$KbhBg3LDpCZqJVORNCixrQ$8wkJtSFsFmjjeuxpfEEeMnC29o8tkEdVd04HF5WJ1Ms', '0', '', '1');

INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, userid)
VALUES ('1001', 'CRUZ', 'JOSE', 'LIM', 'MD', 'Y', 'N', 'RADIO');
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, userid)
VALUES ('1002', 'REYES', 'ANA', 'DIAZ', 'MD', 'N', 'N', 'DOCTOR');
INSERT INTO build_file.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, radiologist, Resident, userid)
VALUES ('2001', 'GARCIA', 'PEDRO', 'SANTOS', 'MD', 'N', 'N', NULL);

INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate)
VALUES ('ADMIN', '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48|49|50', '', '1', 'ADMIN', {{NOW}});
INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES ('ADMIN', '1'), ('ADMIN', '2'), ('ADMIN', '3'), ('ADMIN', '4'), ('ADMIN', '5'), ('ADMIN', '6'), ('ADMIN', '7'), ('ADMIN', '8'), ('ADMIN', '9'), ('ADMIN', '10'), ('ADMIN', '11'), ('ADMIN', '12'), ('ADMIN', '13'), ('ADMIN', '14'), ('ADMIN', '15'), ('ADMIN', '16'), ('ADMIN', '17'), ('ADMIN', '18'), ('ADMIN', '19'), ('ADMIN', '20'), ('ADMIN', '21'), ('ADMIN', '22'), ('ADMIN', '23'), ('ADMIN', '24'), ('ADMIN', '25'), ('ADMIN', '26'), ('ADMIN', '27'), ('ADMIN', '28'), ('ADMIN', '29'), ('ADMIN', '30'), ('ADMIN', '31'), ('ADMIN', '32'), ('ADMIN', '33'), ('ADMIN', '34'), ('ADMIN', '35'), ('ADMIN', '36'), ('ADMIN', '37'), ('ADMIN', '38'), ('ADMIN', '39'), ('ADMIN', '40'), ('ADMIN', '41'), ('ADMIN', '42'), ('ADMIN', '43'), ('ADMIN', '44'), ('ADMIN', '45'), ('ADMIN', '46'), ('ADMIN', '47'), ('ADMIN', '48'), ('ADMIN', '49'), ('ADMIN', '50');
INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate)
VALUES ('CLERK', '|1|2|3|15|18|19|20|21|25|26|27|28|29|30|32|37|40|44', '', '1', 'ADMIN', {{NOW}});
INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES ('CLERK', '1'), ('CLERK', '2'), ('CLERK', '3'), ('CLERK', '15'), ('CLERK', '18'), ('CLERK', '19'), ('CLERK', '20'), ('CLERK', '21'), ('CLERK', '25'), ('CLERK', '26'), ('CLERK', '27'), ('CLERK', '28'), ('CLERK', '29'), ('CLERK', '30'), ('CLERK', '32'), ('CLERK', '37'), ('CLERK', '40'), ('CLERK', '44');
INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate)
VALUES ('RADIO', '|4|6|7|9|10|13|14|35|36|38|39|41|50', '', '1', 'ADMIN', {{NOW}});
INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES ('RADIO', '4'), ('RADIO', '6'), ('RADIO', '7'), ('RADIO', '9'), ('RADIO', '10'), ('RADIO', '13'), ('RADIO', '14'), ('RADIO', '35'), ('RADIO', '36'), ('RADIO', '38'), ('RADIO', '39'), ('RADIO', '41'), ('RADIO', '50');
INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate)
VALUES ('DOCTOR', '|4|36|39', '', '1', 'ADMIN', {{NOW}});
INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES ('DOCTOR', '4'), ('DOCTOR', '36'), ('DOCTOR', '39');

INSERT INTO radiology.tbRadioAccess (WindowsUserName, ResultEntry, Charging, PrevResults)
VALUES ('XRAY-COUNTER', '0', '1', '0');
INSERT INTO radiology.tbRadioAccess (WindowsUserName, ResultEntry, Charging, PrevResults)
VALUES ('READING-ROOM', '1', '0', '1');
