// RADIOLOGY..spRadio_CheckIfCanVerify: the deciphered password against the employee's salted
// verification hash, the section's group type against the employee's verification rights, and
// an active grant.
#include "database/connection.h"
#include "database/passwordhash.h"
#include "database/verifycipher.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

using namespace ris;

namespace {

// Setup makes one employee who can verify in XR alone. The rows of each refused case differ from
// that in a single respect, so a zero count can be traced to one rule.
class VerificationProcsTest : public test::DbTest {
protected:
    void arrange() override
    {
        // The third number is the group type that the rights are matched against. Rights '|12|2'
        // hold the codes 12 and 2, so XR (2) passes, while CT (1) must fail although "12" contains
        // a 1, and US (3) fails outright.
        test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
        test::addSectionRow(conn(), "CT", "CTSCAN", 1, "C.T. SCAN");
        test::addSectionRow(conn(), "US", "ULTRA", 3, "ULTRASOUND");
        conn().execute(
            QStringLiteral(
                "INSERT INTO password.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, "
                "VerifyCipher) VALUES ('RADIO', 'CRUZ', 'JOSE', 'LIM', ?)"),
            {db::hashPassword(QStringLiteral("Secret 1"), db::HashCost::Minimal)});
        // "|12" holds no 1 or 2: codes are whole pieces.
        conn().execute(QStringLiteral("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) "
                                      "VALUES ('radio', '|12|2')"));
        // The grant carries an empty section and still has to serve XR, so the refusals for CT and
        // US come from the rights above and not from this row.
        conn().execute(QStringLiteral(
            "INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, RadioSectionID, "
            "isActive, GrantedBy) VALUES ('RADIO', '|4', '', '1', 'ADMIN')"));
    }

    // Enciphers the password with the installation's key and start value before the call. Sets
    // name only when a row comes back, so a caller has to clear it first or it keeps the value of
    // an earlier call.
    int rows(const QString &section, const QString &employee, const QString &password)
    {
        const db::CipherSettings cipher = db::installationCipher();
        db::RecordSet rs = conn().call(
            QStringLiteral("RADIOLOGY..spRadio_CheckIfCanVerify"),
            {section, employee, db::encipherText(cipher.key, cipher.startValue, password)});
        if (!rs.eof())
            name = rs.text(QStringLiteral("VerifyName"));
        return rs.recordCount();
    }

    QString name;
};

TEST_P(VerificationProcsTest, AcceptsOnlyTheRightPasswordInASectionOfTheRights)
{
    struct Case {
        const char *section, *employee, *password;
        int rows;
    };
    // The employee is matched without regard to case or outer spaces, the password exactly: "
    // radio " passes and "secret 1" does not. An unknown section, a quote in the section and an
    // empty employee must give no row instead of an error.
    const Case cases[] = {
        {"XR", "RADIO", "Secret 1", 1},  {"XR", " radio ", "Secret 1", 1},
        {"XR", "RADIO", "secret 1", 0},  {"XR", "RADIO", "", 0},
        {"CT", "RADIO", "Secret 1", 0},  {"US", "RADIO", "Secret 1", 0},
        {"ZZ", "RADIO", "Secret 1", 0},  {"X'R", "RADIO", "Secret 1", 0},
        {"XR", "NOBODY", "Secret 1", 0}, {"XR", "", "Secret 1", 0},
    };
    for (const Case &c : cases) {
        name.clear();
        EXPECT_EQ(rows(QString::fromLatin1(c.section), QString::fromLatin1(c.employee),
                       QString::fromLatin1(c.password)),
                  c.rows)
            << c.section << "/" << c.employee << "/" << c.password;
        if (c.rows) {
            EXPECT_EQ(name, QStringLiteral("CRUZ, JOSE LIM"));
        }
    }
}

TEST_P(VerificationProcsTest, RefusesWithoutAnActiveGrantAHashOrAnEncipheredText)
{
    // Calls the procedure directly because rows() would encipher the text. The right password in
    // plain form has to be refused.
    EXPECT_EQ(conn()
                  .call(QStringLiteral("RADIOLOGY..spRadio_CheckIfCanVerify"),
                        {QStringLiteral("XR"), QStringLiteral("RADIO"), QStringLiteral("Secret 1")})
                  .recordCount(),
              0);
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioUserRights SET isActive = '0'"));
    EXPECT_EQ(rows(QStringLiteral("XR"), QStringLiteral("RADIO"), QStringLiteral("Secret 1")), 0);
    // Each condition is restored before the next one is broken. Without this line the missing hash
    // below would be hidden by the inactive grant.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioUserRights SET isActive = '1'"));
    conn().execute(QStringLiteral("UPDATE password.tbPasswordMain SET VerifyCipher = NULL"));
    EXPECT_EQ(rows(QStringLiteral("XR"), QStringLiteral("RADIO"), QStringLiteral("Secret 1")), 0);
    conn().execute(QStringLiteral("UPDATE password.tbPasswordMain SET VerifyCipher = ?"),
                   {db::hashPassword(QStringLiteral("Secret 1"), db::HashCost::Minimal)});
    // Hash and grant are both valid again here, so only the employee's own inactive mark can cause
    // the refusal.
    conn().execute(QStringLiteral("UPDATE password.tbPasswordMain SET IsActive = '0'"));
    EXPECT_EQ(rows(QStringLiteral("XR"), QStringLiteral("RADIO"), QStringLiteral("Secret 1")), 0);
}

RIS_DB_TEST_SUITE(VerificationProcsTest);

} // namespace
