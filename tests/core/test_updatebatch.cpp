/*
 * Follows an update batch from its lines in the database to a started file. The lines are signed
 * with an Ed25519 key and the signature is stored; RunUpdateBatch then writes tmpRISUpdate.Bat and
 * hands it to the starter only when the hospital record announces "1" and the signature fits the
 * installed public key. The fixture swaps the starter for one that records its calls, so no batch
 * is executed. The starter, the settings folder and the once-per-run mark outlive a test and are
 * reset in TearDown.
 */
#include "core/msgbox.h"
#include "core/settings.h"
#include "core/updatebatch.h"
#include "database/updatebatch.h"
#include "tests/support/dbtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <sodium.h>

namespace ris::test {
namespace {

// One recorded call of the starter, kept so that a test can compare what would have been run and
// where.
struct Start {
    QString program;
    QStringList arguments;
    QString folder;
};

QByteArray base64(const unsigned char *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).toBase64();
}

// An Ed25519 key pair as the administrators hold it.
struct KeyPair {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> pk{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
    // Each object gets a new random pair, so two KeyPair objects stand for two different
    // administrators' keys.
    KeyPair() { crypto_sign_keypair(pk.data(), sk.data()); }
    QByteArray publicText() const { return base64(pk.data(), pk.size()) + '\n'; }
    // Makes a detached signature, separate from the content, and returns it as base64 text: 64
    // bytes become 88 characters. The length pointer may be null because the size is fixed.
    QString sign(const QByteArray &content) const
    {
        std::array<unsigned char, crypto_sign_BYTES> sig{};
        crypto_sign_detached(sig.data(), nullptr,
                             reinterpret_cast<const unsigned char *>(content.constData()),
                             size_t(content.size()), sk.data());
        return QString::fromLatin1(base64(sig.data(), sig.size()));
    }
};

class UpdateBatchTest : public DbTest {
protected:
    void arrange() override
    {
        ASSERT_GE(sodium_init(), 0);
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(settingsDir.isValid());
        // Settings saved by a test go to a temporary folder that starts empty, so a key path from
        // elsewhere cannot change which key is used.
        setSettingsFolder(settingsDir.path());
        ResetUpdateBatchRun();
        // Returning true reports a successful start, which run() passes on as its own result.
        SetUpdateBatchStarter([this](const QString &p, const QStringList &a, const QString &f) {
            starts.push_back({p, a, f});
            return true;
        });
        // A fixed server time makes the file text predictable: {date} becomes 1.13.2017, without
        // leading zeros in the month or day.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2017, 1, 13), QTime(16, 45)));
        installKey(installed.publicText());
        announce(QStringLiteral("1"));
    }
    void TearDown() override
    {
        // The recording starter captures this fixture, so it must be taken out before the fixture
        // is destroyed.
        SetUpdateBatchStarter({});
        ResetUpdateBatchRun();
        setSettingsFolder(QString());
        DbTest::TearDown();
    }

    QString file() const { return program.filePath(QStringLiteral("tmpRISUpdate.Bat")); }
    QString keyFile() const { return program.filePath(QStringLiteral("ris-update.pub")); }
    void installKey(const QByteArray &text)
    {
        QFile f(keyFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Deletes first so that there is one hospital record at most; a null value is stored as NULL.
    void announce(const QVariant &value)
    {
        conn().execute(QStringLiteral("DELETE FROM patient_data.tbHospitalInfo"));
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, "
                                      "isRISUpdateAvail) VALUES (1, ?)"),
                       {value});
    }
    void addLine(int number, const QVariant &code)
    {
        conn().execute(QStringLiteral("INSERT INTO radiology.tblBatchLineCodes (lineNumber, "
                                      "lineCode) VALUES (?, ?)"),
                       {number, code});
    }
    // The administrators approve the lines now stored.
    void approve(const KeyPair &keys)
    {
        db::storeUpdateBatchSignature(
            conn(), keys.sign(UpdateBatchSignedContent(db::updateBatchLines(conn()))));
    }
    // A missing file gives a marker text, which keeps it apart from a file that exists but is
    // empty.
    QByteArray written() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
    // Clears the once-per-run mark first, so one test can run the update several times. A test of
    // the mark itself has to call RunUpdateBatch directly.
    bool run()
    {
        ResetUpdateBatchRun();
        return RunUpdateBatch(program.path());
    }

    QTemporaryDir program;
    QTemporaryDir settingsDir;
    KeyPair installed;
    std::vector<Start> starts;
};

TEST_P(UpdateBatchTest, WritesTheApprovedLinesAndStartsThemDetached)
{
    // The lines are added out of order to show that lineNumber decides their place in the file.
    addLine(4, QStringLiteral("xcopy \\\\server\\ris\\RIS{date}"));
    addLine(1, QStringLiteral("@echo off"));
    addLine(3, QStringLiteral("copy {Date}"));
    // A NULL code still takes its place, as an empty line.
    addLine(2, QVariant());
    addLine(5, QStringLiteral("{date}"));
    addLine(6, QStringLiteral("a{date}b"));
    approve(installed);
    {
        QFile old(file());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is longer than the new text, so overwriting without truncating would leave
        // a tail of x.
        old.write(QByteArray(4096, 'x'));
    }

    ASSERT_TRUE(run());
    // {date} is replaced only in lower case and at the end of a line. There it becomes
    // "_1.13.2017.exe" with the copy switches, followed by an extra line "F", so "{date}" alone
    // yields two lines while "{Date}" and "a{date}b" stay as they are.
    EXPECT_EQ(written(), "@echo off\n"
                         "\n"
                         "copy {Date}\n"
                         "xcopy \\\\server\\ris\\RIS_1.13.2017.exe /c /i /q /h /r /k /y\n"
                         "F\n"
                         "_1.13.2017.exe /c /i /q /h /r /k /y\n"
                         "F\n"
                         "a{date}b\n")
        << "in line order, the old file replaced";
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, "/bin/sh");
    // The shell gets the file as an argument, so the file needs no execute permission.
    EXPECT_EQ(starts[0].arguments, QStringList{file()});
    EXPECT_EQ(starts[0].folder, program.path());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(UpdateBatchTest, AnAnnouncedUpdateWithoutLinesIsAnEmptyFile)
{
    // Even an empty set of lines needs a signature, here one made over no lines.
    approve(installed);
    ASSERT_TRUE(run());
    EXPECT_EQ(written(), "");
    EXPECT_EQ(starts.size(), 1u);
}

TEST_P(UpdateBatchTest, OnlyTheAnnouncementOneRunsIt)
{
    addLine(1, QStringLiteral("echo update"));
    approve(installed);
    for (const QVariant &value : {QVariant(QStringLiteral("0")), QVariant(QStringLiteral("")),
                                  QVariant(), QVariant(QStringLiteral("Y"))}) {
        announce(value);
        EXPECT_FALSE(run()) << value.toString().toStdString();
        EXPECT_FALSE(QFile::exists(file())) << value.toString().toStdString();
    }
    conn().execute(QStringLiteral("DELETE FROM patient_data.tbHospitalInfo"));
    EXPECT_FALSE(run()) << "no hospital record";
    EXPECT_TRUE(starts.empty());
}

TEST_P(UpdateBatchTest, RunsOnlyWithTheAdministratorsSignature)
{
    const KeyPair other;
    // Each case starts from approved lines and the installed key, then spoils one thing.
    const std::vector<std::pair<const char *, std::function<void()>>> cases = {
        {"no signature",
         [&] { conn().execute(QStringLiteral("DELETE FROM radiology.tblBatchSignature")); }},
        {"another key's signature", [&] { approve(other); }},
        {"a signature of other lines",
         [&] { db::storeUpdateBatchSignature(conn(), installed.sign("echo update\nrm -rf ~\n")); }},
        {"a line changed after signing",
         [&] {
             conn().execute(
                 QStringLiteral("UPDATE radiology.tblBatchLineCodes SET lineCode = 'rm -rf ~'"));
         }},
        {"a line added after signing", [&] { addLine(2, QStringLiteral("rm -rf ~")); }},
        {"a signature that is no base64",
         [&] { db::storeUpdateBatchSignature(conn(), QStringLiteral("not*a*signature")); }},
        {"no key file", [&] { QFile::remove(keyFile()); }},
        {"a malformed key", [&] { installKey("c2hvcnQ=\n"); }},
        {"a key in the database and none installed",
         [&] {
             // The lines are properly signed by the key placed in the database, so this run would
             // pass if that key were accepted in place of a key file.
             QFile::remove(keyFile());
             approve(other);
             conn().execute(QStringLiteral("INSERT INTO radiology.tbRisSettings (SettingID, "
                                           "SettingName, SettingValue) VALUES (90, ?, ?)"),
                            {QStringLiteral("Update public key"),
                             QString::fromLatin1(other.publicText().trimmed())});
         }},
    };
    for (const auto &[name, spoil] : cases) {
        // A spoiling step may have changed or added lines or settings, so both tables are emptied
        // before the next case.
        conn().execute(QStringLiteral("DELETE FROM radiology.tblBatchLineCodes"));
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRisSettings"));
        addLine(1, QStringLiteral("echo update"));
        approve(installed);
        installKey(installed.publicText());
        // Proves the setup is good each time, so the refusal below can only come from the spoiled
        // part.
        ASSERT_TRUE(run()) << "the unspoilt update runs";
        starts.clear();

        spoil();
        EXPECT_FALSE(run()) << name;
        EXPECT_TRUE(starts.empty()) << name;
        // The good run left its file behind, so the refused run must also have removed it.
        EXPECT_FALSE(QFile::exists(file())) << name << ": an unapproved file is never written";
    }
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(UpdateBatchTest, RunsOncePerProgramRun)
{
    approve(installed);
    // Called directly because run() would clear the mark that makes the second call return false.
    EXPECT_TRUE(RunUpdateBatch(program.path()));
    EXPECT_FALSE(RunUpdateBatch(program.path()));
    EXPECT_EQ(starts.size(), 1u);
}

TEST_P(UpdateBatchTest, FailuresAreSilent)
{
    addLine(1, QStringLiteral("echo update"));
    approve(installed);
    SetUpdateBatchStarter(
        [](const QString &, const QStringList &, const QString &) { return false; });
    EXPECT_FALSE(run()) << "a file that cannot be started";
    // The file was written before the start failed, so it is still there and has to go before a
    // folder can take its name.
    ASSERT_TRUE(QFile::remove(file()));
    // A folder of the same name keeps the file from being opened for writing.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("tmpRISUpdate.Bat")));
    EXPECT_FALSE(run()) << "a file that cannot be written";
    ASSERT_TRUE(QDir(program.path()).rmdir(QStringLiteral("tmpRISUpdate.Bat")));
    // The dropped table and the closed connection are not restored, so these two cases come last.
    conn().execute(QStringLiteral("DROP TABLE radiology.tblBatchLineCodes"));
    EXPECT_FALSE(run()) << "a missing table";
    session().CurrentUser->closeConnection();
    EXPECT_FALSE(run()) << "no connection";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(UpdateBatchTest, TheAdministratorsKeysSignWhatTheWorkstationRuns)
{
    QTemporaryDir admin;
    ASSERT_TRUE(admin.isValid());
    const QString keys = admin.filePath(QStringLiteral("keys"));
    MakeUpdateKeys(keys);
    const QString secret = QDir(keys).filePath(QStringLiteral("ris-update.key"));
    // Masks out the owner's and current user's read and write bits; any bit left over, such as
    // group read, fails the check.
    EXPECT_EQ(QFile::permissions(secret) &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions())
        << "the secret key is its owner's only";
    EXPECT_THROW(MakeUpdateKeys(keys), std::runtime_error) << "a key pair is never overwritten";

    addLine(1, QStringLiteral("echo update"));
    addLine(2, QStringLiteral("{date}"));
    // The result is the number of lines signed.
    EXPECT_EQ(SignUpdateBatch(conn(), secret), 2);
    const auto stored = db::updateBatchSignature(conn());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->signedAt, QDateTime(QDate(2017, 1, 13), QTime(16, 45)));
    EXPECT_FALSE(run()) << "the key installed beside the program is another one";

    // The installation setting names the key file.
    SaveSetting(QStringLiteral("RIS"), QStringLiteral("Update"), QStringLiteral("PublicKey"),
                QDir(keys).filePath(QStringLiteral("ris-update.pub")));
    // The key beside the program is still the other one, so this passes only if the setting takes
    // precedence over it.
    ASSERT_TRUE(run());
    EXPECT_EQ(written(), "echo update\n_1.13.2017.exe /c /i /q /h /r /k /y\nF\n");

    EXPECT_EQ(SignUpdateBatch(conn(), secret), 2) << "signing again";
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tblBatchSignature"))
                  .field(QStringLiteral("n"))
                  .toInt(),
              1)
        << "replaces the stored signature";
    EXPECT_THROW(SignUpdateBatch(conn(), QDir(keys).filePath(QStringLiteral("ris-update.pub"))),
                 std::runtime_error)
        << "a public key cannot sign";
}

RIS_DB_TEST_SUITE(UpdateBatchTest);

} // namespace
} // namespace ris::test
