/*
 * Enciphers and deciphers short texts with a repeating key, and keeps the key and start value in
 * the settings file. Each enciphered value feeds into the next character, so both directions walk
 * the text from the front and carry the previous value along. installationCipher supplies the
 * settings, creating and saving them when neither is there.
 */
#include "database/verifycipher.h"

#include "database/connectionsettings.h"
#include "database/dberror.h"

#include <QSettings>
#include <sodium.h>

namespace ris::db {

namespace {

// Windows-1252 at 0x80 to 0x9F; 0 where the code page has no character. The rest of the code
// page is Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The euro sign, first in the table, gives 0x80, while é keeps its Latin-1 code 0xE9.
int ansiCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == u && u != 0)
            return 0x80 + i;
    return '?';
}

QChar fromAnsi(int code)
{
    if (code >= 0x80 && code <= 0x9F && Cp1252High[code - 0x80] != 0)
        return QChar(Cp1252High[code - 0x80]);
    return QChar(char16_t(code));
}

QString hexPair(int value, QChar pad)
{
    return QString::number(value, 16).toUpper().rightJustified(2, pad);
}

const QString Group = QStringLiteral("VerifyCipher");
const QString KeyName = QStringLiteral("VerifyCipher/Key");
const QString StartName = QStringLiteral("VerifyCipher/StartValue");

bool validKey(const QString &key)
{
    // An empty key has to be refused here, because the loop would let it pass.
    if (key.isEmpty())
        return false;
    for (QChar c : key)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            if (c < QLatin1Char('a') || c > QLatin1Char('z'))
                return false;
    return true;
}

CipherSettings randomCipher()
{
    // sodium_init gives 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        throw DbError(QStringLiteral("The password library could not be started."));
    CipherSettings s;
    for (int i = 0; i < 13; ++i)
        s.key += QLatin1Char(char('A' + randombytes_uniform(26)));
    s.startValue = int(randombytes_uniform(256));
    return s;
}

} // namespace

QString encipherText(const QString &key, int startValue, const QString &text)
{
    if (key.isEmpty())
        return QString();
    QString out = hexPair(startValue & 0xFF, QLatin1Char('0'));
    int previous = startValue & 0xFF;
    int position = 0;
    for (QChar c : text) {
        // With key `B` (66), start value 10 and text `A` (65), 65 + 10 is 75, and 75 XOR 66 is 9.
        // The output is `0A 9`.
        int value = (ansiCode(c) + previous) % 255;
        // The position counts from 1 and wraps: a key of three letters gives 1, 2, 3, 1.
        position = position % int(key.size()) + 1;
        value ^= ansiCode(key.at(position - 1));
        out += hexPair(value, QLatin1Char(' '));
        previous = value;
    }
    return out;
}

std::optional<QString> decipherText(const QString &key, const QString &enciphered)
{
    // The start pair alone is valid and deciphers to an empty text, which differs from nothing.
    if (key.isEmpty() || enciphered.size() < 2 || enciphered.size() % 2 != 0)
        return std::nullopt;
    auto pairValue = [&](qsizetype at) -> int {
        bool ok = false;
        const QString pair = enciphered.mid(at, 2).trimmed();
        const int v = pair.toInt(&ok, 16);
        // toInt accepts a sign, so a pair such as `+5` has to be turned away separately.
        return ok && !pair.isEmpty() && !pair.startsWith(QLatin1Char('+')) &&
                       !pair.startsWith(QLatin1Char('-'))
                   ? v
                   : -1;
    };
    int previous = pairValue(0);
    if (previous < 0)
        return std::nullopt;
    QString out;
    int position = 0;
    for (qsizetype at = 2; at < enciphered.size(); at += 2) {
        const int c = pairValue(at);
        if (c < 0)
            return std::nullopt;
        position = position % int(key.size()) + 1;
        int value = ansiCode(key.at(position - 1)) ^ c;
        // Undoes the sum modulo 255. For `0A 9` and key `B`, 9 XOR 66 is 75, and 75 - 10 is 65,
        // `A`. A value not above the previous one had wrapped, so 255 is added back.
        value = value <= previous ? 255 + value - previous : value - previous;
        out += fromAnsi(value);
        previous = c;
    }
    return out;
}

CipherSettings installationCipher()
{
    QSettings ini(ConnectionSettings::settingsFile(), QSettings::IniFormat);
    const bool hasKey = ini.contains(KeyName);
    const bool hasStart = ini.contains(StartName);
    // A new pair is made only when both settings are missing. If just one is there, the checks
    // below throw instead of overwriting it.
    if (!hasKey && !hasStart) {
        const CipherSettings made = randomCipher();
        saveInstallationCipher(made);
        return made;
    }
    CipherSettings s;
    s.key = ini.value(KeyName).toString();
    bool ok = false;
    s.startValue = ini.value(StartName).toString().toInt(&ok);
    if (!validKey(s.key))
        throw DbError(QStringLiteral("The password cipher's key in %1 ([%2] Key) must be letters.")
                          .arg(ini.fileName(), Group));
    if (!ok || s.startValue < 0 || s.startValue > 255)
        throw DbError(
            QStringLiteral("The password cipher's start value in %1 ([%2] StartValue) must be a "
                           "number from 0 to 255.")
                .arg(ini.fileName(), Group));
    return s;
}

void saveInstallationCipher(const CipherSettings &settings)
{
    QSettings ini(ConnectionSettings::settingsFile(), QSettings::IniFormat);
    ini.setValue(KeyName, settings.key);
    ini.setValue(StartName, settings.startValue);
    ini.sync();
}

} // namespace ris::db
