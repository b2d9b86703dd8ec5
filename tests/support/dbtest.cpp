#include "tests/support/dbtest.h"

#include "core/filedialog.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "database/dberror.h"
#include "database/migrations.h"
#include "database/passwordhash.h"
#include "tests/support/builders.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace ris::test {

namespace {

// Running every migration for each test costs more than most tests do, so each test starts from
// a copy of one migrated database. ./ris.sh test names a folder in RIS_TEST_TEMPLATES for
// the whole run: ctest runs each test in a process of its own, and the copies are then shared
// by all of them (the folder and the private server go at the end of the run). Without it a
// template lives as long as its test program.
QString sharedTemplateFolder()
{
    return qEnvironmentVariable("RIS_TEST_TEMPLATES");
}

// Names the migrated state: the schema files as the engine runs them. A template made from
// other files is never taken for this one.
QString templateKey(db::Engine engine)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const db::Dialect dialect(engine);
    for (const QString &schema : db::hospitalSchemas()) {
        for (const db::MigrationFile &f : db::Migrations::files(schema)) {
            QFile file(f.path);
            if (!file.open(QIODevice::ReadOnly))
                throw db::DbError(QStringLiteral("cannot read ") + f.path);
            hash.addData(QString(schema + QLatin1Char('/') + f.fileName).toUtf8());
            hash.addData(dialect.ddl(QString::fromUtf8(file.readAll())).toUtf8());
        }
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

struct Templates : ::testing::Environment {
    std::unique_ptr<QTemporaryDir> ownFolder;
    QString sqliteFolder;
    QString postgresName;
    QString postgresStrategy;
    db::ConnectionSettings postgresAdmin;
    bool ownPostgres = false;

    QString folder()
    {
        const QString shared = sharedTemplateFolder();
        if (!shared.isEmpty())
            return shared;
        if (!ownFolder)
            ownFolder = std::make_unique<QTemporaryDir>();
        return ownFolder->path();
    }

    // A migrated data folder; built once, under a lock so parallel test programs wait for the
    // first instead of each building their own.
    QString sqlite()
    {
        if (!sqliteFolder.isEmpty())
            return sqliteFolder;
        const QString target =
            folder() + QStringLiteral("/sqlite-") + templateKey(db::Engine::Sqlite);
        QLockFile lock(target + QStringLiteral(".lock"));
        if (!lock.lock())
            throw db::DbError(QStringLiteral("cannot lock ") + target);
        if (!QFileInfo::exists(target + QStringLiteral("/ris.sqlite"))) {
            // Built aside and renamed, so a program that dies half-way leaves no half template.
            QTemporaryDir building(target + QStringLiteral(".building-XXXXXX"));
            db::ConnectionSettings s;
            s.engine = db::Engine::Sqlite;
            s.folder = building.path();
            s.createIfMissing = true;
            db::Connection::open(s);
            if (!QDir().rename(building.path(), target))
                throw db::DbError(QStringLiteral("cannot move the template to ") + target);
            building.setAutoRemove(false);
        }
        sqliteFolder = target;
        return sqliteFolder;
    }

    // A migrated template database on the server; built once, under an advisory lock.
    QString postgres(const db::ConnectionSettings &admin)
    {
        if (!postgresName.isEmpty())
            return postgresName;
        const bool shared = !sharedTemplateFolder().isEmpty();
        QString name = QStringLiteral("ris_tpl_") + templateKey(db::Engine::Postgres);
        if (!shared)
            name += QStringLiteral("_%1").arg(QCoreApplication::applicationPid());
        auto a = db::Connection::open(admin, false);
        // Copying the files (and a checkpoint) is several times quicker for a small database
        // than the default of copying it through the write-ahead log; PostgreSQL 15 has the
        // choice.
        if (a->query(QStringLiteral("SHOW server_version_num")).field(0).toInt() >= 150000)
            postgresStrategy = QStringLiteral(" STRATEGY FILE_COPY");
        // Per name: test programs on their own templates need not wait for each other.
        a->query(QStringLiteral("SELECT pg_advisory_lock(hashtext(?))"), {name});
        db::RecordSet rs = a->query(
            QStringLiteral("SELECT datistemplate FROM pg_database WHERE datname = ?"), {name});
        // Marked a template only once complete; an unmarked one is what a crash left.
        if (rs.eof() || !rs.field(0).toBool()) {
            if (!rs.eof())
                a->execute(QStringLiteral("DROP DATABASE ") + name +
                           QStringLiteral(" WITH (FORCE)"));
            a->execute(QStringLiteral("CREATE DATABASE ") + name);
            db::ConnectionSettings s = admin;
            s.database = name;
            db::Connection::open(s);
            a->execute(QStringLiteral("ALTER DATABASE ") + name +
                       QStringLiteral(" WITH IS_TEMPLATE true"));
        }
        a->query(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"), {name});
        postgresName = name;
        postgresAdmin = admin;
        ownPostgres = !shared;
        return postgresName;
    }

    // After the last test, while the application object still stands.
    void TearDown() override
    {
        if (ownPostgres) {
            try {
                auto a = db::Connection::open(postgresAdmin, false);
                a->execute(QStringLiteral("ALTER DATABASE ") + postgresName +
                           QStringLiteral(" WITH IS_TEMPLATE false"));
                a->execute(QStringLiteral("DROP DATABASE ") + postgresName +
                           QStringLiteral(" WITH (FORCE)"));
            } catch (const std::exception &e) {
                ADD_FAILURE() << "could not drop " << postgresName.toStdString() << ": "
                              << e.what();
            }
        }
        ownPostgres = false;
        postgresName.clear();
        sqliteFolder.clear();
        ownFolder.reset();
    }
};

Templates *const templates =
    static_cast<Templates *>(::testing::AddGlobalTestEnvironment(new Templates));

} // namespace

std::string engineName(const ::testing::TestParamInfo<db::Engine> &info)
{
    return info.param == db::Engine::Sqlite ? "sqlite" : "postgresql";
}

void DbTest::SetUp()
{
    openDatabase();
    if (ready())
        arrange();
}

void DbTest::openDatabase()
{
    session().reset();
    MsgBoxScript::start();
    FileDialogScript::start();
    if (engine() == db::Engine::Sqlite) {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        const QDir source(templates->sqlite());
        for (const QString &file : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(file), m_folder->filePath(file)))
                << file.toStdString();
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
        const QString source = templates->postgres(m_admin);
        auto admin = db::Connection::open(m_admin, false);
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase);
        admin->execute(QStringLiteral("CREATE DATABASE ") + m_pgDatabase +
                       QStringLiteral(" TEMPLATE ") + source + templates->postgresStrategy);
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
    FileDialogScript::stop();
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

void DbTest::logInClerk()
{
    addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
    logInAs(QStringLiteral("CLERK"));
}

void DbTest::logInAs(const QString &code, const QString &password)
{
    ASSERT_EQ(session().CurrentUser->logIn(code, password), UserComponent::LogInResult::Connected)
        << code.toStdString();
}

void DbTest::recordClerkLogIn()
{
    addLogIn(conn(), 7, QStringLiteral("CLERK"), {{QStringLiteral("Remarks"), QString()}});
    Session &s = session();
    s.CurrentEmployeeID = QStringLiteral("CLERK");
    s.LogSequence = 7;
}

} // namespace ris::test
