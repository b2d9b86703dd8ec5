/*
 * Pins how procedure arguments and money amounts are read from text, and how money is written
 * back. Tables of cases run each text through the typed readers of ProcArgs or through
 * Money::parse, and a refusal becomes an empty variant or optional so that one comparison covers
 * both outcomes. Another test checks that an error carries the procedure name, the position and
 * the offending text. The last fixture repeats that check through a database connection, where the
 * name must come out in its registered spelling.
 */
#include "database/dberror.h"
#include "database/money.h"
#include "database/procedures.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"

#include <variant>

namespace ris {
namespace {

using db::Money;
using db::ProcArgs;

// Expected amounts are written in ten-thousandths, so 125000 stands for 12.50 and no table entry
// depends on the parser under test.
Money units(qint64 tenThousandths)
{
    return Money::fromTenThousandths(tenThousandths);
}

// What a reader gives for one text: the value, or nothing for a text it refuses.
using Read = std::variant<std::monostate, qint64, bool, QDate, QDateTime, Money>;

// The text goes in second, behind a filler, because positions count from 1 and every reader here
// asks for position 2. A kind other than the four compared falls through to money. Only DbError
// turns into a refusal; another exception would escape and fail the test.
Read read(const char *kind, const QString &text)
{
    const ProcArgs a(QStringLiteral("RADIOLOGY..spTest_Readers"), {QStringLiteral("x"), text});
    // Copied to a std::string so that == compares characters and not the pointers of two literals.
    const std::string k(kind);
    try {
        if (k == "integer")
            return a.integer(2);
        if (k == "flag")
            return a.flag(2);
        if (k == "date")
            return a.date(2);
        if (k == "dateTime")
            return a.dateTime(2);
        return a.money(2);
    } catch (const db::DbError &) {
        return std::monostate();
    }
}

TEST(ProcArgsTest, TypedReadersTakeTheDepartmentsTextForms)
{
    // Kept apart from empty values: an empty date text gives a null QDate, which is a value, while
    // "tomorrow" gives this.
    const Read refused = std::monostate();
    struct Case {
        const char *kind;
        const char *text;
        Read expected;
    };
    // The integer rows straddle the top of the qint64 range: the largest value is read, and one
    // more is refused instead of wrapping. With slashes the month comes first, so "15/01/2026"
    // asks for month 15 and is refused.
    const Case cases[] = {
        {"integer", "42", qint64(42)},
        {"integer", " -7 ", qint64(-7)},
        {"integer", "+3", qint64(3)},
        {"integer", "", qint64(0)},
        {"integer", "9223372036854775807", qint64(9223372036854775807LL)},
        {"integer", "9223372036854775808", refused},
        {"integer", "1.5", refused},
        {"integer", "1,000", refused},
        {"integer", "12abc", refused},
        {"integer", "-", refused},
        {"integer", "- 5", refused},
        {"flag", "1", true},
        {"flag", "-1", true},
        {"flag", "True", true},
        {"flag", " true ", true},
        {"flag", "0", false},
        {"flag", "False", false},
        {"flag", "", false},
        {"flag", "2", refused},
        {"flag", "Y", refused},
        {"flag", "yes", refused},
        {"date", "01/15/2026", QDate(2026, 1, 15)},
        {"date", "1/5/2026", QDate(2026, 1, 5)},
        {"date", "2026-01-15", QDate(2026, 1, 15)},
        {"date", "", QDate()},
        {"date", "02/30/2026", refused},
        {"date", "15/01/2026", refused},
        {"date", "2026-13-01", refused},
        {"date", "tomorrow", refused},
        {"dateTime", "2026-01-15 07:00:00", QDateTime(QDate(2026, 1, 15), QTime(7, 0))},
        {"dateTime", "01/15/2026 17:30:00", QDateTime(QDate(2026, 1, 15), QTime(17, 30))},
        {"dateTime", "1/15/2026 5:30:00 PM", QDateTime(QDate(2026, 1, 15), QTime(17, 30))},
        {"dateTime", "", QDateTime()},
        {"dateTime", "half past five", refused},
        {"money", "12.50", units(125000)},
        {"money", "-3", units(-30000)},
        {"money", "", Money()},
        {"money", "1,250.00", refused},
    };
    for (const Case &c : cases) {
        const Read got = read(c.kind, QString::fromUtf8(c.text));
        // Variants are equal only if they hold the same alternative and the same value, so a
        // refusal cannot pass for 0, false or a null date.
        EXPECT_TRUE(got == c.expected) << c.kind << " of '" << c.text << "'";
    }
}

TEST(ProcArgsTest, AnUnreadableValueNamesTheProcedurePositionAndText)
{
    const ProcArgs a(QStringLiteral("RADIOLOGY..spTest_Readers"),
                     {QStringLiteral("1"), QStringLiteral("12,5"), QStringLiteral("x")});
    try {
        a.money(2);
        // FAIL returns from the test, so the two constructor checks at the end run only after the
        // expected error was caught.
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("RADIOLOGY..spTest_Readers")))
            << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QLatin1String("value 2")));
        EXPECT_TRUE(e.description().contains(QLatin1String("'12,5'")));
    }
    // Here the constructor itself throws: one value does not satisfy {0, 2}. No values with {0} is
    // accepted, and reading position 1 then gives 0, as an empty text does.
    EXPECT_THROW(ProcArgs(QStringLiteral("X..y"), {QStringLiteral("1")}, {0, 2}), db::DbError);
    EXPECT_EQ(ProcArgs(QStringLiteral("X..y"), {}, {0}).integer(1), 0) << "a missing value is ''";
}

TEST(MoneyTest, ParsesAmountsAndRefusesOtherText)
{
    struct Case {
        const char *text;
        std::optional<qint64> units; // nothing: not an amount
    };
    // Parsing keeps four decimals: 1.23455 is 12345.5 units and rounds to 12346, while 1.23445 is
    // 12344.5 and rounds to 12344. The greatest amount is the greatest qint64 count of units; one
    // unit more gives no value.
    const Case cases[] = {
        {"12.50", 125000},
        {"-3", -30000},
        {"", 0},
        {"  7  ", 70000},
        {"+.5", 5000},
        {"5.", 50000},
        {"-0", 0},
        {"0.0001", 1},
        {"1.23456", 12346},     // beyond four decimals: half to even...
        {"1.23455", 12346},     // ...an exact half goes to the even neighbour
        {"1.23445", 12344},     //
        {"1.234450001", 12345}, // more than half
        {"-1.23455", -12346},
        {"922337203685477.5807", std::numeric_limits<qint64>::max()},
        {"922337203685477.5808", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1,000.00", std::nullopt},
        {"1e3", std::nullopt},
        {"12.5.0", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"--1", std::nullopt},
        {"$5", std::nullopt},
        {"5 00", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<Money> m = Money::parse(QString::fromLatin1(c.text));
        // This must stop the test on a mismatch: past it, a parsed amount implies an expected one,
        // so *c.units below can be read.
        ASSERT_EQ(m.has_value(), c.units.has_value()) << "'" << c.text << "'";
        if (m) {
            EXPECT_EQ(m->tenThousandths(), *c.units) << "'" << c.text << "'";
        }
    }
}

TEST(MoneyTest, FormatsWithTheDecimalsAskedRoundingHalfToEven)
{
    struct Case {
        qint64 units;
        int decimals;
        const char *text;
    };
    // 99999 units are 9.9999, so two decimals must carry into the whole part and give 10.00. The
    // lowest qint64 is included because its magnitude has no positive qint64 counterpart. A
    // decimals count below zero acts as zero, one above four as four.
    const Case cases[] = {
        {125000, 2, "12.50"},
        {-30000, 2, "-3.00"},
        {0, 2, "0.00"},
        {1250, 2, "0.12"}, // 0.125: half to the even 0.12
        {1350, 2, "0.14"}, // 0.135: half to the even 0.14
        {1251, 2, "0.13"},
        {-1250, 2, "-0.12"},
        {-49, 2, "0.00"},  // no sign on a zero
        {125000, 0, "12"}, // 12.5
        {135000, 0, "14"}, // 13.5
        {99999, 2, "10.00"},
        {12345, 4, "1.2345"},
        {12345, 9, "1.2345"}, // at most the four kept
        {12345, -1, "1"},
        {std::numeric_limits<qint64>::max(), 4, "922337203685477.5807"},
        {std::numeric_limits<qint64>::min(), 4, "-922337203685477.5808"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(units(c.units).toText(c.decimals), QString::fromLatin1(c.text))
            << c.units << " to " << c.decimals;
    // Without an argument toText writes two decimals.
    EXPECT_EQ(Money::parse(QStringLiteral("19.99"))->toText(), QStringLiteral("19.99"));
    EXPECT_EQ(units(125000) - units(130000), units(-5000));
    EXPECT_LT(units(-1), Money());
}

class ProcedureValuesTest : public test::DbTest {};

// The call spells the procedure with "dbo" and in capitals, yet the error must show
// "Radiology..Sp_RadioAccess", so the name is resolved to its registered form before the values
// are read. The fourth value, "maybe", is the one refused.
TEST_P(ProcedureValuesTest, ConnectionHandsTheRegisteredNameToTheValues)
{
    try {
        conn().call(QStringLiteral("radiology.dbo.SP_RADIOACCESS"),
                    {QStringLiteral("1"), QStringLiteral("WS-01"), QStringLiteral("1"),
                     QStringLiteral("maybe"), QStringLiteral("0")});
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        const QString d = e.description();
        EXPECT_TRUE(d.contains(QLatin1String("Radiology..Sp_RadioAccess"))) << d.toStdString();
        EXPECT_TRUE(d.contains(QLatin1String("value 4"))) << d.toStdString();
        EXPECT_TRUE(d.contains(QLatin1String("'maybe'"))) << d.toStdString();
    }
    EXPECT_TRUE(conn()
                    .call(QStringLiteral("Radiology..Sp_RadioAccess"),
                          {QStringLiteral("2"), QStringLiteral("WS-01")})
                    .eof())
        << "nothing stored";
}

RIS_DB_TEST_SUITE(ProcedureValuesTest);

} // namespace
} // namespace ris
