// The edges of a session on the demo hospital: a log-off, an idle log-off, the lock and Exit
// while the user has windows open. Every window ends with its user unless the same user comes
// back, and a window left open never acts for the next one.
#include "core/forms.h"
#include "core/idle.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/sessionguard.h"
#include "core/widgets/flexgrid.h"
#include "database/demodata.h"
#include "platform/usercomponent/logindialog.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/frmstatuspatientlist.h"
#include "shell/frmmain.h"
#include "shell/frmstandby.h"
#include "shell/frmuserrights.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/login.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimerEvent>

namespace ris {
namespace {

class SessionEdgeTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        setProgramFolder(m_programDir.path());
        qputenv("RIS_SETTINGS_DIR", m_settingsDir.path().toUtf8());
        qputenv("RIS_DATABASE", settings().address().toUtf8());
        session().CurrentUser.reset();
        IdleMonitor::instance().setClockForTests([this] { return m_clockMs; });
    }
    void TearDown() override
    {
        IdleMonitor::instance().setClockForTests({});
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main.get())
                w->hide();
        main.reset();
        dropAllSharedInstances();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_databaseEnv.restore();
        m_settingsEnv.restore();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void logIn(const QString &code, const QString &password)
    {
        test::startMainWindow(main, code, password);
    }
    // The next log-in dialog, however many windows lie under it.
    static void logInNextOver(const QString &code, const QString &password)
    {
        test::answerNextModalWhere(
            [](QWidget *w) { return qobject_cast<LoginDialog *>(w) != nullptr; },
            [code, password](QWidget *w) {
                auto *dialog = static_cast<LoginDialog *>(w);
                dialog->txtEmployeeCode->setText(code);
                dialog->txtPassword->setText(password);
                dialog->cmdOK->click();
                if (dialog->isVisible())
                    dialog->cmdCancel->click();
            });
    }
    // The idle check's tick as the main window's timer gives it, past the lock minutes.
    void idleTick()
    {
        session().IdleLockMinutes = QStringLiteral("1");
        m_clockMs += 61000;
        ASSERT_TRUE(main->tmrIdle->isActive());
        QTimerEvent tick(main->tmrIdle->timerId());
        QCoreApplication::sendEvent(main->tmrIdle, &tick);
    }
    // RADIO's result window of the work list's first pending X-ray (after `skip` of them), with
    // findings typed and not saved.
    frmResultEntry *openPendingResult(int skip, const QString &findings)
    {
        main->cmdMain_Click(0);
        frmStatusPatientList &list = frmStatusPatientList::instance();
        int row = -1;
        for (int r = 1; r < list.grdRequest->Rows() && row < 0; ++r)
            if (list.grdRequest->TextMatrix(r, 1).trimmed() == QLatin1String("X") && skip-- == 0)
                row = r;
        EXPECT_GT(row, 0) << "a pending request is listed";
        if (row < 0)
            return nullptr;
        const QString request = list.grdRequest->TextMatrix(row, 16).trimmed();
        list.grdRequest->setRow(row);
        list.grdRequest->setRowSel(row);
        list.cmdSelectPatient_Click();
        frmResultEntry *opened = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<frmResultEntry *>(w);
                r && r->isVisible() && r->ReqRequestNum == request)
                opened = r;
        EXPECT_NE(opened, nullptr) << "Select opens the result window";
        if (opened) {
            opened->txtInterpretation->setFocus();
            QTest::keyClicks(opened->txtInterpretation, findings);
        }
        return opened;
    }
    // Read through a workstation of its own: the window's connection ends with its session.
    db::RecordSet rows(const QString &sql, const QVariantList &binds = {})
    {
        return openAnother()->query(sql, binds);
    }
    QString mark(const QString &request)
    {
        return rows(QStringLiteral("SELECT COALESCE(isResultOngoing, '') AS m FROM "
                                  "radiology.tbRISRequestLine WHERE RequestNum = ?"),
                   {request})
            .text(QStringLiteral("m"));
    }
    int results(const QString &request)
    {
        return rows(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbRISResult WHERE "
                                  "RequestNum = ?"),
                   {request})
            .field(QStringLiteral("n"))
            .toInt();
    }
    static QStringList shown()
    {
        QStringList texts;
        for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
            texts << m.text;
        return texts;
    }

    std::unique_ptr<frmMain> main;
    QTemporaryDir m_programDir;
    QTemporaryDir m_settingsDir;
    test::SavedEnv m_settingsEnv{"RIS_SETTINGS_DIR"};
    test::SavedEnv m_databaseEnv{"RIS_DATABASE"};
    qint64 m_clockMs = 5000000;
};

// RADIO leaves a typed result open; the workstation goes idle, or is locked and handed on, and
// CLERK logs in: RADIO's windows are gone before CLERK gets the main window, their marks are
// released, one line says so, and the window left behind saves nothing for anyone.
TEST_P(SessionEdgeTest, AnotherUsersLogInEndsTheWindowsLeftOpen)
{
    for (const char *way : {"idle", "lock"}) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("RADIO"), QStringLiteral("radio")));
        QPointer<frmResultEntry> result =
            openPendingResult(0, QStringLiteral("Typed by RADIO, not saved."));
        ASSERT_TRUE(result);
        const QString request = result->ReqRequestNum;
        ASSERT_EQ(mark(request), QStringLiteral("RADIO"));
        QPointer<QPushButton> draft = result->cmdSave;
        MsgBoxScript::clear();
        logInNextOver(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (QLatin1String(way) == QLatin1String("idle")) {
            ASSERT_NO_FATAL_FAILURE(idleTick());
        } else {
            test::answerNextModal([](QWidget *w) {
                auto *standBy = qobject_cast<frmStandBy *>(w);
                ASSERT_NE(standBy, nullptr);
                standBy->cmdChangeUser->click();
            });
            main->mnuLock->trigger();
        }
        ASSERT_EQ(session().CurrentEmployeeID, QStringLiteral("CLERK"));
        EXPECT_FALSE(result && result->isVisible());
        EXPECT_FALSE(frmStatusPatientList::exists() && frmStatusPatientList::instance().isVisible());
        EXPECT_TRUE(sessionguard::windowsOf(sessionguard::generation()).isEmpty());
        EXPECT_EQ(mark(request), QString()) << "RADIO's mark is released";
        const QStringList texts = shown();
        ASSERT_EQ(texts.filter(QStringLiteral("The windows RADIO left open were closed: ")).size(),
                  1)
            << texts.join(QLatin1String(" | ")).toStdString();
        EXPECT_FALSE(texts.join(QLatin1Char(' ')).contains(QLatin1String("Save the changes")))
            << "nobody is asked about RADIO's typing";
        // Whatever is left of the window acts for nobody.
        if (draft) {
            MsgBoxScript::clear();
            QTest::mouseClick(draft, Qt::LeftButton);
            EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        }
        EXPECT_EQ(results(request), 0) << "nothing of RADIO's text is saved";
        EXPECT_TRUE(main->tmrIdle->isActive());
        main.reset();
        dropAllSharedInstances();
        session().reset();
    }
}

// ADMIN leaves User Rights open and the workstation goes idle under it: CLERK's log-in ends
// the window before he can use it, and the rights stay as they were.
TEST_P(SessionEdgeTest, TheRightsWindowLeftOpenGoesWithItsUser)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("ADMIN"), QStringLiteral("admin")));
    const QString before =
        rows(QStringLiteral("SELECT EmployeeRights FROM radiology.tbRadioUserRights WHERE "
                                  "EmployeeID = 'CLERK'"))
            .text(QStringLiteral("EmployeeRights"));
    bool answered = false;
    test::answerNextModal([&](QWidget *w) {
        auto *rights = qobject_cast<frmUserRights *>(w);
        ASSERT_NE(rights, nullptr) << w->objectName().toStdString();
        logInNextOver(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        ASSERT_NO_FATAL_FAILURE(idleTick());
        answered = true;
        EXPECT_EQ(session().CurrentEmployeeID, QStringLiteral("CLERK"));
        EXPECT_FALSE(rights->isVisible()) << "the window is gone before CLERK has the workstation";
        MsgBoxScript::clear();
        QTest::mouseClick(rights->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    });
    main->cmdUserRights_Click();
    ASSERT_TRUE(answered);
    EXPECT_EQ(session().CurrentEmployeeID, QStringLiteral("CLERK"));
    EXPECT_EQ(rows(QStringLiteral("SELECT EmployeeRights FROM radiology.tbRadioUserRights "
                                        "WHERE EmployeeID = 'CLERK'"))
                  .text(QStringLiteral("EmployeeRights")),
              before);
}

// After the lock the same user gets his windows back as they were, and goes on in them.
TEST_P(SessionEdgeTest, TheSameUserAfterTheLockGetsHisWindowsBack)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("RADIO"), QStringLiteral("radio")));
    const QString findings = QStringLiteral("Typed before the lock.");
    QPointer<frmResultEntry> result = openPendingResult(0, findings);
    ASSERT_TRUE(result);
    const QString request = result->ReqRequestNum;
    bool hiddenWhileLocked = false;
    test::answerNextModal([&](QWidget *w) {
        auto *standBy = qobject_cast<frmStandBy *>(w);
        ASSERT_NE(standBy, nullptr);
        hiddenWhileLocked = result && !result->isVisible();
        test::logInNext(QStringLiteral("RADIO"), QStringLiteral("radio"));
        standBy->cmdOK->click();
    });
    main->mnuLock->trigger();
    EXPECT_TRUE(hiddenWhileLocked) << "nothing of the work stays in sight of the locked screen";
    ASSERT_EQ(session().CurrentEmployeeID, QStringLiteral("RADIO"));
    ASSERT_TRUE(result && result->isVisible());
    EXPECT_TRUE(result->txtInterpretation->toPlainText().contains(findings));
    EXPECT_TRUE(frmStatusPatientList::instance().isVisible());
    EXPECT_EQ(mark(request), QStringLiteral("RADIO"));
    result->cmdRadCode->click();
    ASSERT_GT(result->grdDoctors->Rows(), 1);
    result->grdDoctors->setRow(1);
    result->grdDoctors_DblClick();
    MsgBoxScript::clear();
    result->cmdSave->click();
    ASSERT_EQ(results(request), 1) << shown().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COALESCE(EditedByID, TranscribedbyID) AS who FROM "
                                  "radiology.tbRISResult WHERE RequestNum = ?"),
                   {request})
                  .text(QStringLiteral("who")),
              QStringLiteral("RADIO"));
}

// A manual log-off asks in each window what its own close asks: Cancel keeps the session and
// the windows not yet closed; the next log-off goes through.
TEST_P(SessionEdgeTest, ALogOffAsksEachWindowAndCancelStopsIt)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("RADIO"), QStringLiteral("radio")));
    QPointer<frmResultEntry> first = openPendingResult(0, QStringLiteral("First findings."));
    QPointer<frmResultEntry> second = openPendingResult(1, QStringLiteral("Second findings."));
    ASSERT_TRUE(first && second);
    MsgBoxScript::clear();
    // The latest window is asked first: No lets it go, Cancel on the other keeps it.
    MsgBoxScript::setNextAnswer(vbNo);
    MsgBoxScript::setNextAnswer(vbCancel);
    main->cmdLogOff->click();
    EXPECT_EQ(shown(), QStringList({QStringLiteral("Save the changes to the result?"),
                                    QStringLiteral("Save the changes to the result?")}));
    EXPECT_EQ(session().CurrentEmployeeID, QStringLiteral("RADIO"));
    EXPECT_TRUE(main->tmrIdle->isActive());
    EXPECT_FALSE(second && second->isVisible());
    ASSERT_TRUE(first && first->isVisible());
    EXPECT_TRUE(first->txtInterpretation->toPlainText().contains(QLatin1String("First findings.")));

    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbNo);
    test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    main->cmdLogOff->click();
    EXPECT_EQ(session().CurrentEmployeeID, QStringLiteral("CLERK"));
    EXPECT_FALSE(first && first->isVisible());
    EXPECT_TRUE(shown().filter(QStringLiteral("left open")).isEmpty())
        << "RADIO closed his windows himself";
}

// Exit on every way out: each window with unsaved work asks first and Cancel keeps everything;
// then no window stays, no mark stays, and the program ends.
TEST_P(SessionEdgeTest, ExitAsksEachWindowThenEndsTheProgram)
{
    for (const char *way : {"button", "menu", "close box"}) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("RADIO"), QStringLiteral("radio")));
        QSignalSpy ended(main.get(), &frmMain::programEnded);
        QPointer<frmResultEntry> result = openPendingResult(0, QStringLiteral("Not saved."));
        ASSERT_TRUE(result);
        const QString request = result->ReqRequestNum;
        const auto exit = [&] {
            if (QLatin1String(way) == QLatin1String("button")) {
                MsgBoxScript::setNextAnswer(vbYes); // "Want to Exit Program?"
                main->cmdExit->click();
            } else if (QLatin1String(way) == QLatin1String("menu")) {
                main->mnuExit->trigger();
            } else {
                main->close();
            }
        };
        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(vbYes);
        MsgBoxScript::setNextAnswer(vbCancel);
        if (QLatin1String(way) != QLatin1String("button"))
            MsgBoxScript::clear(), MsgBoxScript::setNextAnswer(vbCancel);
        exit();
        EXPECT_TRUE(shown().contains(QStringLiteral("Save the changes to the result?")))
            << shown().join(QLatin1String(" | ")).toStdString();
        EXPECT_FALSE(main->startupEnded());
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(result && result->isVisible());
        EXPECT_TRUE(main->tmrIdle->isActive());
        EXPECT_EQ(ended.count(), 0);

        MsgBoxScript::clear();
        MsgBoxScript::setNextAnswer(vbYes);
        MsgBoxScript::setNextAnswer(vbNo);
        if (QLatin1String(way) != QLatin1String("button"))
            MsgBoxScript::clear(), MsgBoxScript::setNextAnswer(vbNo);
        exit();
        EXPECT_TRUE(main->startupEnded());
        EXPECT_EQ(ended.count(), 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->windowType() != Qt::Popup &&
                         w->windowType() != Qt::ToolTip)
                << w->objectName().toStdString();
        EXPECT_EQ(mark(request), QString());
        EXPECT_EQ(results(request), 0);
        main.reset();
        dropAllSharedInstances();
        session().reset();
    }
}

// The workstation goes idle while RADIO's window waits in a question. CLERK logs in: the question
// goes without an answer from either of them, and the window acts for nobody.
TEST_P(SessionEdgeTest, AnIdleLogOffWhileAQuestionWaitsLeavesTheQuestionToNobody)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("RADIO"), QStringLiteral("radio")));
    QPointer<frmResultEntry> result = openPendingResult(0, QStringLiteral("Waiting in a question."));
    ASSERT_TRUE(result);
    const QString request = result->ReqRequestNum;
    MsgBoxScript::stop();
    const auto scripted = qScopeGuard([] { MsgBoxScript::start(); });
    bool asked = false;
    test::answerNextModal([&](QWidget *box) {
        ASSERT_NE(qobject_cast<QMessageBox *>(box), nullptr) << box->objectName().toStdString();
        asked = true;
        logInNextOver(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // The line that says whose windows went is a box of its own: answered as it comes.
        test::answerNextModalWhere(
            [](QWidget *w) {
                auto *m = qobject_cast<QMessageBox *>(w);
                return m && m->text().contains(QLatin1String("left open were closed"));
            },
            [](QWidget *w) { static_cast<QMessageBox *>(w)->accept(); });
        ASSERT_NO_FATAL_FAILURE(idleTick());
        EXPECT_FALSE(box->isVisible()) << "the question is not left to CLERK";
    });
    result->close();
    ASSERT_TRUE(asked);
    EXPECT_EQ(session().CurrentEmployeeID, QStringLiteral("CLERK"));
    EXPECT_FALSE(result && result->isVisible());
    EXPECT_EQ(mark(request), QString());
    EXPECT_EQ(results(request), 0);
}

// Exit while another window's save is still running waits for it to end, then goes on.
TEST_P(SessionEdgeTest, ExitWaitsForASaveStillRunning)
{
    ASSERT_NO_FATAL_FAILURE(logIn(QStringLiteral("CLERK"), QStringLiteral("clerk")));
    QSignalSpy ended(main.get(), &frmMain::programEnded);
    QWidget saving;
    auto *save = new QPushButton(QStringLiteral("Save"), &saving);
    bool endedDuringTheSave = true;
    QObject::connect(save, &QPushButton::clicked, save, [&] {
        QEventLoop loop;
        QTimer::singleShot(0, main.get(), [&] {
            MsgBoxScript::setNextAnswer(vbYes);
            main->cmdExit->click();
            endedDuringTheSave = main->startupEnded();
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
        });
        loop.exec();
    });
    saving.show();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(endedDuringTheSave) << "the program does not end under a running save";
    QTRY_VERIFY_WITH_TIMEOUT(main->startupEnded(), 3000);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(saving.isVisible());
}

RIS_DB_TEST_SUITE(SessionEdgeTest);

} // namespace
} // namespace ris
