/*
 * Checks how charge slip numbers are taken, against a test database. A test puts a section into
 * the session, calls GetNextChargeSlipNum and then compares the returned text, the session's
 * values and the counter left in the table. Seven forms have a counter table each; other forms,
 * and every form under setting 14, count in the section's own row. A counter holds the number to
 * be given next, so taking one returns it and leaves it one higher. The last test leaves out the
 * session and takes numbers from two threads at once.
 */
#include "core/chargeslips.h"
#include "core/session.h"
#include "database/chargeslips.h"
#include "database/dberror.h"
#include "tests/support/dbtest.h"

#include <QSet>
#include <thread>

namespace ris::test {
namespace {

class ChargeSlipTest : public DbTest {
protected:
    void arrange() override
    {
        // The three rows have different jobs: XR's 40 must stay untouched while the forms count
        // elsewhere, DX starts at 77, and NL has no number yet.
        conn().execute("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, RefNumSuffix, "
                       "ChargeSlipNum) VALUES ('XR', 'XRAY', 'X', 40), ('DX', 'DENTAL', 'D', 77), "
                       "('NL', 'OTHER', 'L', NULL)");
    }

    // Changes the session only. It must run before each GetNextChargeSlipNum that is meant for
    // another section, because that call takes no arguments and reads the section from the
    // session.
    void useSection(const QString &revenueId, const QString &form, const QString &suffix)
    {
        Session &s = session();
        s.CurrentRevenueID = revenueId;
        s.SectionForm = form;
        s.RefNumSuffix = suffix;
    }

    // Turns the first field into an integer, so the tests that look for a NULL counter query the
    // field themselves.
    qint64 counter(const QString &sql) { return conn().query(sql).field(0).toLongLong(); }
};

TEST_P(ChargeSlipTest, EveryFormTakesItsOwnCounterAndLetter)
{
    struct Case {
        const char *form, *table, *column, *letter;
        // A pointer to member lets one loop check a different session field for each form.
        QString HandOverGroup::*slot;
    };
    const Case cases[] = {
        {"CTSCAN", "tbCTOpd", "CSlip", "S", &HandOverGroup::ChargeSlipNumCT},
        {"XRAY", "tbXROpd", "CSlip", "X", &HandOverGroup::ChargeSlipNumXray},
        {"ULTRA", "tbULOpd", "CSlip", "U", &HandOverGroup::ChargeSlipNumUltra},
        {"MRI", "tbmriopd", "CSlip", "N", &HandOverGroup::ChargeSlipNumMri},
        {"MAMMO", "tbMammoSlip", "RefNum", "M", &HandOverGroup::ChargeSlipNumMammo},
        {"OBULTRA", "tbOBULOPD", "CSlip", "W", &HandOverGroup::ChargeSlipNumObUltra},
        {"NUCLEAR", "tbNucSlip", "ChargeSlip", "K", &HandOverGroup::ChargeSlipNumNuclear},
    };
    Session &s = session();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        const QString table = QStringLiteral("radiology.") + c.table;
        // All counters get the same 523, so only the letter and the session field can tell the
        // forms apart: CTSCAN gives C523S, and its table then holds 524.
        conn().execute(QStringLiteral("UPDATE %1 SET %2 = 523").arg(table, c.column));
        // The section's own suffix does not count for the seven forms.
        useSection("XR", c.form, "Q");
        const QString expected = QStringLiteral("C523") + c.letter;
        EXPECT_EQ(GetNextChargeSlipNum(), expected);
        EXPECT_EQ(s.LastChargeSlipNum, "523");
        EXPECT_EQ(s.*c.slot, expected);
        EXPECT_EQ(counter(QStringLiteral("SELECT %1 FROM %2").arg(c.column, table)), 524);
    }
    EXPECT_EQ(counter("SELECT ChargeSlipNum FROM radiology.tbRadiologyRevenues WHERE RevenueID = "
                      "'XR'"),
              40)
        << "the section row is not the counter of a form";
}

TEST_P(ChargeSlipTest, SectionRowCounter)
{
    Session &s = session();
    // A value set beforehand shows whether a take from the section row overwrites the X-ray field.
    s.ChargeSlipNumXray = QStringLiteral("C9X");
    struct Case {
        const char *why;
        bool setting14;
        const char *revenue, *form, *suffix, *number, *left;
    };
    // The order of the rows matters, as each pair shares a counter. DX goes from 77 to 78 to 79;
    // NL's NULL counts as 1 and leaves 2, from which the next row takes C2L and leaves 3. The
    // lower-case form is not one of the seven, so it counts in the section row.
    const Case cases[] = {
        {"a form of none of the seven", false, "DX", "DENTAL", "D", "C77D", "78"},
        {"a lower-case form", false, "DX", "xray", "D", "C78D", "79"},
        {"setting 14 with a NULL counter", true, "NL", "XRAY", "L", "C1L", "2"},
        {"setting 14 with a counter", true, "NL", "XRAY", "L", "C2L", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        s.RisChargeSlipCounter = c.setting14;
        useSection(c.revenue, c.form, c.suffix);
        EXPECT_EQ(GetNextChargeSlipNum(), c.number);
        // Drops the leading C and the one-letter suffix, so C77D is compared as 77. A longer
        // suffix in the table above would break this.
        EXPECT_EQ(s.LastChargeSlipNum, QString::fromLatin1(c.number).mid(1).chopped(1));
        EXPECT_EQ(conn()
                      .query("SELECT ChargeSlipNum FROM radiology.tbRadiologyRevenues WHERE "
                             "RevenueID = ?",
                             {c.revenue})
                      .text("ChargeSlipNum"),
                  c.left);
    }
    EXPECT_EQ(s.ChargeSlipNumXray, "C9X") << "the section row sets no per-section value";
    // Two rows used the form XRAY under setting 14, yet the X-ray table still holds its first
    // number.
    EXPECT_EQ(counter("SELECT CSlip FROM radiology.tbXROpd"), 1);
}

// A missing MRI row or section row gives an empty number, while a missing CT row or a NULL counter
// throws. None of them may change the session or the database.
TEST_P(ChargeSlipTest, MissingRowsAndNullCounters)
{
    Session &s = session();
    s.LastChargeSlipNum = QStringLiteral("17");
    conn().execute("DELETE FROM radiology.tbmriopd");
    conn().execute("DELETE FROM radiology.tbCTOpd");
    conn().execute("UPDATE radiology.tbULOpd SET CSlip = NULL");

    useSection("XR", "MRI", "N");
    EXPECT_EQ(GetNextChargeSlipNum(), "");
    useSection("ZZ", "DENTAL", "Z");
    EXPECT_EQ(GetNextChargeSlipNum(), "") << "a section without its row";
    s.RisChargeSlipCounter = true;
    EXPECT_EQ(GetNextChargeSlipNum(), "");
    // Without this the calls below would count in the section row and never reach the form tables.
    s.RisChargeSlipCounter = false;

    useSection("XR", "CTSCAN", "S");
    EXPECT_THROW(GetNextChargeSlipNum(), db::DbError);
    useSection("XR", "ULTRA", "U");
    EXPECT_THROW(GetNextChargeSlipNum(), db::DbError);
    useSection("NL", "DENTAL", "L");
    EXPECT_THROW(GetNextChargeSlipNum(), db::DbError) << "NULL counts as 1 only under setting 14";

    // Still the value set at the start: a failed take does not touch the last number.
    EXPECT_EQ(s.LastChargeSlipNum, "17");
    EXPECT_EQ(s.ChargeSlipNumUltra, "");
    EXPECT_TRUE(conn().query("SELECT CSlip FROM radiology.tbULOpd").field(0).isNull());
    EXPECT_TRUE(conn()
                    .query("SELECT ChargeSlipNum FROM radiology.tbRadiologyRevenues WHERE "
                           "RevenueID = 'NL'")
                    .field(0)
                    .isNull());
}

TEST_P(ChargeSlipTest, ClearingEmptiesTheSevenAndKeepsTheLast)
{
    Session &s = session();
    for (const char *form : {"CTSCAN", "XRAY", "ULTRA", "MRI", "MAMMO", "OBULTRA", "NUCLEAR"}) {
        useSection("XR", form, "X");
        GetNextChargeSlipNum();
    }
    // Makes sure there is something to clear; without it the loop below would also pass if no
    // number had ever been stored.
    ASSERT_EQ(s.ChargeSlipNumNuclear, "C1K");
    ClearChargeSlipNums();
    for (const QString *v :
         {&s.ChargeSlipNumCT, &s.ChargeSlipNumXray, &s.ChargeSlipNumUltra, &s.ChargeSlipNumMri,
          &s.ChargeSlipNumMammo, &s.ChargeSlipNumObUltra, &s.ChargeSlipNumNuclear})
        EXPECT_EQ(*v, "");
    EXPECT_EQ(s.LastChargeSlipNum, "1");
}

// Two workstations taking numbers at the same time never get the same one.
TEST_P(ChargeSlipTest, TwoWorkstationsNeverShareANumber)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "SQLite serves one workstation at a time";
    constexpr int kEach = 1000;
    // Each thread writes only to its own index, and the test reads both after the joins, so no
    // lock is needed.
    std::vector<qint64> taken[2];
    std::string failure[2];
    auto workstation = [&](int i) {
        try {
            // Each thread opens its own connection: a connection belongs to its thread.
            std::unique_ptr<db::Connection> c = openAnother();
            for (int n = 0; n < kEach; ++n)
                taken[i].push_back(
                    db::takeChargeSlip(*c, db::ChargeSlipCounter::Xray).value_or(-1));
        } catch (const std::exception &e) {
            // An exception that left the thread's function would end the whole test program, so
            // its text is kept and checked after the join.
            failure[i] = e.what();
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    ASSERT_EQ(failure[0], "");
    ASSERT_EQ(failure[1], "");
    // The set drops duplicates, so its size is 2000 only if every number was different. A take
    // that gave no number adds -1, which has its own check.
    QSet<qint64> all;
    for (const auto &list : taken)
        for (qint64 v : list)
            all.insert(v);
    EXPECT_EQ(all.size(), 2 * kEach);
    EXPECT_FALSE(all.contains(-1));
    // The counter started at 1 and 2000 numbers were taken, so 2001 also shows that none was
    // skipped.
    EXPECT_EQ(counter("SELECT CSlip FROM radiology.tbXROpd"), 2 * kEach + 1);
}

RIS_DB_TEST_SUITE(ChargeSlipTest);

} // namespace
} // namespace ris::test
