// The password cipher against hand-worked cases, and the installation setting it reads.
#include "core/modencryption.h"
#include "database/connectionsettings.h"
#include "database/dberror.h"
#include "database/verifycipher.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace ris;

namespace {

// Removing the group name takes the values under it, Key and StartValue, with it; the change is
// written when ini goes out of scope.
void clearCipherSetting()
{
    QSettings ini(db::ConnectionSettings::settingsFile(), QSettings::IniFormat);
    ini.remove(QStringLiteral("VerifyCipher"));
}

// The setting lives in a file and would outlast a test. Clearing it before and after keeps one
// test's key from reaching the next.
class EncryptDecryptTest : public ::testing::Test {
protected:
    void SetUp() override { clearCipherSetting(); }
    void TearDown() override { clearCipherSetting(); }
};

// enciphered begins with the start value as two hex digits, padded with a zero (5 gives "05").
// Each text character follows as two more, padded with a space (5 gives " 5"). The previous output
// byte is added to the next character before the xor, so a different start value changes what
// follows.
struct Case {
    const char *key;
    int start;
    const char *text;
    const char *enciphered;
};

// Worked by hand: ("A" 65 + 16) % 255 = 81, 81 xor 65 = 16 ("10"); "4" (52 + 16) = 68,
// 68 xor 65 = 5 (" 5"); the key's positions 1, 2, 1: 81 xor 66 = 19, (65 + 19) xor 65 = 21;
// (65 + 250) % 255 = 60, 60 xor 65 = 125 ("7D").
const Case Cases[] = {
    {"A", 16, "", "10"},           {"A", 16, "A", "1010"},  {"A", 16, "4", "10 5"},
    {"AB", 16, "AAA", "10101315"}, {"A", 250, "A", "FA7D"}, {"A", 5, "", "05"},
};

TEST_F(EncryptDecryptTest, EnciphersTheWorkedCasesAndBack)
{
    for (const Case &c : Cases) {
        // EncryptDecrypt takes mode, key and text but no start value; that comes from the saved
        // setting, so each case must save its own first.
        db::saveInstallationCipher({QString::fromLatin1(c.key), c.start});
        const QString text = QString::fromLatin1(c.text);
        const QString out = EncryptDecrypt(QStringLiteral("E"), QString::fromLatin1(c.key), text);
        EXPECT_EQ(out, QString::fromLatin1(c.enciphered)) << c.key << " " << c.text;
        EXPECT_EQ(out.size(), 2 + 2 * text.size());
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), QString::fromLatin1(c.key), out), text);
    }
}

TEST_F(EncryptDecryptTest, OnlyTheTwoUpperCaseModesDoAnything)
{
    db::saveInstallationCipher({QStringLiteral("ABCDEFGHIJKLM"), 77});
    // Modes are matched whole and by case; any of these gives an empty string, not the text
    // unchanged.
    for (const char *mode : {"e", "d", "", "X", "EE"})
        EXPECT_EQ(EncryptDecrypt(QString::fromLatin1(mode), QStringLiteral("ABCDEFGHIJKLM"),
                                 QStringLiteral("secret")),
                  QString())
            << mode;
}

TEST_F(EncryptDecryptTest, RoundTripsAnsiTextAndRefusesWhatIsNotEnciphered)
{
    db::saveInstallationCipher({QStringLiteral("QWERTYUIOPASD"), 200});
    const QString key = VerifyCipherKey();
    EXPECT_EQ(key, QStringLiteral("QWERTYUIOPASD"));
    const QString text = QString::fromUtf8("Pässwörd €5 ~ zZ ÿ");
    const QString out = EncryptDecrypt(QStringLiteral("E"), key, text);
    EXPECT_TRUE(out.startsWith(QStringLiteral("C8")));
    EXPECT_EQ(out.size(), 2 + 2 * text.size());
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), key, out), text);
    // A character outside the code page goes as "?".
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), key,
                             EncryptDecrypt(QStringLiteral("E"), key, QString::fromUtf8("a✓"))),
              QStringLiteral("a?"));
    // Each fails for its own reason: no start value, half a pair, a letter that is no hex digit,
    // an odd length, and a sign inside a pair.
    for (const char *bad : {"", "1", "10G1", "10 5 ", "10+1"})
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), key, QString::fromLatin1(bad)), QString())
            << bad;
}

TEST_F(EncryptDecryptTest, AnInstallationWithoutTheSettingGetsOneThatLasts)
{
    const db::CipherSettings made = db::installationCipher();
    EXPECT_EQ(made.key.size(), 13);
    for (QChar c : made.key)
        EXPECT_TRUE(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    EXPECT_GE(made.startValue, 0);
    EXPECT_LE(made.startValue, 255);
    // Later calls must return what the first one made up, which holds only if it was saved.
    EXPECT_EQ(db::installationCipher().key, made.key);
    EXPECT_EQ(db::installationCipher().startValue, made.startValue);
}

TEST_F(EncryptDecryptTest, ASettingThatDoesNotReadIsRefusedByName)
{
    QSettings ini(db::ConnectionSettings::settingsFile(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("VerifyCipher/Key"), QStringLiteral("ABC1"));
    ini.setValue(QStringLiteral("VerifyCipher/StartValue"), QStringLiteral("16"));
    ini.sync();
    // The key passed in is well formed, so the throw comes from the stored ABC1 with its digit.
    EXPECT_THROW(EncryptDecrypt(QStringLiteral("E"), QStringLiteral("ABC"), QStringLiteral("x")),
                 db::DbError);
    ini.setValue(QStringLiteral("VerifyCipher/Key"), QStringLiteral("ABC"));
    ini.setValue(QStringLiteral("VerifyCipher/StartValue"), QStringLiteral("256"));
    ini.sync();
    try {
        // The stored key is now valid, and 256 is one more than two hex digits can hold.
        VerifyCipherKey();
        // Without this line a call that throws nothing would let the test pass.
        ADD_FAILURE() << "an out-of-range start value was taken";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("StartValue")));
    }
}

} // namespace
