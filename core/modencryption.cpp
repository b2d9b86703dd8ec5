/*
 * Passes text to the database layer's cipher; enciphering takes the start value from the
 * installation's setting, while deciphering needs only key and text.
 */
#include "core/modencryption.h"

#include "database/verifycipher.h"

namespace ris {

QString EncryptDecrypt(const QString &mode, const QString &key, const QString &text)
{
    if (mode == QLatin1String("E"))
        return db::encipherText(key, db::installationCipher().startValue, text);
    if (mode == QLatin1String("D"))
        return db::decipherText(key, text).value_or(QString());
    return QString();
}

QString VerifyCipherKey()
{
    return db::installationCipher().key;
}

} // namespace ris
