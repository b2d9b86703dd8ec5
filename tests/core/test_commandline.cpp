#include <QDir>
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

ClientRun runClient(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display: the options and tools must not need one.
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal-not-there"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RIS_CLIENT), args);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(CommandLine, HelpListsTheOptionsAndABadCommandLineGetsTheUsage)
{
    const ClientRun help = runClient({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option : {"--load-demo", "--create-database", "--update-keys", "--sign-update",
                               "--set-hospital-password", "--help"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;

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
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String("--load-demo"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Patients, results and password hashes are for the program's own account only.
TEST(CommandLine, ANewDataFolderAndItsFilesAreTheOwnersOnly)
{
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("data"));
    const ClientRun r = runClient({QStringLiteral("--load-demo"), folder});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(folder).permissions() & others);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    EXPECT_GE(files.size(), 11);
    for (const QFileInfo &f : files)
        EXPECT_FALSE(f.permissions() & others) << f.fileName().toStdString();
}

} // namespace
} // namespace ris
