/*
 * Runs the main window's start-up from log-in to first section against a test database and checks
 * what the user meets: the title, the buttons, the running timers, the session's values and the
 * message boxes. The fixture supplies users, a hospital row and one section. A test then adds or
 * leaves out that section's setup row, queues an answer for the log-in dialog and calls Form_Load,
 * which goes through the whole start-up before it returns. startupEnded separates a start-up that
 * gave up from one that reached a usable window. The last test needs no database and tables the
 * wording of failure messages.
 */
#include "buildfiles/settings/frmsetup.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "platform/usercomponent/logindialog.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"
#include "tests/support/env.h"
#include "tests/support/login.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace ris {
namespace {

// No setup row is part of the common data. A test that calls setupRow gets a section ready for
// use; one that doesn't can reach the path for a section not yet set up.
class FrmMainStartupTest : public test::DbTest {
protected:
    // Constructed with the fixture, so before arrange overwrites the variable; TearDown can then
    // put the earlier value back.
    test::SavedEnv m_databaseEnv{"RIS_DATABASE"};
    void arrange() override
    {
        addUser(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        addUser(QStringLiteral("ADMIN"), QStringLiteral("adminpw"), true);
        // No section is added for department 77, which makes this the user whose account leads to
        // no section.
        addUser(QStringLiteral("NODEPT"), QStringLiteral("pw"), false, QString(),
                QStringLiteral("77"));
        conn().execute(
            QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, ClientName, "
                           "Company, Address1) VALUES (1, ?, 'DEMO HOSPITAL', 'Main St')"),
            {m_site});
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        // The start-up makes its own user component, which connects where the client is
        // configured to: this test's database.
        qputenv("RIS_DATABASE", settings().address().toUtf8());
        // Form_Load has to create the user component itself, so the session must not start with
        // one. A leftover would also spoil the checks that read CurrentUser afterwards.
        session().CurrentUser.reset();
    }
    // The environment belongs to the whole process. Without the restore, later tests would inherit
    // the address of this test's database.
    void TearDown() override
    {
        m_databaseEnv.restore();
        DbTest::TearDown();
    }
    // A second connection, because the start-up's own closes with the window.
    void sql(const QString &statement)
    {
        auto c = openAnother();
        c->execute(statement);
    }
    // The columns map sets further fields of the row by name, such as UnifiedSections = 1 for a
    // site that runs its sections as one.
    void setupRow(const QString &rev, const QMap<QString, QString> &columns = {})
    {
        auto c = openAnother();
        test::addSetupRow(*c, rev, columns);
    }
    QString m_site = QStringLiteral("DEMO");
};

// The plain case: one section with its setup row, a user without special rights and no rows in
// tbRisSettings. The later tests vary one or more of these.
TEST_P(FrmMainStartupTest, StartUpLandsInTheFirstSection)
{
    setupRow(QStringLiteral("XR"));
    frmMain w;
    // Queued before Form_Load because the log-in dialog is modal inside that call; set up
    // afterwards, the answer would come too late.
    test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
    w.Form_Load();
    ASSERT_FALSE(w.startupEnded());
    const Session &s = session();
    // An ASSERT, since the checks that follow dereference CurrentUser.
    ASSERT_TRUE(s.CurrentUser);
    EXPECT_TRUE(s.CurrentUser->Connected());
    EXPECT_EQ(s.CurrentRevenueID, QStringLiteral("XR"));
    EXPECT_EQ(s.CurrentSectionName, QStringLiteral("X-RAY SECTION"));
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("Diagnostic Imaging - DEMO HOSPITAL : X-RAY SECTION v.0.1.0"));
    EXPECT_EQ(s.SiteCode, QStringLiteral("DEMO"));
    EXPECT_EQ(s.CurrentUser->SQLConnection()->commandTimeout(), 120);
    EXPECT_TRUE(s.OptionEnableRadioPF);
    EXPECT_FALSE(s.DiscountEnabled);
    EXPECT_EQ(s.NurseListLoaded, QStringLiteral("0"));
    EXPECT_TRUE(s.AppointmentAlert);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    for (QTimer *t : {w.tmrIdle, w.tmrTimer, w.tmrMerlin, w.tmrNotice, w.tmrAppointment, w.tmrLight,
                      w.tmrLightRequest, w.TimerLightAppt})
        EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
    for (QTimer *t : {w.tmrHolidayNotice, w.tmrOPDComm})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();

    // isHidden reads the widget's own state. isVisible would also be false for a widget whose
    // window is not on screen, and so would prove less.
    EXPECT_TRUE(w.cmdPendingReq->isHidden());
    EXPECT_FALSE(w.mnuPendingRequest->isEnabled());
    EXPECT_FALSE(w.cmdDeleteResult->isEnabled()) << "the clerk is no doctor";
    EXPECT_TRUE(w.cmdDeleteResult->text().isEmpty());
    EXPECT_EQ(w.cmdCharge->text(), QStringLiteral("OutPatient Request (F5)"));
    EXPECT_TRUE(w.Frame3->isHidden()) << "no film functions in an empty settings table";
    EXPECT_TRUE(w.cmdVerifyRights->isHidden());
    // Whether a menu is offered in its parent is decided by its menuAction. The QMenu's own
    // visibility only tells whether it is popped open.
    EXPECT_FALSE(w.cmdPF->menuAction()->isVisible());
    EXPECT_FALSE(w.cmbTools->menuAction()->isVisible());
    EXPECT_FALSE(w.Picture2->isHidden());
}

// With site MIRVO, unified sections and four settings switched on, the title drops " : X-RAY
// SECTION", the request buttons carry other captions, and Frame3, cmdVerifyRights, cmdPF and
// cmbTools, hidden in the plain case, appear.
TEST_P(FrmMainStartupTest, SiteAndSettingsShapeTheWindow)
{
    m_site = QStringLiteral("MIRVO");
    // arrange inserted the hospital row before the test body began, so the site has to be changed
    // in the table, and before Form_Load reads it.
    sql(QStringLiteral("UPDATE patient_data.tbHospitalInfo SET ClientName = 'MIRVO'"));
    setupRow(QStringLiteral("XR"), {{QStringLiteral("UnifiedSections"), QStringLiteral("1")}});
    sql(QStringLiteral(
        "INSERT INTO radiology.tbRisSettings (SettingID, SettingName, SettingValue) VALUES "
        "(26, 'Films', '1'), (37, 'Verify rights', '1'), (39, 'PF', '1'), (42, 'Inventory', '1')"));
    frmMain w;
    test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
    w.Form_Load();
    ASSERT_FALSE(w.startupEnded());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Diagnostic Imaging - DEMO HOSPITAL v.0.1.0"));
    EXPECT_EQ(w.btnInRequest->text(), QStringLiteral("IPD Request Entry(F4)"));
    EXPECT_EQ(w.cmdCharge->text(), QStringLiteral("HMO Px Trans (F5)"));
    EXPECT_EQ(w.btnAssessment->text(), QStringLiteral("CASH Px Trans (F6)"));
    // The element type is spelled out because the widgets are of different classes, from which a
    // bare braced list can't deduce a common one.
    for (QWidget *c : std::initializer_list<QWidget *>{
             w.Frame3, w.btnAdjust, w.btnWaste, w.btnFilms, static_cast<QWidget *>(w.Label1[8]),
             w.cmdVerifyRights, static_cast<QWidget *>(w.Label1[12])})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(w.cmdPF->menuAction()->isVisible());
    EXPECT_TRUE(w.cmbTools->menuAction()->isVisible());
    EXPECT_FALSE(w.cmbModifyRP->isVisible());
    EXPECT_TRUE(w.inv->menuAction()->isVisible());
    EXPECT_TRUE(session().RisInventory);
}

// The clerk may not open the settings, so the missing setup can't be supplied. The order of the
// boxes matters: first the notice that names XR, then the refusal.
TEST_P(FrmMainStartupTest, SectionWithoutSetupEndsTheProgramForAUserWithoutSettingsRight)
{
    frmMain w;
    test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
    w.Form_Load();
    EXPECT_TRUE(w.startupEnded());
    const auto &shown = MsgBoxScript::shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("Please contact IT department.\r\n"
                             "Settings for Revenue Code {XR} has not yet been set."));
    // The mask 0x70 keeps only the icon bits of a style, so the buttons don't affect the
    // comparison: vbInformation is 0x40 and vbCritical is 0x10.
    EXPECT_EQ(shown[0].style & 0x70, int(vbInformation));
    EXPECT_EQ(shown[1].text, QStringLiteral("System Settings Access Denied."));
    EXPECT_EQ(shown[1].style & 0x70, int(vbCritical));
    EXPECT_EQ(shown[1].title, QStringLiteral("Diagnostic Imaging System"));
}

TEST_P(FrmMainStartupTest, SectionWithoutSetupOpensTheSettingsForAUserWithTheRight)
{
    frmMain w;
    test::logInNext(QStringLiteral("ADMIN"), QStringLiteral("adminpw"));
    QString caption;
    // Answered after the log-in dialog: the settings window comes next.
    QTimer::singleShot(0, [&caption]() {
        // The zero timer needs a running event loop, so this is registered during Form_Load and
        // doesn't wait beside the log-in's answer. Capturing caption by reference holds because
        // the dialog is answered before Form_Load returns.
        test::answerNextModal([&caption](QWidget *dialog) {
            // A different dialog would leave caption empty, which the comparison after Form_Load
            // reports.
            if (qobject_cast<frmSetup *>(dialog)) {
                caption = dialog->windowTitle();
                qobject_cast<frmSetup *>(dialog)->Command2->click();
            }
        });
    });
    w.Form_Load();
    EXPECT_EQ(caption, QStringLiteral("Settings"));
    EXPECT_FALSE(w.startupEnded()) << "the start-up goes on after the settings window";
    // One box against the clerk's two: with the right to the settings there is no refusal.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(session().OptionEnableRadioPF);
    EXPECT_TRUE(w.tmrTimer->isActive());
}

// Two dropped tables break the start-up at different stages. The ending " Program Settings. "
// marks a failure before the setup was loaded; a failure after it shows the bare text.
TEST_P(FrmMainStartupTest, FailuresBeforeAndAfterTheSetupAreToldApart)
{
    setupRow(QStringLiteral("XR"));
    {
        sql(QStringLiteral("DROP TABLE build_file.tbcoHolidays"));
        frmMain w;
        test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        w.Form_Load();
        EXPECT_TRUE(w.startupEnded());
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const auto &box = MsgBoxScript::shown().first();
        EXPECT_FALSE(box.text.endsWith(QLatin1String(" Program Settings. ")))
            << box.text.toStdString();
        EXPECT_EQ(box.style & 0x70, int(vbCritical));
    }
    // Shown boxes add up across windows, so the first failure's box must go before the second is
    // counted.
    MsgBoxScript::clear();
    {
        // tbcoHolidays is still missing here. That the ending appears all the same shows that
        // tbRisSettings is needed earlier.
        sql(QStringLiteral("DROP TABLE radiology.tbRisSettings"));
        frmMain w;
        test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        w.Form_Load();
        EXPECT_TRUE(w.startupEnded());
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_TRUE(
            MsgBoxScript::shown().first().text.endsWith(QLatin1String(" Program Settings. ")));
    }
}

// For this site and form, XR becomes MS in CurrentRevenueID while BaseRevenueID keeps XR. The
// setup row is stored under XR and the clerk still gets in, so the setup is looked up by the
// section's own code and not by the replacement.
TEST_P(FrmMainStartupTest, SiteCodeReplacesTheSectionsRevenueID)
{
    sql(QStringLiteral("UPDATE patient_data.tbHospitalInfo SET ClientName = 'TREVAN'"));
    sql(QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET Form = 'MRI', Gtype = 4"));
    setupRow(QStringLiteral("XR"));
    frmMain w;
    test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
    w.Form_Load();
    ASSERT_FALSE(w.startupEnded());
    EXPECT_EQ(session().CurrentRevenueID, QStringLiteral("MS"));
    EXPECT_EQ(session().BaseRevenueID, QStringLiteral("XR"));
    EXPECT_EQ(session().CurrentSectionName, QStringLiteral("MRI SECTION"));
}

// Having no section is not fatal: the user is told and lands in XR. The setup row is still needed,
// because the fallback section goes through the same setup check.
TEST_P(FrmMainStartupTest, UserWithoutSectionsIsToldOfTheDefaultDepartment)
{
    setupRow(QStringLiteral("XR"));
    frmMain w;
    test::logInNext(QStringLiteral("NODEPT"), QStringLiteral("pw"));
    w.Form_Load();
    ASSERT_FALSE(w.startupEnded());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().text,
              QStringLiteral("There is no department added to your account.\r\n"
                             "Please Contact IT Department to add department.[UserManager]\r\n\r\n"
                             "Default department activated."));
    EXPECT_EQ(session().CurrentRevenueID, QStringLiteral("XR"));
}

// The component fails before any log-in, so no answer is queued. The text has both the
// "(CurrentUser)" mark and the settings ending, as in the first row of the StartupFailureText
// table.
TEST_P(FrmMainStartupTest, UserComponentThatCannotBeCreatedIsNamed)
{
    frmMain w;
    failNextUserComponentCreation(QStringLiteral("Class not registered"));
    // Compared as a difference, so dialogs answered earlier don't matter.
    const int before = test::answeredModals();
    w.Form_Load();
    EXPECT_TRUE(w.startupEnded());
    EXPECT_EQ(test::answeredModals(), before) << "the log-in dialog must never be shown";
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const auto &box = MsgBoxScript::shown().first();
    EXPECT_TRUE(box.text.startsWith(QLatin1String("(CurrentUser)")));
    EXPECT_TRUE(box.text.endsWith(QLatin1String(" Program Settings. ")));
    EXPECT_EQ(box.title, QStringLiteral("Diagnostic Imaging System"));
    EXPECT_EQ(box.style & 0x70, int(vbCritical));
}

// Of the start-ups here that end early, this is the one without a message box from the main
// window. It stops at the log-in, so no setup row is needed.
TEST_P(FrmMainStartupTest, LogInThatDoesNotConnectEndsTheProgramSilently)
{
    frmMain w;
    test::logInNext(QStringLiteral("CLERK"), QStringLiteral("wrong"));
    w.Form_Load();
    EXPECT_TRUE(w.startupEnded());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_FALSE(session().CurrentUser) << "closing the window releases the user component";
}

TEST_P(FrmMainStartupTest, ADataFolderOthersCanReadIsNamedAfterTheLogIn)
{
    if (engine() != db::Engine::Sqlite)
        GTEST_SKIP() << "a server's data has no folder here";
    setupRow(QStringLiteral("XR"));
    const QString folder = settings().folder;
    // Both cases keep the owner's full access, since the database in the folder must stay usable;
    // on a folder the execute bit is what allows entering it.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const struct {
        const char *name;
        QFileDevice::Permissions permissions;
        bool warned;
    } cases[] = {
        {"0755",
         owner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
             QFileDevice::ExeOther,
         true},
        {"0700", owner, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        ASSERT_TRUE(QFile::setPermissions(folder, c.permissions));
        {
            // The window has its own block, so it is gone before the next case changes the
            // folder's permissions.
            frmMain w;
            test::logInNext(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
            w.Form_Load();
            ASSERT_FALSE(w.startupEnded());
        }
        int warnings = 0;
        for (const MsgBoxScript::Shown &box : MsgBoxScript::shown()) {
            // The warning is recognised by the folder's path in the platform's notation; other
            // boxes are not counted.
            if (!box.text.contains(QDir::toNativeSeparators(folder)))
                continue;
            ++warnings;
            EXPECT_EQ(box.style, int(vbExclamation));
            EXPECT_TRUE(box.text.startsWith(QLatin1String("Other accounts of this computer")));
        }
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
    }
    QFile::setPermissions(folder, owner);
}

// TEST_P only defines a pattern. Without an instantiation none of the tests above would run.
RIS_DB_TEST_SUITE(FrmMainStartupTest);

// A polling text, if there is one, replaces both the mark and the error; the ending depends on
// setupLoaded alone. So "poll failed" with userMark set and no setup gives "poll failed Program
// Settings. ", without "(CurrentUser)" or "boom".
TEST(StartupFailureText, Table)
{
    struct Case {
        const char *polling;
        bool userMark, setupLoaded;
        const char *expected;
    };
    const Case cases[] = {
        {"", true, false, "(CurrentUser)boom Program Settings. "},
        {"", false, false, "boom Program Settings. "},
        {"", false, true, "boom"},
        {"poll failed", false, true, "poll failed"},
        {"poll failed", true, false, "poll failed Program Settings. "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StartupFailureText(QString::fromLatin1(c.polling), c.userMark, c.setupLoaded,
                                     QStringLiteral("boom")),
                  QString::fromLatin1(c.expected));
}

} // namespace
} // namespace ris
