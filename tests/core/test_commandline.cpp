/*
 * Runs the real client program as a child process and checks its exit code, its output and what it
 * leaves behind in folders or on a PostgreSQL server. Every run goes through runClient, which
 * passes the arguments and the standard input and collects both output streams. The tests expect
 * exit code 0 for success, 1 when a tool refuses or fails at its work, and 2 for a command line
 * that cannot be understood. The server part runs only if RIS_TEST_POSTGRES gives an address.
 */
#include "database/connection.h"
#include "database/passwordusers.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ris {
namespace {

struct ClientRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ClientRun runClient(const QStringList &args, const QByteArray &input = {},
                    const QString &workingDir = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display: the options and tools must not need one.
    env.remove(QStringLiteral("DISPLAY"));
    // Names a platform plugin that does not exist, so a run that tried to start the graphical
    // interface would fail instead of passing unnoticed on a machine with a screen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal-not-there"));
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(RIS_CLIENT), args);
    p.write(input);
    // Ends the standard input after the given text, so a tool that asks for more reads the end of
    // input and does not wait for an answer.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        p.kill();
    // An exit code has a meaning only after a normal end. A crash becomes -1, which none of the
    // tests expects.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(CommandLine, HelpListsTheOptionsAndABadCommandLineGetsTheUsage)
{
    const ClientRun help = runClient({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option : {"--load-demo", "--create-database", "--add-user", "--update-keys",
                               "--sign-update", "--set-hospital-password", "--help"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    // The usage line names the program as it was started.
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: ris [options]")))
        << help.out.toStdString();
    // QCommandLineParser writes this placeholder when it builds the help text before an
    // application object exists.
    EXPECT_FALSE(help.out.contains(QLatin1String("<executable_name>")));

    struct Case {
        const char *name;
        QStringList args;
    };
    const Case bad[] = {
        {"unknown option", {QStringLiteral("--no-such-option")}},
        {"stray argument", {QStringLiteral("folder")}},
        {"two tools at once",
         {QStringLiteral("--update-keys"), QStringLiteral("/tmp/a"), QStringLiteral("--sign-update"),
          QStringLiteral("/tmp/b")}},
        {"option without its value", {QStringLiteral("--load-demo")}},
    };
    for (const Case &c : bad) {
        SCOPED_TRACE(c.name);
        const ClientRun r = runClient(c.args);
        // The usage goes to the error stream and the normal output stays empty, so a script
        // reading the output never takes the usage for a result.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String("--load-demo"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Patients, results and password hashes are for the program's own account only.
TEST(CommandLine, ANewDataFolderAndItsFilesAreTheOwnersOnly)
{
    QTemporaryDir parent;
    // The folder must not exist yet: the program then creates it and its permissions are the
    // program's own choice, not those Qt gave the temporary parent.
    const QString folder = parent.filePath(QStringLiteral("data"));
    const ClientRun r = runClient({QStringLiteral("--load-demo"), folder});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask holds the six group and other bits, and one left over is enough to fail. A file
    // readable by its group would leave ReadGroup.
    EXPECT_FALSE(QFileInfo(folder).permissions() & others);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    // Without a minimum the loop below would pass on an empty folder.
    EXPECT_GE(files.size(), 11);
    for (const QFileInfo &f : files)
        EXPECT_FALSE(f.permissions() & others) << f.fileName().toStdString();
}

// A new site on a server: the demo or an empty database goes to the address given, and the empty
// one gets its first administrator from standard input, so somebody can log in.
TEST(CommandLine, ADatabaseAddressIsSetUpOnTheServerAndAMistypedOneNowhere)
{
    const QString base = qEnvironmentVariable("RIS_TEST_POSTGRES");
    QTemporaryDir cwd;
    // A mistyped address could be taken for a folder name. The run starts in an empty folder, so
    // anything created by mistake shows up there.
    const ClientRun typo = runClient({QStringLiteral("--load-demo"), QStringLiteral("postgresql:")},
                                     {}, cwd.path());
    EXPECT_EQ(typo.exitCode, 1);
    EXPECT_TRUE(QDir(cwd.path()).isEmpty()) << "something was made in the current folder";
    // Placed after the mistyped address, which needs no server and is therefore checked on every
    // machine.
    if (base.isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (RIS_TEST_POSTGRES)";

    auto addressOf = [&base](const QString &database) {
        QString a = base;
        // Replaces the last path part and keeps what follows: "/base?x=1" becomes "/demo?x=1", as
        // the captured question mark is put back.
        return a.replace(QRegularExpression(QStringLiteral("/[^/?]*(\\?|$)")),
                         QLatin1Char('/') + database + QStringLiteral("\\1"));
    };
    // The process number keeps test runs at the same time on one server from using each other's
    // databases.
    const QString suffix = QString::number(QCoreApplication::applicationPid());
    // Stays connected to the base database, because PostgreSQL cannot drop the database a
    // connection is using.
    auto c = db::Connection::open(db::ConnectionSettings::parse(base), false);
    const QString demo = QStringLiteral("ris_cli_demo_") + suffix;
    const QString empty = QStringLiteral("ris_cli_new_") + suffix;
    for (const QString &name : {demo, empty})
        c->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));

    const ClientRun loaded = runClient({QStringLiteral("--load-demo"), addressOf(demo)});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err.toStdString();
    // A second load into the same database has to be refused, so a hospital's data is not
    // overwritten by the demo.
    const ClientRun again = runClient({QStringLiteral("--load-demo"), addressOf(demo)});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QLatin1String("holds a hospital already")));

    // The input lines are the administrator's name and the password, given twice.
    const ClientRun created =
        runClient({QStringLiteral("--create-database"), addressOf(empty)}, "boss\nS3cret!\nS3cret!\n");
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    {
        // The block closes this connection before the databases are dropped. The name was typed in
        // small letters and is checked in capitals, so the login must not depend on the case
        // typed.
        auto site = db::Connection::open(db::ConnectionSettings::parse(addressOf(empty)));
        const auto admin = db::checkPassword(*site, QStringLiteral("BOSS"), QStringLiteral("S3cret!"));
        ASSERT_TRUE(admin.has_value());
        EXPECT_TRUE(admin->canEditSettings);
    }
    for (const QString &name : {demo, empty})
        c->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
}

} // namespace
} // namespace ris
