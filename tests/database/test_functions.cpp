/*
 * Checks that a doctor's or employee's code is turned into a "last, first middle" display name,
 * using people added to the test database just before.
 */
#include "database/functions.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

namespace ris {
namespace {

class FunctionsTest : public test::DbTest {};

TEST_P(FunctionsTest, DisplayNamesOfDoctorsAndEmployees)
{
    test::addDoctor(conn(), "D1", "CRUZ", "ANA", {{"MiddleName", "B"}});
    test::addDoctor(conn(), "D2", "REYES", "JOSE");
    addUser(QStringLiteral("E1"), QStringLiteral("pw"));
    EXPECT_EQ(db::doctorsName(conn(), QStringLiteral("D1")), QStringLiteral("CRUZ, ANA B"));
    EXPECT_EQ(db::doctorsName(conn(), QStringLiteral("D2")), QStringLiteral("REYES, JOSE"))
        << "no blank for an empty middle name";
    // A code that nobody has gives an empty name and no error, for doctors and employees alike.
    EXPECT_EQ(db::doctorsName(conn(), QStringLiteral("D9")), QString());
    EXPECT_EQ(db::employeeName(conn(), QStringLiteral("E1")), QStringLiteral("LASTE1, FIRSTE1"));
    EXPECT_EQ(db::employeeName(conn(), QStringLiteral("NOBODY")), QString());
}

RIS_DB_TEST_SUITE(FunctionsTest);

} // namespace
} // namespace ris
