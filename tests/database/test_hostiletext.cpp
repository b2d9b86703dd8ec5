/*
 * Puts awkward texts, case-blind searches, failing statements and dropped connections to the
 * database layer and checks what comes back. Rows go in through the patient builder and are read
 * back with plain queries, so the tests compare what is stored and not only what a call reports.
 * Refusals and failures arrive as DbError, whose kind, field and messages are checked in the catch
 * blocks. Some tests expect absolute row counts or names, so they need a patient table that starts
 * empty. The placeholder test works on statement texts alone, and the last one follows field names
 * into a grid's headings.
 */
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/statementtext.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

namespace ris {
namespace {

using test::DbTest;

class HostileTextTest : public DbTest {
protected:
    int patients()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM patient_data.tbMaster"))
            .field(QStringLiteral("n"))
            .toInt();
    }
    void addPatient(const QString &hosp, const QString &last)
    {
        test::addPatient(conn(), hosp, last, QStringLiteral("ANA"));
    }
    // Runs the dialect's case-blind condition with the pattern as a bound value. The fixed order
    // lets callers compare whole lists.
    QStringList lastNamesLike(const QString &pattern)
    {
        db::RecordSet rs =
            conn().query(QStringLiteral("SELECT LastName FROM patient_data.tbMaster WHERE ") +
                             conn().dialect().likeAnyCaseSql(QStringLiteral("LastName")) +
                             QStringLiteral(" ORDER BY LastName"),
                         {pattern});
        QStringList names;
        for (; !rs.eof(); rs.moveNext())
            names << rs.text(QStringLiteral("LastName"));
        return names;
    }
};

// Every hostile text is either kept exactly as typed or refused before anything is written,
// with a plain sentence naming the column, the same way on both engines.
TEST_P(HostileTextTest, EachTextIsKeptAsTypedOrRefusedAloneAndAlike)
{
    struct Case {
        const char *name;
        QString text;
        bool refused;
        // Read only for refused texts; in the kept cases it is just a filler.
        db::Failure kind;
    };
    // The NUL stands in the middle, so a text cut short at it would be stored as AB instead of
    // being refused.
    const QString nul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
    // The last name column takes 60 characters: 60 are kept whole and 61 are refused, which pins
    // the limit from both sides.
    const Case cases[] = {
        {"quotes", QStringLiteral("O'BRIEN \"JR\" `X` ; --"), false, db::Failure::Statement},
        {"accented capitals", QStringLiteral("NUÑEZ ÁVILA ÇÖ"), false, db::Failure::Statement},
        {"as long as the column", QString(60, QLatin1Char('L')), false, db::Failure::Statement},
        {"NUL", nul, true, db::Failure::NulCharacter},
        {"100,000 characters", QString(100000, QLatin1Char('X')), true, db::Failure::TooLong},
        {"one past the column", QString(61, QLatin1Char('L')), true, db::Failure::TooLong},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString hosp = QStringLiteral("H%1").arg(++n);
        // Taken before anything is written for this case. Both refused rounds clean up after
        // themselves, so the same count must be found at the end.
        const int before = patients();
        if (!c.refused) {
            ASSERT_NO_THROW(addPatient(hosp, c.text));
            db::RecordSet rs = conn().query(
                QStringLiteral("SELECT LastName FROM patient_data.tbMaster WHERE HospNum = ?"),
                {hosp});
            EXPECT_EQ(rs.text(QStringLiteral("LastName")), c.text);
            continue;
        }
        // A refused text is tried by insert and by update, since the column has to be named from
        // either form of statement.
        for (const bool update : {false, true}) {
            try {
                if (update) {
                    // The update needs a row to change, and SANTOS must still be in it after the
                    // refusal.
                    addPatient(hosp, QStringLiteral("SANTOS"));
                    conn().execute(QStringLiteral("UPDATE patient_data.tbMaster SET LastName = ? "
                                                  "WHERE HospNum = ?"),
                                   {c.text, hosp});
                } else {
                    // The exception leaves this block before the commit, so the transaction ends
                    // without keeping the insert.
                    db::Transaction t(conn());
                    addPatient(hosp, c.text);
                    t.commit();
                }
                // Records the failure without leaving the test, so that the checks and the delete
                // below still run.
                ADD_FAILURE() << "stored";
            } catch (const db::DbError &e) {
                EXPECT_EQ(e.kind(), c.kind);
                EXPECT_EQ(e.field().toLower(), QStringLiteral("lastname"));
                EXPECT_TRUE(e.plainText().contains(e.field())) << e.plainText().toStdString();
                // Neither the typed text nor a piece of it comes back in what a box shows.
                EXPECT_FALSE(e.description().contains(QLatin1String("XXXXXXXX")));
                // AB is the part of the NUL text before the NUL; the run of X above belongs to the
                // 100,000 character text.
                EXPECT_FALSE(e.description().contains(QLatin1String("AB")));
            }
            db::RecordSet rs = conn().query(
                QStringLiteral("SELECT LastName FROM patient_data.tbMaster WHERE HospNum = ?"),
                {hosp});
            // After a refused update the old name must be there, and after a refused insert no row
            // at all. A row left by the insert gives "?", which never equals the expected empty
            // text.
            EXPECT_EQ(update     ? rs.text(QStringLiteral("LastName"))
                      : rs.eof() ? QString()
                                 : "?",
                      update ? QStringLiteral("SANTOS") : QString());
            // Removes the SANTOS row of the update round; after the insert round there is nothing
            // to delete.
            conn().execute(QStringLiteral("DELETE FROM patient_data.tbMaster WHERE HospNum = ?"),
                           {hosp});
        }
        EXPECT_EQ(patients(), before);
        // The connection goes on after a refusal.
        EXPECT_NO_THROW(conn().query(QStringLiteral("SELECT 1 AS one")));
    }
}

TEST_P(HostileTextTest, SearchesFoldAccentedLettersAsTheServerDoes)
{
    addPatient(QStringLiteral("H1"), QStringLiteral("NUÑEZ"));
    addPatient(QStringLiteral("H2"), QStringLiteral("NUNEZ"));
    addPatient(QStringLiteral("H3"), QStringLiteral("ÉCIJA"));
    // Ñ matches ñ but not N: case is folded, the accent is not. NUNEZ is therefore missing here
    // and turns up only with the one-letter wildcard below.
    EXPECT_EQ(lastNamesLike(QStringLiteral("nuñ%")), QStringList{QStringLiteral("NUÑEZ")});
    EXPECT_EQ(lastNamesLike(QStringLiteral("NUÑ%")), QStringList{QStringLiteral("NUÑEZ")});
    EXPECT_EQ(lastNamesLike(QStringLiteral("éc%")), QStringList{QStringLiteral("ÉCIJA")});
    EXPECT_EQ(lastNamesLike(QStringLiteral("nu_ez")),
              (QStringList{QStringLiteral("NUNEZ"), QStringLiteral("NUÑEZ")}));
    // An escaped wildcard is the character itself.
    EXPECT_TRUE(lastNamesLike(QStringLiteral("NU\\%%")).isEmpty());
    // The engine itself does the folding here, and it has to reach letters beyond ASCII in both
    // directions.
    db::RecordSet rs = conn().query(QStringLiteral("SELECT UPPER(?) AS u, LOWER(?) AS l"),
                                    {QStringLiteral("nuñez ç"), QStringLiteral("NUÑEZ Ç")});
    EXPECT_EQ(rs.text(QStringLiteral("u")), QStringLiteral("NUÑEZ Ç"));
    EXPECT_EQ(rs.text(QStringLiteral("l")), QStringLiteral("nuñez ç"));
    // A search as long as anything a user can paste is a search, not an engine error.
    EXPECT_TRUE(lastNamesLike(QString(100000, QLatin1Char('N')) + QLatin1Char('%')).isEmpty());
}

// A pattern's fixed beginning narrows the search through the case-blind index on SQLite; the
// names found are the plain condition's, whatever the case, the escapes, the wildcards and the
// letters beyond ASCII of the pattern.
TEST_P(HostileTextTest, ABeginningReachesTheIndexAndFindsWhatThePatternFinds)
{
    // The odd characters are neighbours of the letters in code order: [ comes just after Z, ` just
    // before a and { just after z. A range with a wrong end, or one folded to the wrong case,
    // would lose or gain these names.
    for (const char *name : {"SANTOS", "santos1", "SANTIAGO", "O`BRIEN", "OA", "O[X", "NUÑEZ",
                             "NUNEZ", "ZZ", "Z{", "AB%C", "AB_D", "ABXD", "~TILDE"})
        addPatient(QString::fromUtf8(name), QString::fromUtf8(name));
    // Runs one pattern in two ways. With ranged set it takes the statement and binds that the
    // dialect built for this very pattern; otherwise it takes the plain condition with the pattern
    // as its single bind, which is the yardstick.
    auto found = [&](const QString &pattern, bool escaped, bool ranged) {
        const db::Dialect &d = conn().dialect();
        const db::Dialect::Condition c =
            d.likeAnyCase(QStringLiteral("LastName"), pattern, escaped);
        const QString sql = ranged ? c.sql
                                   : (escaped ? d.likeAnyCaseSql(QStringLiteral("LastName"))
                                              : d.likeTypedPatternSql(QStringLiteral("LastName")));
        db::RecordSet rs =
            conn().query(QStringLiteral("SELECT LastName FROM patient_data.tbMaster WHERE ") + sql +
                             QStringLiteral(" ORDER BY LastName"),
                         ranged ? c.binds : QVariantList{pattern});
        QStringList names;
        for (; !rs.eof(); rs.moveNext())
            names << rs.text(QStringLiteral("LastName"));
        return names;
    };
    // The counts tell escapes from wildcards: "ab\_%" finds only AB_D, while "ab_d%" finds AB_D
    // and ABXD. The empty pattern finds nothing, as no patient has an empty name.
    const struct {
        const char *pattern;
        bool escaped;
        int count;
    } cases[] = {{"san%", true, 3},  {"SANTOS%", true, 2}, {"o`%", true, 1},    {"o%", true, 3},
                 {"z%", true, 2},    {"ZZ", true, 1},      {"ab\\%%", true, 1}, {"ab\\_%", true, 1},
                 {"ab_d%", true, 2}, {"nuñ%", true, 1},    {"nu%", true, 2},    {"~%", true, 1},
                 {"%ez", true, 2},   {"s%", false, 3},     {"ab%", false, 3},   {"", true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        const QString pattern = QString::fromUtf8(c.pattern);
        const QStringList ranged = found(pattern, c.escaped, true);
        // Agreement alone could hide a fault common to both ways, so the number of names is
        // checked as well.
        EXPECT_EQ(ranged, found(pattern, c.escaped, false));
        EXPECT_EQ(ranged.size(), c.count) << ranged.join(QLatin1Char(' ')).toStdString();
    }
    // Equal results do not show how they were reached, so on SQLite the query plan is read and one
    // of its steps must mention an index.
    if (engine() == db::Engine::Sqlite) {
        const db::Dialect::Condition c =
            conn().dialect().likeAnyCase(QStringLiteral("LastName"), QStringLiteral("san%"), true);
        db::RecordSet plan = conn().query(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT LastName FROM patient_data.tbMaster WHERE ") +
                c.sql,
            c.binds);
        QString steps;
        for (; !plan.eof(); plan.moveNext())
            steps += plan.text(QStringLiteral("detail")) + QLatin1Char('\n');
        EXPECT_TRUE(steps.contains(QStringLiteral("INDEX"))) << steps.toStdString();
    }
}

TEST_P(HostileTextTest, EngineMessagesNeverCarryTheBoundValues)
{
    // The statements run in turn until one fails, and the catch block judges whichever message
    // that engine gives.
    try {
        // The server quotes a value it cannot read as a number back in its message.
        conn().query(QStringLiteral("SELECT COUNT(*) AS n FROM patient_data.tbMaster WHERE "
                                    "CAST(? AS INTEGER) = 1 AND HospNum = ?"),
                     {QStringLiteral("SECRET-VALUE-1"), QStringLiteral("SECRET-VALUE-2")});
        // SQLite casts such a text to 0 instead of failing, so there the test goes on to these
        // inserts, and the second use of H1 has to raise the error.
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) "
                                      "VALUES (?, ?)"),
                       {QStringLiteral("H1"), QStringLiteral("SECRET-VALUE-3")});
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) "
                                      "VALUES (?, ?)"),
                       {QStringLiteral("H1"), QStringLiteral("SECRET-VALUE-4")});
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_FALSE(e.description().contains(QLatin1String("SECRET"))) << e.what();
        // The engine's message must still be there: hiding the values may not be done by dropping
        // it.
        EXPECT_FALSE(e.engineMessage().isEmpty());
    }
}

// Placeholders count from 0. The column is found through functions around the question mark, even
// where a further argument follows as in COALESCE, and an index past the last placeholder gives an
// empty name.
TEST(StatementText, NamesTheColumnOfAValue)
{
    const QString insert = QStringLiteral(
        "INSERT INTO patient_data.tbMaster (HospNum, LastName, BirthDate) VALUES (?, UPPER(?), "
        "COALESCE(?, '2000-01-01'))");
    EXPECT_EQ(db::columnOfPlaceholder(insert, 0), QStringLiteral("HospNum"));
    EXPECT_EQ(db::columnOfPlaceholder(insert, 1), QStringLiteral("LastName"));
    EXPECT_EQ(db::columnOfPlaceholder(insert, 2), QStringLiteral("BirthDate"));
    EXPECT_EQ(db::columnOfPlaceholder(insert, 3), QString());
    const QString update = QStringLiteral(
        "UPDATE t SET Remarks = ?, Name = 'a?b' WHERE UPPER(x.HospNum) LIKE UPPER(?)");
    EXPECT_EQ(db::columnOfPlaceholder(update, 0), QStringLiteral("Remarks"));
    // The question mark inside the quoted 'a?b' is no placeholder, so index 1 is the one in the
    // LIKE, and the table prefix is left off the name.
    EXPECT_EQ(db::columnOfPlaceholder(update, 1), QStringLiteral("HospNum"));
    // A placeholder in a plain expression belongs to no column.
    EXPECT_EQ(db::columnOfPlaceholder(QStringLiteral("SELECT ? + 1"), 0), QString());
}

class ReconnectTest : public DbTest {};

// The driver's handle going away (the server restarted, the network dropped) is found at the
// next statement, which connects again instead of failing for the rest of the session.
TEST_P(ReconnectTest, TheNextActionReconnectsAfterTheHandleWentAwayButNotInsideATransaction)
{
    test::addPatient(conn(), "H1", "SANTOS", QString());
    // Kept to show that reconnecting happens inside the same Connection object, so references to
    // it stay valid.
    db::Connection *before = &conn();
    conn().database().close();
    // The connection still counts as open although the driver's handle is closed; the loss is
    // dealt with only when a statement runs.
    EXPECT_TRUE(conn().isOpen());
    db::RecordSet rs =
        conn().query(QStringLiteral("SELECT COUNT(*) AS n FROM patient_data.tbMaster"));
    EXPECT_EQ(rs.field(QStringLiteral("n")).toInt(), 1);
    EXPECT_EQ(&conn(), before);
    EXPECT_FALSE(conn().connectionLost());

    // Cut off inside a save: the save fails as lost, nothing of it stays, and it is not run again.
    try {
        db::Transaction t(conn());
        test::addPatient(conn(), "H2", "REYES", QString());
        // The loss falls between two inserts. If the second one reconnected as a lone query does,
        // H3 would be stored without H2, half a save.
        conn().database().close();
        test::addPatient(conn(), "H3", "CRUZ", QString());
        t.commit();
        FAIL() << "saved";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.connectionLost());
        EXPECT_TRUE(e.plainText().contains(conn().settings().displayName()));
    }
    // Outside the transaction a statement may reconnect again. The count of 1 is H1 alone: neither
    // H2 nor H3 stayed.
    rs = conn().query(QStringLiteral("SELECT COUNT(*) AS n FROM patient_data.tbMaster"));
    EXPECT_EQ(rs.field(QStringLiteral("n")).toInt(), 1);
    // The connection-local objects are there again (the cross-database views of SQLite).
    EXPECT_NO_THROW(conn().query(QStringLiteral("SELECT COUNT(*) AS n FROM ") +
                                 db::radiologyRequestsView(conn().engine())));
}

RIS_DB_TEST_SUITE(HostileTextTest);
RIS_DB_TEST_SUITE(ReconnectTest);

} // namespace
} // namespace ris

namespace ris {
namespace {

class FieldNamesTest : public test::DbTest {};

// A bound grid takes its headings from the field names, so they read as the statement writes
// them on both engines, although PostgreSQL folds unquoted names to lower case.
TEST_P(FieldNamesTest, FieldsAndBoundGridHeadingsAreSpelledAsTheStatementWritesThem)
{
    test::addPatient(conn(), "H1", "SANTOS", QString());
    // The fields mix the ways a name can arise: a plain alias, a quoted one, an alias of an
    // aggregate, an expression without a name and a column with a table prefix, which is named
    // HospNum without its prefix.
    db::RecordSet rs = conn().query(QStringLiteral(
        "SELECT DISTINCT m.LastName AS Name, HospNum AS \"Code\", COUNT(*) AS TotalCount, "
        "UPPER(m.FirstName), m.HospNum FROM patient_data.tbMaster m GROUP BY m.LastName, "
        "m.HospNum, m.FirstName"));
    ASSERT_EQ(rs.fieldCount(), 5);
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("Name"));
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("Code"));
    EXPECT_EQ(rs.fieldName(2), QStringLiteral("TotalCount"));
    EXPECT_EQ(rs.fieldName(4), QStringLiteral("HospNum"));
    // Spelling is kept for show only; looking a field up ignores case.
    EXPECT_EQ(rs.text(QStringLiteral("NAME")), QStringLiteral("SANTOS"));
    FlexGrid grid;
    // Without fixed columns the first field lands in grid column 0; row 0 holds the headings.
    grid.setFixedCols(0);
    grid.bind(rs);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Code"));
}

RIS_DB_TEST_SUITE(FieldNamesTest);

} // namespace
} // namespace ris
