#include "database/connection.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/interpretations.h"
#include "database/migrations.h"
#include "database/procedures.h"
#include "tests/support/dbtest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace ris {
namespace {

using test::DbTest;

class ConnectionTest : public DbTest {
protected:
    void makeScratch()
    {
        conn().execute(QStringLiteral("CREATE TABLE radiology.tbScratch (ID INTEGER PRIMARY KEY, "
                                      "Name VARCHAR(40), Amount NUMERIC(12,2), Stamp {{TS}})")
                           .replace(QLatin1String("{{TS}}"),
                                    conn().dialect().ddl(QStringLiteral("{{TIMESTAMP}}"))));
    }
    int scratchRows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbScratch"))
            .field(QStringLiteral("n"))
            .toInt();
    }
    QString ledger() const
    {
        return engine() == db::Engine::Sqlite ? QStringLiteral("main.ris_migrations")
                                              : QStringLiteral("public.ris_migrations");
    }
    // A folder of schema files holding the program's own, so extra files can be put among them.
    QString copyOfSchemaFiles()
    {
        for (const QString &schema : db::hospitalSchemas()) {
            QDir().mkpath(m_schemaRoot.filePath(schema));
            for (const db::MigrationFile &f : db::Migrations::files(schema))
                QFile::copy(f.path, m_schemaRoot.filePath(schema + QLatin1Char('/') + f.fileName));
        }
        return m_schemaRoot.path();
    }
    void writeSchemaFile(const QString &relative, const QString &text)
    {
        QFile f(m_schemaRoot.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // The radiology file name `step` numbers past the program's last one: a change merged later.
    QString laterRadiologyFile(int step, const QString &name)
    {
        const int last = db::Migrations::files(QStringLiteral("radiology")).last().number;
        return QStringLiteral("%1_%2.sql").arg(last + step, 4, 10, QLatin1Char('0')).arg(name);
    }
    QStringList knownFiles(const QString &schema)
    {
        QStringList names;
        for (const db::MigrationFile &f : db::Migrations::files(schema))
            names << f.fileName;
        return names;
    }

private:
    QTemporaryDir m_schemaRoot;
};

TEST_P(ConnectionTest, FieldsReadByNameWithoutCaseAndNullReadsEmpty)
{
    makeScratch();
    conn().execute(
        QStringLiteral("INSERT INTO radiology.tbScratch (ID, Name, Amount) VALUES (?, ?, ?)"),
        {1, QStringLiteral("O'Brien"), 12.5});
    conn().execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID) VALUES (?)"), {2});
    db::RecordSet rs = conn().query(
        QStringLiteral("SELECT ID, Name, Amount, Stamp FROM radiology.tbScratch ORDER BY ID"));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text(QStringLiteral("NAME")), QStringLiteral("O'Brien"));
    EXPECT_EQ(rs.field(QStringLiteral("name")).text(), QStringLiteral("O'Brien"));
    EXPECT_DOUBLE_EQ(rs.field(QStringLiteral("amount")).toDouble(), 12.5);
    rs.moveNext();
    EXPECT_FALSE(rs.eof());
    EXPECT_TRUE(rs.field(QStringLiteral("Name")).isNull());
    EXPECT_EQ(rs.text(QStringLiteral("Name")), QString());
    EXPECT_EQ(rs.field(QStringLiteral("Amount")).toDouble(), 0.0);
    EXPECT_FALSE(rs.field(QStringLiteral("Stamp")).toBool());
    EXPECT_FALSE(rs.field(QStringLiteral("Stamp")).toDateTime().isValid());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.field(QStringLiteral("Name")), db::DbError);
}

TEST_P(ConnectionTest, BoundValuesCannotChangeTheStatement)
{
    makeScratch();
    const QString hostile = QStringLiteral("x'); DROP TABLE radiology.tbScratch; --");
    conn().execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID, Name) VALUES (?, ?)"),
                   {1, hostile});
    db::RecordSet rs = conn().query(
        QStringLiteral("SELECT Name FROM radiology.tbScratch WHERE Name = ?"), {hostile});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("Name")), hostile);
}

TEST_P(ConnectionTest, ErrorNamesStatementAndEngineMessage)
{
    try {
        conn().query(QStringLiteral("SELECT Nothing FROM radiology.tbNoSuchTable WHERE a = ?"),
                     {QStringLiteral("secret-value")});
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("radiology.tbNoSuchTable")));
        EXPECT_FALSE(e.engineMessage().isEmpty());
        EXPECT_FALSE(e.description().contains(QLatin1String("secret-value")));
    }
}

TEST_P(ConnectionTest, TransactionGuardRollsBackAndNestsAsSavepoints)
{
    makeScratch();
    {
        db::Transaction outer(conn());
        conn().execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID) VALUES (1)"));
        {
            db::Transaction inner(conn());
            conn().execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID) VALUES (2)"));
            // No commit: leaving the scope undoes only the inner part.
        }
        EXPECT_EQ(scratchRows(), 1);
        outer.commit();
    }
    EXPECT_EQ(scratchRows(), 1);
    try {
        db::Transaction t(conn());
        conn().execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID) VALUES (3)"));
        throw std::runtime_error("save failed half-way");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(scratchRows(), 1);
    EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_P(ConnectionTest, FailedCommitLeavesNothingAndTheConnectionUsable)
{
    if (engine() == db::Engine::Sqlite)
        conn().execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    conn().execute(QStringLiteral("CREATE TABLE radiology.tbParent (ID INTEGER PRIMARY KEY)"));
    conn().execute(QStringLiteral("CREATE TABLE radiology.tbChild (ID INTEGER PRIMARY KEY, "
                                  "ParentID INTEGER REFERENCES tbParent (ID) DEFERRABLE "
                                  "INITIALLY DEFERRED)")
                       .replace(QLatin1String("REFERENCES tbParent"),
                                engine() == db::Engine::Sqlite
                                    ? QStringLiteral("REFERENCES tbParent")
                                    : QStringLiteral("REFERENCES radiology.tbParent")));
    {
        db::Transaction t(conn());
        conn().execute(
            QStringLiteral("INSERT INTO radiology.tbChild (ID, ParentID) VALUES (1, 99)"));
        EXPECT_THROW(t.commit(), db::DbError) << "the deferred check fails at commit";
    }
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT * FROM radiology.tbChild")).eof());
    db::Transaction again(conn());
    conn().execute(QStringLiteral("INSERT INTO radiology.tbParent (ID) VALUES (1)"));
    EXPECT_NO_THROW(again.commit());
}

TEST_P(ConnectionTest, TransactionSpansSeveralHospitalDatabases)
{
    makeScratch();
    {
        db::Transaction t(conn());
        conn().execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID) VALUES (1)"));
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, "
                                      "ClientName) VALUES (1, 'X')"));
    }
    EXPECT_EQ(scratchRows(), 0);
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT * FROM patient_data.tbHospitalInfo")).eof());
}

TEST_P(ConnectionTest, ProcedureCallsMatchNameWithoutCaseAndRunInASavepoint)
{
    db::ProcedureRegistry::instance().add(
        QStringLiteral("RADIOLOGY..spTest_InsertThenFail"), {2},
        [](db::Connection &c, const db::ProcArgs &a) {
            c.execute(QStringLiteral("INSERT INTO radiology.tbScratch (ID, Name) VALUES (?, ?)"),
                      {a[1].toInt(), a[2]});
            if (a[2] == QLatin1String("fail"))
                throw db::DbError(QStringLiteral("refused"));
            return c.query(QStringLiteral("SELECT Name FROM radiology.tbScratch WHERE ID = ?"),
                           {a[1].toInt()});
        });
    makeScratch();
    conn().setRecordCalls(true);
    db::RecordSet rs = conn().call(QStringLiteral("radiology.dbo.SPTEST_INSERTTHENFAIL"),
                                   {QStringLiteral("1"), QStringLiteral("ok")});
    EXPECT_EQ(rs.text(QStringLiteral("name")), QStringLiteral("ok"));
    EXPECT_THROW(conn().call(QStringLiteral("RADIOLOGY..spTest_InsertThenFail"),
                             {QStringLiteral("2"), QStringLiteral("fail")}),
                 db::DbError);
    EXPECT_EQ(scratchRows(), 1);
    EXPECT_THROW(
        conn().call(QStringLiteral("RADIOLOGY..spTest_InsertThenFail"), {QStringLiteral("3")}),
        db::DbError);
    ASSERT_EQ(conn().recordedCalls().size(), 3);
    EXPECT_EQ(conn().recordedCalls().at(1).values,
              (QStringList{QStringLiteral("2"), QStringLiteral("fail")}));
}

TEST_P(ConnectionTest, UnknownProcedureIsNamedInTheError)
{
    try {
        conn().call(QStringLiteral("RADIOLOGY..spRadio_NoSuchThing"));
        FAIL();
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("RADIOLOGY..spRadio_NoSuchThing")));
    }
}

TEST_P(ConnectionTest, RegisteredProcedureReadsTheUserName)
{
    addUser(QStringLiteral("E1"), QStringLiteral("pw"));
    db::RecordSet rs =
        conn().call(QStringLiteral("PASSWORD..spPass_GetUserName"), {QStringLiteral(" E1 ")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("LastName")), QStringLiteral("LASTE1"));
    EXPECT_TRUE(
        conn()
            .call(QStringLiteral("PASSWORD..spPass_GetUserName"), {QStringLiteral("nobody")})
            .eof());
}

TEST_P(ConnectionTest, CountersNeverRepeatAcrossWorkstations)
{
    auto other = openAnother();
    QSet<qint64> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(conn().dialect().nextCounter(conn(), QStringLiteral("TEST")));
        seen.insert(other->dialect().nextCounter(*other, QStringLiteral("TEST")));
    }
    EXPECT_EQ(seen.size(), 40);
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("TEST")), 40);
    EXPECT_EQ(conn().dialect().peekCounter(conn(), QStringLiteral("NEVER")), 0);
}

TEST_P(ConnectionTest, ServerClockIsLocalTimeAndCanBePinned)
{
    const QDateTime now = conn().dialect().serverNow(conn());
    EXPECT_LT(qAbs(now.secsTo(QDateTime::currentDateTime())), 120);
    const QDateTime pinned(QDate(2027, 1, 1), QTime(0, 0, 5));
    conn().dialect().setFixedServerTime(pinned);
    EXPECT_EQ(conn().dialect().serverNow(conn()), pinned);
    EXPECT_EQ(conn().dialect().serverToday(conn()), QDate(2027, 1, 1));
    db::RecordSet rs = conn().query(
        QStringLiteral("SELECT ") +
        conn().dialect().dateOfSql(conn().dialect().addDaysSql(conn().dialect().nowSql(), -1)) +
        QStringLiteral(" AS d"));
    EXPECT_EQ(rs.text(QStringLiteral("d")), QStringLiteral("2026-12-31"));
}

TEST_P(ConnectionTest, MigrationsAreRecordedAndIdempotent)
{
    for (const QString &schema : db::hospitalSchemas())
        EXPECT_EQ(db::Migrations::applied(conn(), schema), knownFiles(schema))
            << schema.toStdString();
    EXPECT_NO_THROW(db::Migrations::apply(conn()));
    auto again = openAnother();
    EXPECT_EQ(db::Migrations::applied(*again, QStringLiteral("radiology")),
              knownFiles(QStringLiteral("radiology")));
}

TEST_P(ConnectionTest, DatabaseWithAChangeThisProgramLacksIsRefused)
{
    const struct {
        const char *file;
        int version;
        const char *message;
    } cases[] = {
        {"9999_future.sql", 9999, "newer version"},
        // Renumbered after a clash, or from another branch: its tables may be missing here.
        {"0002_elsewhere.sql", 2, "does not have"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        conn().execute(QStringLiteral("INSERT INTO ") + ledger() +
                           QStringLiteral(" (schema_name, file_name, version) VALUES (?, ?, ?)"),
                       {QStringLiteral("radiology"), QLatin1String(c.file), c.version});
        try {
            openAnother();
            ADD_FAILURE() << "the database was opened";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(c.message)))
                << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QLatin1String(c.file)));
        }
        conn().execute(QStringLiteral("DELETE FROM ") + ledger() +
                           QStringLiteral(" WHERE file_name = ?"),
                       {QLatin1String(c.file)});
    }
}

TEST_P(ConnectionTest, AFileAmongAppliedOnesRunsAndAClashingNumberIsRefused)
{
    const QString between = laterRadiologyFile(1, QStringLiteral("between"));
    const QString later = laterRadiologyFile(2, QStringLiteral("later"));
    const QString root = copyOfSchemaFiles();
    writeSchemaFile(QStringLiteral("radiology/") + later,
                    QStringLiteral("CREATE TABLE radiology.tbLater (ID INTEGER);\n"));
    db::Migrations::apply(conn(), root);
    // Merged after the later one was applied here: it still runs, once.
    writeSchemaFile(QStringLiteral("radiology/") + between,
                    QStringLiteral("CREATE TABLE radiology.tbBetween (ID INTEGER);\n"));
    db::Migrations::apply(conn(), root);
    db::Migrations::apply(conn(), root);
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT * FROM radiology.tbBetween")).eof());
    EXPECT_EQ(db::Migrations::applied(conn(), QStringLiteral("radiology")),
              knownFiles(QStringLiteral("radiology")) << between << later);

    const struct {
        QString file;
        QString message;
    } refused[] = {
        {QStringLiteral("radiology/") + laterRadiologyFile(1, QStringLiteral("other")),
         QStringLiteral("both have the number %1").arg(between.left(4).toInt())},
        {QStringLiteral("station/4_unnumbered.sql"), QStringLiteral("not named NNNN_name.sql")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.file.toStdString());
        writeSchemaFile(r.file, QStringLiteral("CREATE TABLE radiology.tbRefused (ID INTEGER);\n"));
        try {
            db::Migrations::apply(conn(), root);
            ADD_FAILURE() << "applied";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.description().contains(r.message)) << e.description().toStdString();
        }
        QFile::remove(QDir(root).filePath(r.file));
    }
    EXPECT_THROW(conn().query(QStringLiteral("SELECT * FROM radiology.tbRefused")), db::DbError);
}

TEST_P(ConnectionTest, NumberedLedgerBecomesAFileLedgerWithoutRunningAnythingAgain)
{
    conn().execute(QStringLiteral("DROP TABLE ") + ledger());
    conn().execute(QStringLiteral("CREATE TABLE ") + ledger() +
                   QStringLiteral(" (schema_name VARCHAR(40) NOT NULL, version INTEGER NOT NULL, "
                                  "name VARCHAR(200) NOT NULL, applied_at VARCHAR(30), "
                                  "PRIMARY KEY (schema_name, version))"));
    int rows = 0;
    for (const QString &schema : db::hospitalSchemas()) {
        for (const db::MigrationFile &f : db::Migrations::files(schema)) {
            conn().execute(QStringLiteral("INSERT INTO ") + ledger() +
                               QStringLiteral(" (schema_name, version, name, applied_at) VALUES "
                                              "(?, ?, ?, '2020-01-02 03:04:05')"),
                           {schema, f.number, f.fileName.mid(5).chopped(4)});
            ++rows;
        }
    }
    const QString after = laterRadiologyFile(1, QStringLiteral("after"));
    const QString root = copyOfSchemaFiles();
    writeSchemaFile(QStringLiteral("radiology/") + after,
                    QStringLiteral("CREATE TABLE radiology.tbAfter (ID INTEGER);\n"));
    db::Migrations::apply(conn(), root);
    EXPECT_EQ(db::Migrations::applied(conn(), QStringLiteral("radiology")),
              knownFiles(QStringLiteral("radiology")) << after);
    db::RecordSet rs = conn().query(QStringLiteral("SELECT file_name, version, applied_at FROM ") +
                                        ledger() + QStringLiteral(" WHERE schema_name = ?"),
                                    {QStringLiteral("patient_data")});
    ASSERT_EQ(rs.recordCount(), knownFiles(QStringLiteral("patient_data")).size());
    EXPECT_EQ(rs.text(QStringLiteral("file_name")), QStringLiteral("0001_hospital.sql"));
    EXPECT_EQ(rs.field(QStringLiteral("version")).toInt(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("applied_at")), QStringLiteral("2020-01-02 03:04:05"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + ledger())
                  .field(QStringLiteral("n"))
                  .toInt(),
              rows + 1);
}

TEST_P(ConnectionTest, DemoDataLoads)
{
    db::loadDemoData(conn());
    db::RecordSet rs = conn().query(
        QStringLiteral("SELECT RevenueID FROM radiology.tbRadiologyRevenues ORDER BY RevenueID"));
    QStringList ids;
    for (; !rs.eof(); rs.moveNext())
        ids << rs.text(QStringLiteral("RevenueID"));
    for (const char *id : {"XR", "CT", "US", "MR", "MG", "OB", "NU"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id;
    EXPECT_FALSE(conn().query(QStringLiteral("SELECT * FROM patient_data.tbHospitalInfo")).eof());
    // The README's demo log-in works against the stored hash.
    auto *user = session().CurrentUser.get();
    EXPECT_EQ(user->logIn(QStringLiteral("ADMIN"), QStringLiteral("admin")),
              UserComponent::LogInResult::Connected);
    EXPECT_TRUE(user->CheckUserSettings());
}

// The build file's code box holds four characters: a longer demo code could not be opened there
// for an edit or a delete.
TEST_P(ConnectionTest, DemoTemplateCodesFitTheBuildFilesCodeBox)
{
    db::loadDemoData(conn());
    QStringList tooLong, normals;
    for (db::RecordSet rs = conn().query(QStringLiteral(
             "SELECT RevenueID, Code FROM radiology.tbRadInterpretations ORDER BY 1, 2"));
         !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("Code"));
        if (code.size() > db::kTemplateCodeLength)
            tooLong << code;
        if (code.endsWith(QLatin1String("N1")))
            normals << rs.text(QStringLiteral("RevenueID")) + QLatin1Char(' ') + code;
    }
    EXPECT_EQ(tooLong, QStringList());
    EXPECT_EQ(normals, (QStringList{"MG MMN1", "US USN1", "XR XRN1"}));
    // The build file's save refuses a longer code, so none can be made.
    try {
        conn().call(QStringLiteral("RADIOLOGY..spRadio_InsertInterpret"),
                    {"XR", "XRN01", "NORMAL CHEST", "XR", "{\\rtf1 x}", "1", "", "", "N"});
        ADD_FAILURE() << "a five-character code was stored";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.plainText(), "A template code has at most 4 characters.");
    }
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT Code FROM radiology.tbRadInterpretations "
                                          "WHERE Code = 'XRN01'"))
                    .eof());
}

TEST_P(ConnectionTest, EmployeeCodesAreUniqueWithoutRegardToCase)
{
    addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"));
    EXPECT_THROW(addUser(QStringLiteral("admin"), QStringLiteral("pw")), db::DbError);

    // The change refuses a database that already holds such a pair, and leaves it as it was.
    QDir dir(QStringLiteral(":/schema/password"));
    const QStringList files = dir.entryList({QStringLiteral("*_unique_code_any_case.sql")});
    ASSERT_EQ(files.size(), 1);
    QFile file(dir.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList statements =
        db::Migrations::statements(conn().dialect().ddl(QString::fromUtf8(file.readAll())));
    conn().execute(QStringLiteral("DROP INDEX password.ux_tbPasswordMain_EmployeeID_any_case"));
    addUser(QStringLiteral("admin"), QStringLiteral("pw"));
    try {
        db::Transaction t(conn());
        for (const QString &statement : statements)
            conn().execute(statement);
        t.commit();
        FAIL() << "codes that differ only in case were accepted";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("employee_codes_differ_only_in_case")))
            << e.description().toStdString();
    }
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM password.tbPasswordMain"))
                  .field(0)
                  .toInt(),
              2);
}

TEST_P(ConnectionTest, AddressOptionsReachTheServer)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "connection options are PostgreSQL's";
    auto c = db::Connection::open(db::ConnectionSettings::parse(
        settings().address() + QStringLiteral("?application_name=ris_probe&connect_timeout=7")));
    EXPECT_EQ(c->query(QStringLiteral("SELECT current_setting('application_name') AS n"))
                  .text(QStringLiteral("n")),
              QStringLiteral("ris_probe"));
}

RIS_DB_TEST_SUITE(ConnectionTest);

TEST(ConnectionSettingsTest, ParsesBothForms)
{
    const auto s = db::ConnectionSettings::parse(QStringLiteral("sqlite:/var/lib/ris"));
    EXPECT_EQ(s.engine, db::Engine::Sqlite);
    EXPECT_EQ(s.folder, QStringLiteral("/var/lib/ris"));
    const auto p =
        db::ConnectionSettings::parse(QStringLiteral("postgresql://ris@db.example:6543/hospital"));
    EXPECT_EQ(p.engine, db::Engine::Postgres);
    EXPECT_EQ(p.user, QStringLiteral("ris"));
    EXPECT_EQ(p.host, QStringLiteral("db.example"));
    EXPECT_EQ(p.port, 6543);
    EXPECT_EQ(p.database, QStringLiteral("hospital"));
    const auto sock =
        db::ConnectionSettings::parse(QStringLiteral("postgresql://postgres@%2Ftmp%2Fpg/ris"));
    EXPECT_EQ(sock.host, QStringLiteral("/tmp/pg"));
    EXPECT_EQ(sock.port, 5432);
    EXPECT_EQ(db::ConnectionSettings::parse(sock.address()).host, QStringLiteral("/tmp/pg"));
}

TEST(ConnectionSettingsTest, RefusesPasswordsAndUnknownForms)
{
    EXPECT_THROW(db::ConnectionSettings::parse(QStringLiteral("postgresql://ris:hunter2@host/db")),
                 db::DbError);
    try {
        db::ConnectionSettings::parse(QStringLiteral("postgresql://ris:hunter2@host/db"));
    } catch (const db::DbError &e) {
        EXPECT_FALSE(e.description().contains(QLatin1String("hunter2")));
    }
    EXPECT_THROW(db::ConnectionSettings::parse(QStringLiteral("mysql://x")), db::DbError);
    EXPECT_THROW(db::ConnectionSettings::parse(QStringLiteral("sqlite:")), db::DbError);
}

TEST(ConnectionSettingsTest, PostgresAddressesWithOptionsAndIPv6Hosts)
{
    using Options = QList<QPair<QString, QString>>;
    const struct {
        const char *address;
        const char *host;
        int port;
        const char *database;
        Options options;
    } good[] = {
        {"postgresql://ris@db:5432/hospital?sslmode=require&connect_timeout=5",
         "db",
         5432,
         "hospital",
         {{QStringLiteral("sslmode"), QStringLiteral("require")},
          {QStringLiteral("connect_timeout"), QStringLiteral("5")}}},
        {"postgresql://ris@[::1]:5432/hospital", "::1", 5432, "hospital", {}},
        {"postgresql://ris@[2001:db8::7]/h?sslmode=verify-full&sslrootcert=%2Fetc%2Fca.pem",
         "2001:db8::7",
         5432,
         "h",
         {{QStringLiteral("sslmode"), QStringLiteral("verify-full")},
          {QStringLiteral("sslrootcert"), QStringLiteral("/etc/ca.pem")}}},
        {"postgresql://postgres@%2Ftmp%2Fpg/ris?application_name=x",
         "/tmp/pg",
         5432,
         "ris",
         {{QStringLiteral("application_name"), QStringLiteral("x")}}},
        {"postgres://ris@db/?", "db", 5432, "ris", {}},
    };
    for (const auto &c : good) {
        SCOPED_TRACE(c.address);
        db::ConnectionSettings s;
        ASSERT_NO_THROW(s = db::ConnectionSettings::parse(QString::fromLatin1(c.address)));
        EXPECT_EQ(s.host, QString::fromLatin1(c.host));
        EXPECT_EQ(s.port, c.port);
        EXPECT_EQ(s.database, QString::fromLatin1(c.database));
        EXPECT_EQ(s.options, c.options);
        const db::ConnectionSettings again = db::ConnectionSettings::parse(s.address());
        EXPECT_EQ(again.host, s.host);
        EXPECT_EQ(again.options, s.options);
    }
    EXPECT_EQ(db::ConnectionSettings::parse(QStringLiteral("postgresql://ris@[::1]:6000/h"))
                  .displayName(),
              QStringLiteral("[::1]:6000/h"));

    const char *bad[] = {
        "postgresql://ris@db/h?password=hunter2",
        "postgresql://ris@db/h?sslmode=require&PassWord=hunter2",
        "postgresql://ris@db/h?sslpassword=hunter2",
        "postgresql://ris@db/h?host=hunter2",
        "postgresql://ris@db/h?options=-csearch_path%3Dhunter2",
        "postgresql://ris@db/h?service=hunter2",
        "postgresql://ris@db/h?sslmode=hunter2",
        "postgresql://ris@db/h?sslmode=require%20password%3Dhunter2",
        "postgresql://ris@db/h?application_name=a'hunter2",
        "postgresql://ris@db/h?connect_timeout=5&connect_timeout=6",
        "postgresql://ris@db/h?sslmode",
        "postgresql://ris@[::1/h",
        "postgresql://ris@[hunter2]/h",
        "postgresql://ris@::1/h",
        "postgresql://ris@db:0/h",
        "postgresql://ris@db:65536/h",
    };
    for (const char *address : bad) {
        SCOPED_TRACE(address);
        try {
            db::ConnectionSettings::parse(QString::fromLatin1(address));
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError &e) {
            if (QByteArray(address).contains("assword=")) {
                EXPECT_TRUE(e.description().contains(QLatin1String("password")));
            }
            if (!QByteArray(address).contains("[hunter2]")) {
                EXPECT_FALSE(e.description().contains(QLatin1String("hunter2")))
                    << e.description().toStdString();
            }
        }
    }
}

TEST(ConnectionOpenTest, UnwritableFolderAndRefusingServerSayWhy)
{
    db::ConnectionSettings s;
    s.engine = db::Engine::Sqlite;
    s.folder = QStringLiteral("/proc/ris-cannot-be-here");
    try {
        db::Connection::open(s);
        FAIL();
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("/proc/ris-cannot-be-here")));
    }
    const auto pg =
        db::ConnectionSettings::parse(QStringLiteral("postgresql://nobody@127.0.0.1:1/none"));
    try {
        db::Connection::open(pg);
        FAIL();
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("127.0.0.1:1/none")));
        EXPECT_FALSE(e.engineMessage().isEmpty());
    }
}

TEST(ConnectionOpenTest, FolderWithoutDatabaseIsRefusedUntilCreated)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = base.path() + QStringLiteral("/hospital");
    db::ConnectionSettings s;
    s.engine = db::Engine::Sqlite;
    s.folder = folder;
    for (bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists);
        if (folderExists) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        try {
            db::Connection::open(s);
            ADD_FAILURE() << "opened a folder without a database";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.description().contains(QLatin1String("No database is at ")));
            EXPECT_TRUE(e.description().contains(folder));
            EXPECT_TRUE(e.description().contains(QLatin1String("--create-database")));
        }
        EXPECT_EQ(QDir(folder).exists(), folderExists) << "nothing was created";
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/ris.sqlite")));
    }

    db::Connection::createDataFolder(folder);
    auto c = db::Connection::open(s);
    EXPECT_EQ(db::Migrations::applied(*c, QStringLiteral("password")).size(),
              db::Migrations::files(QStringLiteral("password")).size());
    EXPECT_TRUE(c->query(QStringLiteral("SELECT * FROM password.tbPasswordMain")).eof());
    EXPECT_THROW(db::Connection::createDataFolder(folder), db::DbError) << "an existing hospital";
}

TEST(ConnectionOpenTest, ReadOnlyFileOrFolderIsNamedAtConnect)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = base.path() + QStringLiteral("/hospital");
    db::Connection::createDataFolder(folder);
    db::ConnectionSettings s;
    s.engine = db::Engine::Sqlite;
    s.folder = folder;
    const QString file = folder + QStringLiteral("/password.sqlite");
    const auto writable = QFile::permissions(file);
    struct Case {
        QString path;
        const char *says;
    };
    for (const Case &c : {Case{file, "read-only"}, Case{folder, "not writable"}}) {
        SCOPED_TRACE(c.says);
        const auto before = QFile::permissions(c.path);
        ASSERT_TRUE(
            QFile::setPermissions(c.path, before & ~(QFile::WriteOwner | QFile::WriteUser |
                                                     QFile::WriteGroup | QFile::WriteOther)));
        try {
            db::Connection::open(s);
            ADD_FAILURE() << "opened";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.description().contains(c.path)) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QLatin1String(c.says)));
        }
        QFile::setPermissions(c.path, before);
    }
    EXPECT_EQ(QFile::permissions(file), writable);
    EXPECT_NO_THROW(db::Connection::open(s));
}

// Two developers who each add the next number to one schema must learn it before the merge.
TEST(MigrationFilesTest, EveryFileIsNumberedOnceWithinItsSchema)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d{4})_.+\\.sql$"));
    const QDir root(QStringLiteral(":/schema"));
    const QStringList schemas = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(schemas.isEmpty());
    for (const QString &schema : schemas) {
        EXPECT_TRUE(db::hospitalSchemas().contains(schema)) << schema.toStdString();
        QSet<int> numbers;
        for (const QString &file : QDir(root.filePath(schema)).entryList(QDir::Files)) {
            const auto m = numbered.match(file);
            ASSERT_TRUE(m.hasMatch()) << schema.toStdString() << "/" << file.toStdString();
            EXPECT_FALSE(numbers.contains(m.captured(1).toInt()))
                << schema.toStdString() << "/" << file.toStdString() << " repeats a number";
            numbers.insert(m.captured(1).toInt());
        }
        EXPECT_NO_THROW(db::Migrations::files(schema)) << schema.toStdString();
    }
}

TEST(MigrationStatementsTest, SplitsAtLineEndSemicolonsAndSkipsComments)
{
    const QStringList s = db::Migrations::statements(
        QStringLiteral("-- note; not a statement\nCREATE TABLE a (x VARCHAR(5) DEFAULT ';');\n\n"
                       "INSERT INTO a VALUES ('1');\nINSERT INTO a\n VALUES ('2');\n"));
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s.at(0).startsWith(QLatin1String("CREATE TABLE a")));
    EXPECT_TRUE(s.at(2).contains(QLatin1String("VALUES ('2')")));
}

} // namespace
} // namespace ris
