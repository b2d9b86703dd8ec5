#pragma once

#include <QString>
#include <optional>

namespace ris::db {

// The department's password cipher, which carries a verification password from the signing
// windows to RADIOLOGY..spRadio_CheckIfCanVerify. It only keeps the password out of plain sight
// in transit: what decides is the salted hash (tbPasswordMain.VerifyCipher) of the deciphered
// text. Characters are taken by their Windows-1252 codes; one outside that code page counts as
// "?".

// The start value's two hex digits, then one pair per character: upper-case hex, a blank before
// a single digit. An empty key enciphers nothing and gives the empty text.
QString encipherText(const QString &key, int startValue, const QString &text);
// Undoes encipherText; nothing when the text is not of its form (odd length, a pair that is
// not hex, an empty key).
std::optional<QString> decipherText(const QString &key, const QString &enciphered);

// The installation's key and start value: RIS.ini, [VerifyCipher] Key (letters A to Z) and
// StartValue (0 to 255). They are never in the program or the database. An installation that
// has neither gets a random pair written there on first use; every workstation deciphers with
// its own, so the pair need not be shared. A setting that is there but does not read throws
// DbError naming it.
struct CipherSettings {
    QString key;
    int startValue = 0;
};
CipherSettings installationCipher();
// Writes both values (set-up and tests).
void saveInstallationCipher(const CipherSettings &settings);

} // namespace ris::db
