/*
 * Runs the main window through whole log-ins: start-up, log-off to another user, idle lock,
 * stand-by and exit. The fixture seeds users, sections and rights, points RIS_DATABASE at the test
 * database and gives the idle monitor a clock the tests can move. Most dialogs are modal, so their
 * answers are queued before the action that opens them. Results are read from the session and the
 * window, and from the database through a second connection.
 */
#include "core/idle.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/usercomponent/logindialog.h"
#include "platform/usercomponent/usercomponent.h"
#include "shell/frmmain.h"
#include "shell/frmstandby.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/login.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

namespace ris {
namespace {

// CLERK and RADIO differ in section and rights, so a change of user shows in the session, the
// title and the buttons. The window is not built in arrange(): a test that needs one starts it,
// after its own rows are in.
class FrmMainSessionTest : public test::DbTest {
protected:
    test::SavedEnv m_databaseEnv{"RIS_DATABASE"};
    void arrange() override
    {
        addUser(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        // The "30" matches the value given to the CT section below, and RADIO's log-in does end up
        // in CT.
        addUser(QStringLiteral("RADIO"), QStringLiteral("radiopw"), false, QString(),
                QStringLiteral("30"));
        conn().execute(
            QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, ClientName, "
                           "Company, Address1, RISIdleTimeLock) VALUES (1, 'DEMO', "
                           "'DEMO HOSPITAL', 'Main St', '10')"));
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("CT"), QStringLiteral("CTSCAN"), 1,
                         QStringLiteral("30"), true, QStringLiteral("C.T. SCAN"));
        // The two setups differ in company and colour scheme, so a test can tell whose setup is
        // loaded.
        test::addSetupRow(conn(), QStringLiteral("XR"), {{QStringLiteral("company"), "1"}});
        test::addSetupRow(conn(), QStringLiteral("CT"),
                          {{QStringLiteral("company"), "2"}, {QStringLiteral("ColorScheme"), "1"}});
        // The right is stored twice, as the list '|7' here and as an item row below.
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                                      "EmployeeRights, isActive) VALUES ('RADIO', '|7', '1')"));
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, "
                                      "RightsID) VALUES ('RADIO', '7')"));
        // The start-up opens its own connection from this address, so it has to be set before
        // Form_Load runs.
        qputenv("RIS_DATABASE", settings().address().toUtf8());
        session().CurrentUser.reset();
        // The lambda reads m_clockMs through this, so TearDown must take it out before the fixture
        // is gone.
        IdleMonitor::instance().setClockForTests([this] { return m_clockMs; });
    }
    void TearDown() override
    {
        IdleMonitor::instance().setClockForTests({});
        main.reset();
        m_databaseEnv.restore();
        DbTest::TearDown();
    }
    // The start-up as CLERK, on a window of its own.
    void startAsClerk()
    {
        main = std::make_unique<frmMain>();
        // Queued first, because Form_Load opens the log-in dialog and waits for it.
        test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        main->Form_Load();
        ASSERT_FALSE(main->startupEnded());
        ASSERT_EQ(session().CurrentEmployeeID, "CLERK");
    }
    // Statements of the test go through a second connection: the start-up's own is the window's.
    void exec(const QString &sql)
    {
        // The connection lasts for this one call, so nothing of the test stays open beside the
        // window's own.
        auto c = openAnother();
        c->execute(sql);
    }
    db::RecordSet rows(const QString &sql)
    {
        auto c = openAnother();
        return c->query(sql);
    }

    std::unique_ptr<frmMain> main;
    // In milliseconds. The idle test moves it forward, so minutes of idleness pass at once.
    qint64 m_clockMs = 1000000;
};

TEST_P(FrmMainSessionTest, LogOffHandsTheWindowToTheNextUser)
{
    // A mark RADIO left behind in a crash, and one that another employee holds.
    {
        // The block closes this connection before the start-up begins. Both marks have the same
        // old date and differ in their holder, so only the name can decide which one is cleared.
        const auto c = openAnother();
        test::addRequestLine(*c, "R1", "CT",
                             {{"HospNum", "H1"},
                              {"isResultOngoing", "RADIO"},
                              {"OngoingSince", "2020-01-01 08:00:00"}});
        test::addRequestLine(*c, "R2", "CT",
                             {{"HospNum", "H2"},
                              {"isResultOngoing", "NURSE"},
                              {"OngoingSince", "2020-01-01 08:00:00"}});
    }
    startAsClerk();
    // Records how things stand for CLERK, so the opposite values after the log-off are known to
    // come from RADIO's log-in.
    EXPECT_FALSE(session().SetupColorScheme);
    EXPECT_FALSE(main->btnBorrow->isEnabled());

    // Typed in lower case on purpose: the session must still end up with "RADIO" as stored.
    test::logInNext(QStringLiteral("radio"), QStringLiteral("radiopw"));
    main->cmdLogOff->click();

    const Session &s = session();
    EXPECT_FALSE(main->startupEnded());
    EXPECT_EQ(s.CurrentEmployeeID, "RADIO");
    EXPECT_EQ(s.CurrentRevenueID, "CT");
    EXPECT_EQ(s.SetupCompany, "2") << "the new section's setup";
    EXPECT_TRUE(s.SetupColorScheme);
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("C.T. SCAN")))
        << main->windowTitle().toStdString();
    EXPECT_TRUE(main->btnBorrow->isEnabled()) << "RADIO's rights";
    EXPECT_TRUE(main->tmrIdle->isActive());
    // Compares addresses: the session must use the very connection of the new user, not merely one
    // to the same database.
    EXPECT_EQ(&s.connection(), s.CurrentUser->SQLConnection());
    // The components made at start follow the new log-in, not the closed connection.
    ASSERT_TRUE(s.CodeSearch);
    ASSERT_TRUE(s.ResultEntryComponent);
    EXPECT_EQ(s.CodeSearch->Connection(), s.CurrentUser->SQLConnection());
    EXPECT_EQ(s.PatientSearch->InitConnection(), s.CurrentUser->SQLConnection());
    EXPECT_EQ(s.ResultEntryComponent->DataConnection(), s.CurrentUser.get());
    EXPECT_EQ(s.ResultEntryComponent->UserID, "RADIO");
    EXPECT_EQ(s.ResultEntryComponent->RevenueID, "CT");

    // The log-off must fill in CLERK's existing row. A count of one shows that it did not add a
    // second.
    db::RecordSet clerk = rows(QStringLiteral(
        "SELECT LogOutDate FROM radiology.tbRadiology_UserLogin WHERE EmployeeID = 'CLERK'"));
    ASSERT_EQ(clerk.recordCount(), 1);
    EXPECT_FALSE(clerk.field(QStringLiteral("LogOutDate")).isNull());
    db::RecordSet radio = rows(
        QStringLiteral("SELECT LogOutDate, Workstation FROM radiology.tbRadiology_UserLogin WHERE "
                       "EmployeeID = 'RADIO'"));
    ASSERT_EQ(radio.recordCount(), 1);
    EXPECT_TRUE(radio.field(QStringLiteral("LogOutDate")).isNull());
    EXPECT_EQ(radio.text(QStringLiteral("Workstation")), QSysInfo::machineHostName());

    // COALESCE makes a NULL mark read as '', so the check does not depend on how the mark was
    // cleared. Sorted by HospNum, RADIO's line H1 comes first and NURSE's H2 second.
    db::RecordSet marks = rows(QStringLiteral(
        "SELECT HospNum, COALESCE(isResultOngoing, '') AS m FROM radiology.tbRISRequestLine "
        "ORDER BY HospNum"));
    ASSERT_EQ(marks.recordCount(), 2);
    EXPECT_EQ(marks.text(QStringLiteral("m")), "") << "RADIO's stale mark is cleared";
    marks.moveNext();
    EXPECT_EQ(marks.text(QStringLiteral("m")), "NURSE");
}

TEST_P(FrmMainSessionTest, AStaleMarkStaysWhileTheEmployeeIsLoggedInElsewhere)
{
    {
        const auto c = openAnother();
        test::addRequestLine(*c, "R1", "CT",
                             {{"HospNum", "H1"},
                              {"isResultOngoing", "RADIO"},
                              {"OngoingSince", "2020-01-01 08:00:00"}});
        // The one difference from the test before: a log-in of RADIO on another workstation, with
        // no log-out date given. RADIO may still be working there, so the mark has to stay despite
        // its age.
        test::addLogIn(*c, 900, "RADIO",
                       {{"LogInDate", "2020-01-01 07:00:00"}, {"Workstation", "OTHER-PC"}});
    }
    startAsClerk();
    test::logInNext(QStringLiteral("RADIO"), QStringLiteral("radiopw"));
    main->cmdLogOff->click();
    ASSERT_EQ(session().CurrentEmployeeID, "RADIO");
    EXPECT_EQ(rows(QStringLiteral("SELECT isResultOngoing FROM radiology.tbRISRequestLine"))
                  .text(QStringLiteral("isResultOngoing")),
              "RADIO");
}

TEST_P(FrmMainSessionTest, AFailedLogInAfterALogOffEndsTheProgram)
{
    startAsClerk();
    // Cancels the log-in that follows the log-off. With nobody logged in, the window must report
    // its end and stop the idle timer.
    test::cancelNextLogIn();
    main->cmdLogOff->click();
    EXPECT_TRUE(main->startupEnded());
    EXPECT_FALSE(session().CurrentUser);
    EXPECT_FALSE(main->tmrIdle->isActive());
}

TEST_P(FrmMainSessionTest, IdleLogOffAtTheLockMinutes)
{
    // The limit is minutes times 60, so "1" holds at 59 seconds and logs off at 60. The step from
    // 59 to 61 shows that passing the limit is enough without hitting it exactly. "0" and "abc"
    // mean no lock, and even 5000 idle seconds leave the label alone. "2 minutes" counts as 2: at
    // 119 seconds it is still one short of 120.
    const struct {
        const char *minutes;
        std::vector<int> ticks; // idle seconds at each tick
        const char *label;      // lblCaption afterwards ("-" untouched)
        bool logsOff;
    } cases[] = {
        {"0", {5000}, "-", false},   {"abc", {5000}, "-", false},
        {"1", {59}, "59", false},    {"1", {59, 60}, "60", true},
        {"1", {59, 61}, "61", true}, {"2 minutes", {119}, "119", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + " " + std::to_string(c.ticks.back()));
        startAsClerk();
        // Set after the start-up, so that the case's own value is in force at the ticks.
        session().IdleLockMinutes = QString::fromLatin1(c.minutes);
        main->lblCaption->setText(QStringLiteral("-"));
        // A running total over the whole test, so the cases compare the difference.
        const int before = test::answeredModals();
        if (c.logsOff)
            test::cancelNextLogIn();
        // Marks the moment idleness is counted from. start takes the same clock value right after
        // it.
        IdleMonitor::instance().noteInput();
        const qint64 start = m_clockMs;
        for (int seconds : c.ticks) {
            // Counted from start and not from the last tick: {59, 60} ends at 60 idle seconds, not
            // at 119.
            m_clockMs = start + qint64(seconds) * 1000;
            main->tmrIdle_Timer();
        }
        EXPECT_EQ(main->lblCaption->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(main->startupEnded(), c.logsOff);
        EXPECT_EQ(test::answeredModals() - before, c.logsOff ? 1 : 0);
        // The window goes before the session is reset, and the next case starts both anew.
        main.reset();
        session().reset();
    }
}

TEST_P(FrmMainSessionTest, LockAndUnlock)
{
    startAsClerk();
    // This runs inside trigger() below, when the stand-by window opens. It has to unlock before it
    // returns, or the lock would not end.
    test::answerNextModal([](QWidget *w) {
        auto *standBy = qobject_cast<frmStandBy *>(w);
        ASSERT_NE(standBy, nullptr);
        EXPECT_FALSE(standBy->windowFlags() & Qt::WindowCloseButtonHint);
        // The fixed part of the label is 23 characters long, with its trailing space. The initials
        // after it are not checked.
        EXPECT_EQ(standBy->lblUser->text().left(23), "Current User Initials: ");
        EXPECT_EQ(standBy->fraDetail->findChild<QLabel *>("lblStandBy")->text(), "STAND-BY MODE");
        standBy->reject(); // Escape does not unlock
        ASSERT_TRUE(standBy->isVisible());
        // Pressing OK asks for a log-in of its own, so its answer is queued while the stand-by
        // window is still up.
        test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        standBy->cmdOK->click();
    });
    main->mnuLock->trigger();
    EXPECT_FALSE(main->startupEnded());
    EXPECT_EQ(session().CurrentEmployeeID, "CLERK");
    EXPECT_TRUE(main->tmrTimer->isActive());
    // One row from the start-up and one from the unlock: unlocking counts as a new log-in.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbRadiology_UserLogin"))
                  .field(QStringLiteral("n"))
                  .toInt(),
              2);

    // A failed unlock ends the program.
    test::answerNextModal([](QWidget *w) {
        test::cancelNextLogIn();
        static_cast<frmStandBy *>(w)->cmdChangeUser->click();
    });
    main->mnuLock->trigger();
    EXPECT_TRUE(main->startupEnded());
}

TEST_P(FrmMainSessionTest, CtrlShiftLShowsTheStandByWindowWithTheTimersRunning)
{
    startAsClerk();
    main->show();
    main->activateWindow();
    // The key press has to reach a window that is shown and active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    int standBys = 0;
    test::answerNextModal([this, &standBys](QWidget *w) {
        ASSERT_NE(qobject_cast<frmStandBy *>(w), nullptr);
        ++standBys;
        // Checked while the stand-by window is open, since the point is that this way in does not
        // stop the polls or the idle count.
        for (QTimer *t :
             {main->tmrIdle, main->tmrTimer, main->tmrNotice, main->tmrAppointment, main->tmrLight})
            EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
        test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        static_cast<frmStandBy *>(w)->cmdOK->click();
    });
    QTest::keyClick(main.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    // Guards against the shortcut doing nothing, in which case none of the checks in the lambda
    // would have run.
    EXPECT_EQ(standBys, 1);
    EXPECT_TRUE(main->tmrTimer->isActive());

    // Ctrl+Shift with another key shows nothing.
    const int before = test::answeredModals();
    // The stand-by window took the activation, so the main window must have it back before the
    // next key press counts.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // Gives a dialog that was merely queued the chance to open before the test claims that there
    // is none.
    QApplication::processEvents();
    EXPECT_EQ(test::answeredModals(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(FrmMainSessionTest, ExitProgramFromTheStandByWindowStillClosesTheLogInRow)
{
    startAsClerk();
    // Leaves from inside the lock, without a new log-in. The single row of the start-up must still
    // get its log-out date.
    test::answerNextModal([](QWidget *w) { static_cast<frmStandBy *>(w)->cmdExit->click(); });
    main->mnuLock->trigger();
    EXPECT_TRUE(main->startupEnded());
    EXPECT_FALSE(rows(QStringLiteral("SELECT LogOutDate FROM radiology.tbRadiology_UserLogin"))
                     .field(QStringLiteral("LogOutDate"))
                     .isNull());
}

TEST_P(FrmMainSessionTest, ExitAsksFirstAndNoChangesNothing)
{
    startAsClerk();
    // Drops messages left from the start-up, so that the size check counts the question alone.
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbNo);
    main->cmdExit->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text, "Want to Exit Program?");
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbYesNo | vbQuestion);
    // After No the window must be as before, with the idle timer still running.
    EXPECT_FALSE(main->startupEnded());
    EXPECT_TRUE(main->tmrIdle->isActive());

    MsgBoxScript::setNextAnswer(vbYes);
    main->cmdExit->click();
    EXPECT_TRUE(main->startupEnded());
}

TEST_P(FrmMainSessionTest, TheStandByWindowTakesTheColourScheme)
{
    // The lowest byte of the number is red, so 255 gives QColor(255, 0, 0) and not blue.
    SaveSetting("TalvexColor", "FormColor", "BandColor", "255"); // red
    SaveSetting("TalvexColor", "FormColor", "OtherColor", "not a colour");
    // Switched on before the window is built, because its colours are checked straight after
    // construction.
    session().SetupColorScheme = true;
    frmStandBy standBy;
    EXPECT_EQ(standBy.Label1->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(standBy.lblUser->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(standBy.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button))
        << "a missing key gives the default";
    DeleteSetting("TalvexColor", "FormColor");
}

TEST_P(FrmMainSessionTest, UserLogsOpenOnlyAfterTheAdministrativeCheck)
{
    startAsClerk();
    // Calls the handler directly, as clicking a disabled button does nothing in Qt. That way the
    // check inside the handler is what refuses CLERK.
    main->cmdUserlogs_Click(); // CLERK has no settings right
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Access Denied!");
    EXPECT_EQ(MsgBoxScript::shown().last().style, vbExclamation);

    // ADMIN gets right 24, in the list and as an item, and comes in by way of a log-off, so the
    // button is enabled by the new log-in and not by the test.
    addUser(QStringLiteral("ADMIN"), QStringLiteral("adminpw"), true);
    exec(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, "
                        "isActive) VALUES ('ADMIN', '|24', '1')"));
    exec(QStringLiteral("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES "
                        "('ADMIN', '24')"));
    test::logInNext(QStringLiteral("ADMIN"), QStringLiteral("adminpw"));
    main->cmdLogOff->click();
    ASSERT_EQ(session().CurrentEmployeeID, "ADMIN");
    ASSERT_TRUE(main->cmdUserlogs->isEnabled());
    QString opened;
    // Joins name and title so that one comparison covers both, then closes the dialog so that
    // click() can return.
    test::answerNextModal([&opened](QWidget *dialog) {
        opened = dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    main->cmdUserlogs->click();
    EXPECT_EQ(opened, "frmUserLogs|User Logs Viewer");
}

RIS_DB_TEST_SUITE(FrmMainSessionTest);

} // namespace
} // namespace ris
