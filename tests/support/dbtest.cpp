#include "tests/support/dbtest.h"

#include "core/forms.h"
#include "core/msgbox.h"
#include "database/passwordhash.h"

#include <QAtomicInt>
#include <QCoreApplication>

namespace ris::test {

std::string engineName(const ::testing::TestParamInfo<db::Engine> &info)
{
    return info.param == db::Engine::Sqlite ? "sqlite" : "postgresql";
}

void DbTest::SetUp()
{
    session().reset();
    MsgBoxScript::start();
    if (GetParam() == db::Engine::Sqlite) {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        m_settings.engine = db::Engine::Sqlite;
        m_settings.folder = m_folder->path();
        m_settings.createIfMissing = true;
    } else {
        const QString base = qEnvironmentVariable("RIS_TEST_POSTGRES");
        if (base.isEmpty()) {
            if (qEnvironmentVariable("RIS_TEST_REQUIRE_POSTGRES") == QLatin1String("1"))
                FAIL() << "RIS_TEST_POSTGRES is not set but PostgreSQL tests are required";
            GTEST_SKIP() << "no PostgreSQL test server (RIS_TEST_POSTGRES)";
        }
        m_admin = db::ConnectionSettings::parse(base);
        static QAtomicInt counter;
        m_pgDatabase = QStringLiteral("ris_t_%1_%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(counter.fetchAndAddRelaxed(1));
        auto admin = db::Connection::open(m_admin, false);
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase);
        admin->execute(QStringLiteral("CREATE DATABASE ") + m_pgDatabase);
        m_settings = m_admin;
        m_settings.database = m_pgDatabase;
    }
    auto user = createUserComponent();
    user->adoptConnection(db::Connection::open(m_settings));
    session().CurrentUser = std::move(user);
}

void DbTest::TearDown()
{
    // Windows kept on a shared instance would carry one test's state into the next.
    dropAllSharedInstances();
    session().reset();
    MsgBoxScript::stop();
    if (!m_pgDatabase.isEmpty()) {
        try {
            auto admin = db::Connection::open(m_admin, false);
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase +
                           QStringLiteral(" WITH (FORCE)"));
        } catch (const std::exception &e) {
            ADD_FAILURE() << "could not drop " << m_pgDatabase.toStdString() << ": " << e.what();
        }
    }
    m_folder.reset();
}

std::unique_ptr<db::Connection> DbTest::openAnother()
{
    return db::Connection::open(m_settings);
}

void DbTest::addUser(const QString &code, const QString &password, bool settingsRight,
                     const QString &letters, const QString &department)
{
    conn().execute(
        QStringLiteral("INSERT INTO password.tbPasswordMain (EmployeeID, LastName, "
                       "FirstName, Initial, OriginalDepartment, PasswordHash, "
                       "CanEditSettings, RightsLetters) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {code, QStringLiteral("LAST") + code, QStringLiteral("FIRST") + code, code.left(3),
         department, db::hashPassword(password, db::HashCost::Minimal),
         settingsRight ? QStringLiteral("1") : QStringLiteral("0"), letters});
}

} // namespace ris::test
