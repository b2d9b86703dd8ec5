/*
 * Checks that leaving the main window starts a signed update batch once, although two steps of the
 * exit ask for it. The fixture swaps the starter for one that only records the call, so no batch
 * is run, and uses temporary folders for the program and its settings.
 */
#include "core/settings.h"
#include "core/updatebatch.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ris::test {
namespace {

class FrmMainUpdateTest : public DbTest {
protected:
    void arrange() override
    {
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(settingsDir.isValid());
        setSettingsFolder(settingsDir.path());
        // The once-only state outlasts a window, so it is cleared before and after each test.
        ResetUpdateBatchRun();
        SetUpdateBatchStarter(
            [this](const QString &, const QStringList &arguments, const QString &folder) {
                started << arguments.value(0) + QStringLiteral(" in ") + folder;
                return true;
            });
    }
    void TearDown() override
    {
        // The recording starter captures this fixture, so it must be removed before the fixture is
        // destroyed.
        SetUpdateBatchStarter({});
        ResetUpdateBatchRun();
        setSettingsFolder(QString());
        DbTest::TearDown();
    }

    QTemporaryDir program;
    QTemporaryDir settingsDir;
    QStringList started;
};

TEST_P(FrmMainUpdateTest, TheExitRunsTheApprovedUpdateFromTheProgramFolderOnce)
{
    MakeUpdateKeys(program.path());
    conn().execute(QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, "
                                  "isRISUpdateAvail) VALUES (1, '1')"));
    conn().execute(QStringLiteral("INSERT INTO radiology.tblBatchLineCodes (lineNumber, "
                                  "lineCode) VALUES (1, 'echo update')"));
    // Signing comes after the inserts, because the lines have to exist before they can be
    // approved.
    SignUpdateBatch(conn(), QDir(program.path()).filePath(QStringLiteral("ris-update.key")));
    ASSERT_NO_FATAL_FAILURE(logInClerk());

    frmMain main;
    main.setProgramFolder(program.path());
    main.RunUpdateBatch();
    main.close();
    const QString file = QDir(program.path()).filePath(QStringLiteral("tmpRISUpdate.Bat"));
    EXPECT_EQ(started, QStringList{file + QStringLiteral(" in ") + program.path()})
        << "the log-off that exits and the unload both reach it; it runs on the first";
}

RIS_DB_TEST_SUITE(FrmMainUpdateTest);

} // namespace
} // namespace ris::test
