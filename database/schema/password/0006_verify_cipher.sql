-- VerifyCipher is the employee's verification password as a salted Argon2id hash; the
-- verification check deciphers what the signing window sends and verifies it against this hash.
-- A value of any other form (an enciphered or clear password brought over from elsewhere) would
-- let whoever reads the table verify results, so it is dropped: that employee cannot verify by
-- password until a new one is set.
UPDATE password.tbPasswordMain SET VerifyCipher = NULL
WHERE VerifyCipher IS NOT NULL AND VerifyCipher NOT LIKE '$argon2id$%';
