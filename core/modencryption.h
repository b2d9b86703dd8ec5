#pragma once

// modEncryption: the program's own password cipher, through which the signing windows hand a
// verification password to RADIOLOGY..spRadio_CheckIfCanVerify.

#include <QString>

namespace ris {

// Mode "E" enciphers `text` with `key` and the installation's start value; mode "D" deciphers
// an enciphered text (the empty text when it is not one); any other mode, "e" and "d" included,
// gives the empty text. Throws db::DbError when the installation's cipher setting in RIS.ini
// does not read.
QString EncryptDecrypt(const QString &mode, const QString &key, const QString &text);

// The installation's cipher key (RIS.ini, [VerifyCipher] Key), the one the verification check
// deciphers with. Throws db::DbError when the setting does not read.
QString VerifyCipherKey();

} // namespace ris
