// What a PostgreSQL server writes to its log of a failed statement: the driver sends each
// statement with its values in the text, so the client keeps the statement out of the log on
// its own session where the account may, and changes nothing where it may not.
#include "database/connection.h"
#include "database/dberror.h"
#include "tests/support/dbtest.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace ris {
namespace {

class ServerLogTest : public test::DbTest {
protected:
    QString setting(db::Connection &c, const char *name)
    {
        return c.query(QStringLiteral("SHOW ") + QLatin1String(name)).field(0).text();
    }
};

TEST_P(ServerLogTest, AFailedStatementIsLoggedWithoutItsTextWhereTheAccountMaySaySo)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "SQLite keeps no server log";
    // The test server's account is a superuser, which may set both for its session.
    EXPECT_EQ(setting(conn(), "log_min_error_statement"), "panic");
    EXPECT_EQ(setting(conn(), "log_error_verbosity"), "terse");

    // An account without that privilege keeps the server's own settings and connects as before.
    const QString role =
        QStringLiteral("ris_plain_") + QString::number(QCoreApplication::applicationPid());
    conn().execute(QStringLiteral("DROP ROLE IF EXISTS ") + role);
    conn().execute(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN"));
    {
        db::ConnectionSettings plain = settings();
        plain.user = role;
        auto c = db::Connection::open(plain, false);
        EXPECT_EQ(setting(*c, "log_min_error_statement"), "error");
        EXPECT_EQ(setting(*c, "log_error_verbosity"), "default");
        EXPECT_THROW(c->query(QStringLiteral("SELECT * FROM no_such_table WHERE x = ?"),
                              {QStringLiteral("SANTOS")}),
                     db::DbError);
    }
    // The server lets the hospital grant the two to the client's account.
    conn().execute(QStringLiteral("GRANT SET ON PARAMETER log_min_error_statement, "
                                  "log_error_verbosity TO ") +
                   role);
    {
        db::ConnectionSettings plain = settings();
        plain.user = role;
        auto c = db::Connection::open(plain, false);
        EXPECT_EQ(setting(*c, "log_min_error_statement"), "panic");
        EXPECT_EQ(setting(*c, "log_error_verbosity"), "terse");
    }
    conn().execute(QStringLiteral("REVOKE SET ON PARAMETER log_min_error_statement, "
                                  "log_error_verbosity FROM ") +
                   role);
    conn().execute(QStringLiteral("DROP ROLE ") + role);
}

RIS_DB_TEST_SUITE(ServerLogTest);

} // namespace
} // namespace ris
