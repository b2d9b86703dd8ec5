-- Demo zip codes for the address look-up: the towns of the demo patients and a dozen more cities
-- with their provinces, written as the patients' addresses are.
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1000', 'Manila', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1100', 'Quezon City', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1200', 'Makati', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1470', 'Valenzuela', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1603', 'Pasig', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1630', 'Taguig', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('1800', 'Marikina', 'Metro Manila');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('2000', 'San Fernando', 'Pampanga');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('2600', 'Baguio City', 'Benguet');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('4027', 'Calamba', 'Laguna');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('4200', 'Batangas City', 'Batangas');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('5000', 'Iloilo City', 'Iloilo');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', 'Cebu City', 'Cebu');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('6100', 'Bacolod City', 'Negros Occidental');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('8000', 'Davao City', 'Davao del Sur');
INSERT INTO build_file.tbCoZipCode (ZipCode, Town, Province) VALUES ('9000', 'Cagayan de Oro', 'Misamis Oriental');
