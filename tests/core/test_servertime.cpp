/*
 * Checks that the date and time come from the database server, first with a clock pinned through
 * the dialect, then with the real one, and that a closed connection raises an error.
 */
#include "core/servertime.h"
#include "core/session.h"
#include "database/dberror.h"
#include "tests/support/dbtest.h"

namespace ris {
namespace {

class ServerTimeTest : public test::DbTest {};

TEST_P(ServerTimeTest, DateHasNoTimeAndDateTimeHasIt)
{
    const QDateTime pinned(QDate(2026, 12, 31), QTime(23, 59, 58));
    conn().dialect().setFixedServerTime(pinned);
    EXPECT_EQ(GetServerDate(), QDate(2026, 12, 31));
    EXPECT_EQ(GetServerDate().startOfDay().time(), QTime(0, 0));
    EXPECT_EQ(GetServerDateTime(), pinned);
    LoadServerDate();
    EXPECT_EQ(session().ServerDate, pinned);
}

TEST_P(ServerTimeTest, ComesFromTheServerClock)
{
    const QDateTime server = GetServerDateTime();
    // Two minutes of difference are allowed, since server and test machine may have separate
    // clocks.
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(server.time().msec(), 0);
}

TEST_P(ServerTimeTest, WithoutAConnectionTheCallerGetsTheError)
{
    session().CurrentUser->closeConnection();
    EXPECT_THROW(GetServerDateTime(), db::DbError);
}

RIS_DB_TEST_SUITE(ServerTimeTest);

} // namespace
} // namespace ris
