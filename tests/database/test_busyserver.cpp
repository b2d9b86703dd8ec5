// A server that is busy is told apart from one that is gone: a row another workstation holds
// fails within the lock time-out, with the busy sentence first and nothing written; a statement
// the server does not finish in time says so; a wait longer than half a second shows the busy
// pointer, and the pointer comes back however the wait ended.
#include "core/busycursor.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/slowstatement.h"
#include "tests/support/dbtest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace ris {
namespace {

class BusyServerTest : public test::DbTest {
protected:
    void arrange() override
    {
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) "
                                      "VALUES ('H1', 'SANTOS')"));
    }
    // This workstation, waiting one second for a held row or file.
    std::unique_ptr<db::Connection> openWaitingOneSecond()
    {
        db::ConnectionSettings s = settings();
        s.lockTimeoutSeconds = 1;
        return db::Connection::open(s);
    }
    static int count(db::Connection &c, const char *sql)
    {
        return c.query(QString::fromLatin1(sql)).field(0).toInt();
    }
    // A save of two rows: a new patient, then the patient another workstation is saving.
    static void save(db::Connection &c)
    {
        db::Transaction t(c);
        c.execute(QStringLiteral("INSERT INTO patient_data.tbMaster (HospNum, LastName) VALUES "
                                 "('H2', 'REYES')"));
        c.execute(QStringLiteral("UPDATE patient_data.tbMaster SET LastName = ? WHERE HospNum = "
                                 "'H1'"),
                  {QStringLiteral("SANTOS-CRUZ")});
        t.commit();
    }
};

TEST_P(BusyServerTest, ARowAnotherWorkstationHoldsFailsWithinTheLockTimeoutAndWritesNothing)
{
    auto other = openAnother();
    other->begin();
    other->execute(QStringLiteral("UPDATE patient_data.tbMaster SET LastName = 'SANTOS' WHERE "
                                  "HospNum = 'H1'"));
    auto c = openWaitingOneSecond();
    EXPECT_EQ(c->lockTimeoutSeconds(), 1);
    const int shown = BusyCursorShownCount();
    QElapsedTimer clock;
    clock.start();
    try {
        save(*c);
        ADD_FAILURE() << "saved while another workstation held the row";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::Failure::Busy) << e.what();
        EXPECT_FALSE(e.connectionLost());
        MsgBoxScript::clear();
        ShowSaveFailure(e, QStringLiteral("request"));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_TRUE(MsgBoxScript::shown().first().text.startsWith(QStringLiteral(
            "Another workstation is saving the same record. Nothing was saved; try again in a "
            "moment.")))
            << MsgBoxScript::shown().first().text.toStdString();
    }
    EXPECT_LT(clock.elapsed(), 4000);
    // The wait showed the busy pointer, and it is back to normal.
    EXPECT_EQ(BusyCursorShownCount(), shown + 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    other->rollback();
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM patient_data.tbMaster WHERE HospNum = 'H2'"), 0);
    EXPECT_EQ(c->transactionDepth(), 0);
    // Once the other workstation is done, the same save goes through on the same connection.
    save(*c);
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM patient_data.tbMaster WHERE LastName = "
                        "'SANTOS-CRUZ'"),
              1);
    // A quick statement shows no busy pointer.
    EXPECT_EQ(BusyCursorShownCount(), shown + 1);
}

TEST_P(BusyServerTest, TheLockTimeoutIsTheInstallationsSettingAndAFewSecondsWithout)
{
    QTemporaryDir settingsDir;
    const QByteArray saved = qgetenv("RIS_SETTINGS_DIR");
    qputenv("RIS_SETTINGS_DIR", settingsDir.path().toUtf8());
    EXPECT_EQ(db::ConnectionSettings::configuredLockTimeout(), 5);
    {
        QFile ini(settingsDir.filePath(QStringLiteral("RIS.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\nLockTimeout=3\n");
    }
    EXPECT_EQ(db::ConnectionSettings::configuredLockTimeout(), 3);
    EXPECT_EQ(openAnother()->lockTimeoutSeconds(), 3);
    if (engine() == db::Engine::Postgres) {
        EXPECT_EQ(openAnother()->query(QStringLiteral("SHOW lock_timeout")).field(0).text(), "3s");
    }
    {
        QFile ini(settingsDir.filePath(QStringLiteral("RIS.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\nLockTimeout=forever\n");
    }
    EXPECT_EQ(db::ConnectionSettings::configuredLockTimeout(), 5);
    if (saved.isNull())
        qunsetenv("RIS_SETTINGS_DIR");
    else
        qputenv("RIS_SETTINGS_DIR", saved);
}

TEST_P(BusyServerTest, AStatementTheServerDoesNotFinishInTimeSaysSo)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "SQLite runs in the client and has no command time-out";
    auto c = openWaitingOneSecond();
    c->setCommandTimeout(1);
    const int shown = BusyCursorShownCount();
    QElapsedTimer clock;
    clock.start();
    try {
        c->query(QStringLiteral("SELECT pg_sleep(5)"));
        ADD_FAILURE() << "the statement was not cut off";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::Failure::TimedOut) << e.what();
        MsgBoxScript::clear();
        ShowReadFailure(e, QStringLiteral("work list"));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_TRUE(MsgBoxScript::shown().first().text.startsWith(
            QStringLiteral("The database server did not answer in time.")));
    }
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(BusyCursorShownCount(), shown + 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The connection is still good for the next action.
    EXPECT_EQ(count(*c, "SELECT COUNT(*) FROM patient_data.tbMaster"), 1);
}

RIS_DB_TEST_SUITE(BusyServerTest);

// A save runs many short statements one after another: none of them is a wait, however long
// they take together; a statement that itself runs past the delay is reported once, and its end
// once.
TEST(SlowStatementWatchTest, OnlyAStatementThatItselfRunsLongIsReportedOnce)
{
    std::atomic<int> waiting{0};
    std::atomic<int> done{0};
    db::setSlowStatementHooks({[&] { ++waiting; }, [&] { ++done; }});
    db::setSlowStatementDelay(150);
    const auto statement = [](int ms) {
        const db::SlowStatementWatch watch;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    for (int i = 0; i < 40; ++i)
        statement(10);
    EXPECT_EQ(waiting.load(), 0) << "40 short statements in 400 ms";
    statement(400);
    EXPECT_EQ(waiting.load(), 1);
    EXPECT_EQ(done.load(), 1);
    {
        // A statement inside another's watch is covered by the outer one.
        const db::SlowStatementWatch outer;
        statement(400);
    }
    EXPECT_EQ(waiting.load(), 2);
    EXPECT_EQ(done.load(), 2);
    statement(10);
    EXPECT_EQ(waiting.load(), 2);
    db::setSlowStatementDelay(500);
    InstallBusyCursorWatch();
}

} // namespace
} // namespace ris
