/*
 * Presses the main window's buttons and menu items by object name and checks which window opens,
 * whether it is modal, what a refusal says and which values are handed over. A table pairs
 * controls with their guard and expected window, and the broad tests walk it. An event filter on
 * the application notes the window that shows and closes a modal one, so the call that opened it
 * can return. Flows with several dialogs arm an answer for each dialog before the action that
 * opens it. Log-in, message record and session carry over from one table row to the next, so they
 * are set anew where a row depends on them.
 */
#include "cashiering/frmcreditmemo.h"
#include "core/clsfunction.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/hospitalpassword.h"
#include "database/passwordhash.h"
#include "dialogs/frmsearchrequest.h"
#include "platform/characters/character.h"
#include "platform/components/components.h"
#include "reports/frmdaterange.h"
#include "reports/frmdaterangewithid.h"
#include "reports/frmreportbrowser.h"
#include "results/signing/frmdeletepassword.h"
#include "scheduling/frmeditappointment.h"
#include "shell/frmaccess.h"
#include "shell/frmmain.h"
#include "supplies/frmrequestformpackage.h"
#include "tests/dialogs/requestrows.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace ris {
namespace {

// Catches the first window shown while an entry runs; a modal one is closed again at once, so
// the entry returns.
class ShowCatcher : public QObject {
public:
    // Installed on the application, so it sees the events of all windows from construction until
    // destruction. It has to exist before the control is chosen.
    explicit ShowCatcher(std::function<void(QWidget *)> inspect) : m_inspect(std::move(inspect))
    {
        qApp->installEventFilter(this);
    }
    ~ShowCatcher() override { qApp->removeEventFilter(this); }
    // The object name of the window caught; it stays empty when none showed, which the tests read
    // as "nothing opened".
    QString name;
    bool modal = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        // Child widgets get show events too, hence isWindow(). A name already set means the first
        // window was caught, and later ones are left alone. The main window is passed over because
        // a test may show it itself.
        if (event->type() != QEvent::Show || !w || !w->isWindow() || !name.isEmpty() ||
            qobject_cast<frmMain *>(w))
            return false;
        name = w->objectName();
        modal = w->isModal();
        // Runs inside the show event, so the inspection sees just what was handed over before the
        // window appeared.
        if (m_inspect)
            m_inspect(w);
        // The show event comes before exec() enters its event loop, so closing the dialog here
        // would be too early to end that loop. The zero timer fires once the loop runs. With the
        // dialog as its context, the timer is dropped if the dialog is destroyed first.
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isModal())
            QTimer::singleShot(0, d, [d] { d->reject(); });
        // False lets the event go on to the window, which must still show in the normal way.
        return false;
    }

private:
    std::function<void(QWidget *)> m_inspect;
};

// Says how an entry is refused. For Enabled the test switches the control off and expects silence;
// for the others the control stays on, a user without the privilege clicks it and a message box is
// expected.
enum class Check {
    Enabled, // the control's own state (rights, polls, settings) is the guard
    Admin,   // the administrative check on click
    Letters, // rights letter "A" or "S" on click
    Doctor,  // right 35 and the administrative check on click
};

struct Entry {
    const char *control;
    Check check;
    const char *opens; // the window's objectName, "" for none
    // Text of the box expected on refusal. Rows guarded by Enabled leave it empty, since a
    // disabled control gives no message.
    const char *refusal = "";
    const char *title = "Diagnostic Imaging System";
};

// GoogleTest finds this by its argument's namespace. A failure trace then names the control
// instead of dumping the struct's bytes.
void PrintTo(const Entry &e, std::ostream *os)
{
    *os << e.control;
}

// Names may belong to a button or to a menu action, and several may lead to the same window with
// different guards. For instance mnuCancelResult and cmdDeleteResult both open frmRequestNumEntry,
// but the button also needs right 35. A new entry in the main window is covered by these tests
// once it has a row here.
const Entry Entries[] = {
    {"cmdPendingReq", Check::Enabled, "frmNursingRequest"},
    {"cmdPrepaid", Check::Enabled, "frmRequestFormPackage"},
    {"cmdScheduledRequests", Check::Enabled, "frmScheduling"},
    {"cmdPackage", Check::Enabled, "frmRequestFormPackage"},
    {"lblRequest", Check::Enabled, "frmRequestPrinting"},
    {"cmdAppoint", Check::Enabled, "frmEditAppointment"},
    {"btnRequestStat", Check::Enabled, "frmRequestStatus"},
    {"btnInRequest", Check::Enabled, "frmInPatient"},
    {"btnPHRequest", Check::Enabled, "frmPHEntry"},
    {"btnCSRequest", Check::Enabled, "frmCSEntry"},
    {"btnBorrowedFilmsStatus", Check::Enabled, "frmBorrowedFilmStatus"},
    // The flows open their picker first.
    {"btnBorrow", Check::Enabled, "frmRequestMaster"},
    {"btnAdjust", Check::Enabled, "frmRequestMaster"},
    {"btnWaste", Check::Enabled, "frmRequestMaster"},
    {"btnCancellation", Check::Enabled, "frmSearchRequest"},
    {"mnuRequestCancellation", Check::Enabled, "frmSearchRequest"},
    {"btnDischargePatient", Check::Enabled, "frmDischargeNotice"},
    {"btnFilms", Check::Enabled, "frmBuildFilms"},
    {"btnExam", Check::Enabled, "frmExamBuild"},
    {"btnInterpretation", Check::Enabled, "frmInterpretBuild"},
    {"btnDefault", Check::Enabled, "frmRadiologist"},
    {"cmdVerifyRights", Check::Admin, "frmVerifyRights", "Access Denied!"},
    {"cmdDeleteResult", Check::Doctor, "frmRequestNumEntry", "Access Denied!"},
    {"cmdUserlogs", Check::Admin, "frmUserLogs", "Access Denied!"},
    {"cmdAppointment", Check::Enabled, "frmScheduling"},
    {"cmdReceivableEntry", Check::Letters, "frmReceivableSearch", "Unauthorized Access."},
    {"cmdUserRights", Check::Admin, "frmUserRights", "Access Denied!"},
    {"cmdCensus", Check::Enabled, "frmCensus"},
    {"cmdFileNumbers", Check::Enabled, "frmFileNumbers"},
    {"cmdLedger", Check::Enabled, "frmLedger"},
    {"cmdSlip", Check::Enabled, "frmVerifySlip"},
    {"cmdDuplicate", Check::Enabled, "frmReprint"},
    {"mnuDefault", Check::Enabled, "frmDefaultRadio"},
    {"mnuPendingRequest", Check::Enabled, "frmNursingRequest"},
    {"mnuRequestForm", Check::Enabled, "frmReprint"},
    {"mnuPatientLedger", Check::Enabled, "frmLedger"},
    {"mnuCancelResult", Check::Admin, "frmRequestNumEntry", "Access Denied!"},
    {"mnuSetup", Check::Admin, "frmSetup", "System Settings Access Denied!"},
    {"mnuColorScheme", Check::Enabled, "frmColorScheme"},
    {"mnuConsolidated", Check::Enabled, "frmAdmittedER"},
    {"mnuInPatient", Check::Enabled, "frmInPatient"},
    {"mnuPharmacyRequest", Check::Enabled, "frmPHEntry"},
    {"mnuCSRRequest", Check::Enabled, "frmCSEntry"},
    {"mnuResultEntry", Check::Enabled, "frmStatusPatientList"},
    {"DoctorPF", Check::Enabled, "frmDoctorPF"},
    {"DoctorPFReport", Check::Enabled, "frmDateRangeWithID"},
    {"cmbModifyRP", Check::Enabled, "frmChangeRequestDoc"},
    {"cmbCathAdd", Check::Enabled, "frmCathLabCon"},
    {"invConsign", Check::Enabled, "frmInvConsign"},
    {"cmdCharge", Check::Enabled, "frmOutPatientList"}, // the visit pick comes first
    {"mnuOutPatient", Check::Enabled, "frmOutPatientList"},
    {"btnAssessment", Check::Enabled, "frmAssess"},
    {"mnuAssessment", Check::Enabled, "frmAssess"},
    {"btnAssessmentStatus", Check::Enabled, "frmAssessStatus"},
    {"btnRequestEntry", Check::Enabled, "frmBackLog"},
    {"cmdWalkInUpdate", Check::Enabled, "frmWalkInUpdate"},
};

class FrmMainNavigationTest : public test::DbTest {
protected:
    void arrange() override
    {
        // ADMIN passes the click checks and CLERK, added without the extra privileges, fails them.
        // Together they give the true and false guard of the table tests.
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"), true, QStringLiteral("A"));
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        session().PatientSearch = std::make_unique<components::RadiologySearchComponent>();
        session().PatientSearch->setInitConnection(&conn());
        // A start-up run by an earlier test registered the application's listings; the visit
        // pick here is the component's own list.
        components::RadiologySearchComponent::registerListings({});
        // Both registrations are static to the component and outlive a test, so they are emptied
        // before the main window is built.
        components::RadiologySearchComponent::registerCodeListings({});
        main = std::make_unique<frmMain>();
        // The assessment opens only for a section with its mark-up setup; regular hours that
        // the entries' clock checks can read.
        test::addSetupRow(
            conn(), session().CurrentRevenueID,
            {{QStringLiteral("BeyondRegHrsFrom"), QStringLiteral("2000-01-01 07:00:00")},
             {QStringLiteral("BeyondRegHrsTo"), QStringLiteral("2000-01-01 17:00:00")}});
    }
    void TearDown() override
    {
        // The window goes before the services it used. The patient search was given the address of
        // the fixture's connection, so it is released before the base teardown ends the database
        // part.
        main.reset();
        session().PatientSearch.reset();
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void logIn(const char *code)
    {
        ASSERT_NO_FATAL_FAILURE(logInAs(QString::fromLatin1(code)));
        session().CurrentEmployeeID = QString::fromLatin1(code);
    }
    // Chooses the control or item `name` and gives the window that showed, if any.
    ShowCatcher *choose(const QString &name, std::function<void(QWidget *)> inspect = {})
    {
        // A catcher takes one window, so each choice gets a new one. The pointer returned is valid
        // until the next choice replaces it.
        m_catcher = std::make_unique<ShowCatcher>(std::move(inspect));
        // Buttons are tried first, then actions. Both click() and trigger() do nothing on a
        // control that was disabled, which is how a false Enabled guard shows up as no window and
        // no message.
        if (auto *b = main->findChild<QPushButton *>(name))
            b->click();
        else if (auto *a = main->findChild<QAction *>(name))
            a->trigger();
        else
            ADD_FAILURE() << "no control " << name.toStdString();
        // Windows that stay open go again, so the next entry starts without them.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != main.get() && w->isVisible())
                w->hide();
        return m_catcher.get();
    }
    // Switches a button or an action by name. An unknown name passes silently here and is reported
    // by choose.
    void setEnabled(const QString &name, bool on)
    {
        if (auto *b = main->findChild<QPushButton *>(name))
            b->setEnabled(on);
        else if (auto *a = main->findChild<QAction *>(name))
            a->setEnabled(on);
    }

    std::unique_ptr<frmMain> main;
    std::unique_ptr<ShowCatcher> m_catcher;
};

TEST_P(FrmMainNavigationTest, EveryEntryWithItsGuardTrueAndFalse)
{
    // Right 35 is held throughout, so for the Doctor row the log-in alone decides between opening
    // and refusal.
    session().RightsGranted = {35};
    for (const Entry &e : Entries) {
        SCOPED_TRACE(::testing::PrintToString(e));
        const QString name = QString::fromLatin1(e.control);
        for (bool guard : {true, false}) {
            SCOPED_TRACE(guard ? "guard true" : "guard false");
            MsgBoxScript::clear();
            // For Enabled rows the user is ADMIN both times and the control's state is the guard;
            // for the rest the user is the guard. With a false guard, cmdCensus is a disabled
            // button under ADMIN: no window, no box. cmdUserlogs is an enabled button under CLERK:
            // no window, one "Access Denied!".
            logIn(e.check == Check::Enabled ? "ADMIN" : guard ? "ADMIN" : "CLERK");
            setEnabled(name, e.check != Check::Enabled || guard);
            const ShowCatcher *shown = choose(name);
            const bool opens = guard && *e.opens;
            EXPECT_EQ(shown->name, opens ? QString::fromLatin1(e.opens) : QString());
            const bool refused = e.check != Check::Enabled && (!guard || !*e.opens);
            // Asserted rather than expected, because the lines below read the first box and need
            // it to exist.
            ASSERT_EQ(MsgBoxScript::shown().size(), refused ? 1 : 0);
            if (refused) {
                EXPECT_EQ(MsgBoxScript::shown()[0].text, QString::fromLatin1(e.refusal));
                EXPECT_EQ(MsgBoxScript::shown()[0].title, QString::fromLatin1(e.title));
            }
        }
    }
}

TEST_P(FrmMainNavigationTest, TurnaroundTimesNeedTheHospitalPasswordThenLetterA)
{
    conn().execute(QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, "
                                  "ClientName) VALUES (1, 'X')"));
    ASSERT_TRUE(db::setHospitalPassword(conn(), QStringLiteral("pass")));
    main->mnuTat->setEnabled(true);
    struct Case {
        const char *user;
        const char *typed;
        bool opens;
    };
    // The cases vary one thing at a time: both conditions met, the wrong password for a user with
    // the letter, and the right password for a user without it. Both failures must look the same
    // to the user.
    for (const Case &c : {Case{"ADMIN", "pass", true}, Case{"ADMIN", "wrong", false},
                          Case{"CLERK", "pass", false}}) {
        SCOPED_TRACE(std::string(c.user) + " " + c.typed);
        MsgBoxScript::clear();
        logIn(c.user);
        QString opened;
        test::answerNextModal([&](QWidget *w) {
            auto *access = qobject_cast<frmAccess *>(w);
            ASSERT_NE(access, nullptr);
            // The second answer is armed from within the first, and just when a window should
            // follow. Armed without one, it could be left over for the next case's password
            // prompt.
            if (c.opens)
                test::answerNextModal([&](QWidget *next) {
                    opened = next->objectName();
                    static_cast<QDialog *>(next)->reject();
                });
            QTest::keyClicks(access->txtPassword, QString::fromLatin1(c.typed));
            QTest::keyClick(access->txtPassword, Qt::Key_Return);
        });
        main->mnuTat->trigger();
        // The trigger returns after the dialogs have closed, so the name written from inside the
        // answers is complete by now.
        EXPECT_EQ(opened, c.opens ? "frmBuildTAT" : "");
        ASSERT_EQ(MsgBoxScript::shown().size(), c.opens ? 0 : 1);
        if (!c.opens) {
            EXPECT_EQ(MsgBoxScript::shown()[0].text, "Access Denied!");
            EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");
        }
    }
}

TEST_P(FrmMainNavigationTest, CreditMemoTakesThePickedRequestsSlipAndNothingWithoutAPick)
{
    logIn("ADMIN");
    session().CurrentRevenueID = QStringLiteral("XR");
    session().SectionForm = QStringLiteral("XRAY");
    session().SetupUnifiedSections = false;
    test::addRequestLine(conn(), {"A1", "XR", "C1A", "CRUZ"});
    // The pick list closed without a pick: no credit memo.
    QString opened;
    // Only the pick list is answered here. A credit memo opening after it would find no answer
    // armed for it.
    test::answerNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    main->mnuCreditMemo->trigger();

    QStringList handedOver;
    test::answerNextModal([&](QWidget *w) {
        auto *list = qobject_cast<frmSearchRequest *>(w);
        ASSERT_NE(list, nullptr);
        list->cmbSearch->setCurrentIndex(0);
        list->txtSearch->setText(QStringLiteral("CRUZ"));
        list->cmdSearch->click();
        FlexGrid *grid = list->grdTable;
        // Two rows are the heading and the single CRUZ line, so the click below goes to row 1. The
        // count is asserted first because a missing row would leave nothing to click.
        ASSERT_EQ(grid->Rows(), 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->cellViewportRect(1, 4).center());
        // Armed before Select is pressed, since the credit memo opens while that click is still
        // being handled.
        test::answerNextModal([&](QWidget *next) {
            auto *memo = qobject_cast<frmCreditMemo *>(next);
            ASSERT_NE(memo, nullptr);
            // Read while the memo is open and kept outside it, as the memo is closed before the
            // comparison. A list compares all five values and their order at once.
            handedOver << memo->HospNum() << memo->IdNum() << memo->RefNum() << memo->TransDate()
                       << memo->RoomID();
            memo->reject();
        });
        list->cmdSelect->click();
    });
    main->mnuCreditMemo->trigger();
    EXPECT_EQ(handedOver, (QStringList{"H1", "260001", "C1A", "03/07/2016", ""}));
    // Covers both runs: leaving the pick list is a normal way out and must raise no message
    // either.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FrmMainNavigationTest, OnlyTheReprintAndTheWorkListStayBesideTheMainWindow)
{
    logIn("ADMIN");
    session().RightsGranted = {35};
    for (const Entry &e : Entries) {
        if (!*e.opens)
            continue;
        SCOPED_TRACE(::testing::PrintToString(e));
        setEnabled(QString::fromLatin1(e.control), true);
        const QString opens = QString::fromLatin1(e.opens);
        // These two windows stay open beside the main window, so they must not block it. Several
        // controls lead to them: cmdDuplicate and mnuRequestForm open the reprint, mnuResultEntry
        // the work list.
        const bool beside =
            opens == QLatin1String("frmReprint") || opens == QLatin1String("frmStatusPatientList");
        EXPECT_EQ(choose(QString::fromLatin1(e.control))->modal, !beside);
    }
}

TEST_P(FrmMainNavigationTest, HandOverValuesComeBeforeTheWindowShows)
{
    logIn("ADMIN");
    QString mode;
    // Two buttons open the same window and differ in the mode they hand over. The mode is read
    // during the show event, so setting it after the show would fail here.
    choose(QStringLiteral("cmdPrepaid"),
           [&](QWidget *w) { mode = static_cast<frmRequestFormPackage *>(w)->Mode(); });
    EXPECT_EQ(mode, "PREPAID_MODULE");
    choose(QStringLiteral("cmdPackage"),
           [&](QWidget *w) { mode = static_cast<frmRequestFormPackage *>(w)->Mode(); });
    EXPECT_EQ(mode, "CLINICAL_MODULE");
    choose(QStringLiteral("DoctorPFReport"),
           [&](QWidget *w) { mode = static_cast<frmDateRangeWithID *>(w)->ReportCode(); });
    EXPECT_EQ(mode, "DOCTORPF");
    // Old Reports: the four daily reports write their code just before the dialog shows.
    const char *const daily[][2] = {
        {"Daily Summary of Professional Fees", "DAILYPROFFEES"},
        {"Patient Discharge List of Professional Fee Charges", "DAILYDISCHARGEPF"},
        {"Daily Discharge List", "DAILYDISCHARGE"},
        {"List of Discharge Notices", "DISCHARGENOTICE"}};
    for (int i = 0; i < 4; ++i) {
        // Runs through mnuOldReport_11 to mnuOldReport_14. The caption is checked first, which
        // ties each number to the report it stands for.
        const QString item = QStringLiteral("mnuOldReport_%1").arg(11 + i);
        EXPECT_EQ(main->findChild<QAction *>(item)->text(), daily[i][0]);
        // Emptied so that the code left by the previous report cannot pass for this one if no
        // window shows.
        mode.clear();
        choose(item, [&](QWidget *w) {
            EXPECT_EQ(w->objectName(), "frmDaily");
            // This code travels through the session and not through the window, so it is read at
            // the moment the dialog shows.
            mode = session().DailyReportCode;
        });
        EXPECT_EQ(mode, daily[i][1]);
    }

    // Starts from a different value, so "SHOW" in the list proves that the button replaced what an
    // earlier use had left.
    session().AppointmentMode = QStringLiteral("EDIT");
    choose(QStringLiteral("cmdAppoint"), [](QWidget *w) {
        auto *list = static_cast<frmEditAppointment *>(w);
        EXPECT_EQ(list->loadedMode(), "SHOW"); // read when it loaded
        EXPECT_FALSE(list->Command1->isEnabled());
        EXPECT_TRUE(list->cmdEdit->isHidden());
        EXPECT_FALSE(list->cmdPresent->isHidden());
    });
}

TEST_P(FrmMainNavigationTest, ProfessionalFeesNeedTheVerificationAndRightOne)
{
    logIn("ADMIN");
    test::addSectionRow(conn(), "XR", "XRAY", 2, "X-RAY");
    // The verification has its own password, "sign", distinct from the log-in's "pw". Only its
    // hash is stored.
    conn().execute(QStringLiteral("UPDATE password.tbPasswordMain SET VerifyCipher = ? WHERE "
                                  "EmployeeID = 'ADMIN'"),
                   {db::hashPassword(QStringLiteral("sign"), db::HashCost::Minimal)});
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                                  "EmployeeRights, isActive) VALUES ('ADMIN', '|1', '1')"));
    conn().execute(QStringLiteral("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) "
                                  "VALUES ('ADMIN', '|2')"));
    session().BaseRevenueID = QStringLiteral("XR");
    // The old fees report and the fee status window share the guard.
    const struct {
        const char *action, *caption, *window;
    } items[] = {{"mnuOldReport_7", "Professional Fees", "frmDateRange"},
                 {"mnuPFStat", "Professional Fee Status", "frmPFStat"}};
    const struct {
        const char *password; // nullptr: the verification is left
        bool right;
        // The window opens in the last case alone: leaving the prompt fails even with the right,
        // and a good password fails without it.
        bool opens;
    } cases[] = {{nullptr, true, false}, {"sign", false, false}, {"sign", true, true}};
    for (const auto &it : items) {
        QAction *item = main->findChild<QAction *>(QString::fromLatin1(it.action));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromLatin1(it.caption));
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(it.action) + (c.password ? c.password : " left"));
            MsgBoxScript::clear();
            session().ProfFeeReportRight = c.right;
            QString remark, opened, code;
            test::answerNextModal([&](QWidget *w) {
                auto *verify = static_cast<frmDeletePassword *>(w);
                // Read before the prompt is left or filled in, so the check of the remark below
                // covers all three cases.
                remark = verify->lblRemarks->text();
                if (!c.password) {
                    verify->reject();
                    return;
                }
                verify->txtEmployeeID->setText(QStringLiteral("ADMIN"));
                verify->txtPassword->setText(QString::fromLatin1(c.password));
                if (c.opens)
                    test::answerNextModal([&](QWidget *d) {
                        opened = d->objectName();
                        // Only the date range carries a report code. For the fee status window the
                        // cast gives null and the code stays empty.
                        if (auto *range = qobject_cast<frmDateRange *>(d))
                            code = range->ReportCode();
                        static_cast<QDialog *>(d)->reject();
                    });
                verify->cmdEnter->click();
            });
            item->trigger();
            EXPECT_EQ(remark, QStringLiteral("User Login Information needed."));
            EXPECT_EQ(opened, c.opens ? QString::fromLatin1(it.window) : QString());
            if (opened == QLatin1String("frmDateRange")) {
                EXPECT_EQ(code, QStringLiteral("PROFFEES"));
            }
            ASSERT_EQ(MsgBoxScript::shown().size(), c.opens ? 0 : 1);
            if (!c.opens) {
                EXPECT_EQ(MsgBoxScript::shown()[0].text,
                          QStringLiteral("Insufficient User Rights."));
            }
            // The date range is a shared instance, so a code left in it would reach whoever opens
            // it next. It must be empty again after a report as well as after a refusal.
            EXPECT_EQ(frmDateRange::instance().ReportCode(), QString());
        }
    }
}

TEST_P(FrmMainNavigationTest, RefusedCancelResultLeavesItsPhraseInTheActivityLog)
{
    logIn("CLERK");
    // Row 7 stands for the current log-in, and the session's LogSequence points the main window at
    // it. The row starts with a remark so the test can tell appending from overwriting.
    test::addLogIn(conn(), 7, "CLERK", {{"Remarks", "Log in; "}});
    session().LogSequence = 7;
    // The doctors' button refuses a user without right 35 even past the check.
    session().RightsGranted = {};
    choose(QStringLiteral("mnuCancelResult"));
    logIn("ADMIN");
    // logIn has just made ADMIN the employee, so CLERK, the owner of row 7, is put back. The
    // administrative check now passes and the missing right 35 is what refuses.
    session().CurrentEmployeeID = QStringLiteral("CLERK");
    main->cmdDeleteResult->setEnabled(true);
    choose(QStringLiteral("cmdDeleteResult"));
    // One phrase comes from the menu item refused by the administrative check, the other from the
    // button refused for the right. Both follow the old remark, each closed by "; ".
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
                  .text(QStringLiteral("Remarks")),
              "Log in; Tried opening cancel result.; Tried opening cancel result.; ");
}

TEST_P(FrmMainNavigationTest, InventoryAdjustCallsTheComponent)
{
    logIn("ADMIN");
    session().InventoryComponent = std::make_unique<components::InventoryComponent>();
    main->cmdInventory->setEnabled(true);
    // An item is out of reach while its menu is off, so the item and the menu's own action are
    // both switched on.
    main->inv->menuAction()->setEnabled(true);
    main->cmdInventory->trigger();
    EXPECT_EQ(session().InventoryComponent->adjustCalls(), 1);
    // The session outlives the test, so the component is released here and later tests start
    // without it.
    session().InventoryComponent.reset();
}

TEST_P(FrmMainNavigationTest, PendingRequestsStopWhatBonziHasQueued)
{
    logIn("ADMIN");
    RecordingCharacter bonzi(QStringLiteral("Bonzi"), CharacterLook{});
    // The session keeps a plain pointer to this local object. It is set back to null at the end of
    // the test, before the object goes out of scope.
    session().Bonzi = &bonzi;
    for (const char *entry : {"cmdPendingReq", "mnuPendingRequest"}) {
        SCOPED_TRACE(entry);
        // Two phrases are given without processing events in between, so the second is still
        // waiting when the entry is chosen. The stop must drop it.
        bonzi.Speak(QStringLiteral("one"));
        bonzi.Speak(QStringLiteral("two"));
        EXPECT_EQ(choose(QString::fromLatin1(entry))->name, "frmNursingRequest");
        bonzi.Speak(QStringLiteral("three"));
        // Lets the character work through what remains. "three" must arrive, since the stop clears
        // the queue but does not silence what is said afterwards.
        QApplication::processEvents();
        EXPECT_EQ(bonzi.requests().last(), "Speak three");
        EXPECT_FALSE(bonzi.requests().contains("Speak two")) << "the queue was dropped";
    }
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor) << "the pointer is back";
    session().Bonzi = nullptr;
}

// How an item, or the menu above it, is switched off.
enum class Off { None, ItemDisabled, ItemHidden, MenuDisabled, MenuHidden };

struct KeyCase {
    QKeySequence key;
    const char *item;
    Off off;
};

TEST_P(FrmMainNavigationTest, KeysActOnlyWhileTheirItemAndMenuAreShownAndEnabled)
{
    logIn("ADMIN");
    main->show();
    main->activateWindow();
    // Qt delivers shortcuts to the active window, so a key sent earlier would be lost and look
    // like a switched-off item.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // An Off::None row shows that a key is bound and opens a window, so the switched-off rows for
    // that key cannot pass just because the key does nothing.
    const KeyCase cases[] = {
        {QKeySequence(Qt::Key_F2), "mnuPharmacyRequest", Off::None},
        {QKeySequence(Qt::Key_F2), "mnuPharmacyRequest", Off::ItemDisabled},
        {QKeySequence(Qt::Key_F2), "mnuPharmacyRequest", Off::ItemHidden},
        {QKeySequence(Qt::Key_F2), "mnuPharmacyRequest", Off::MenuDisabled},
        {QKeySequence(Qt::Key_F2), "mnuPharmacyRequest", Off::MenuHidden},
        {QKeySequence(Qt::Key_F5), "mnuOutPatient", Off::None},
        {QKeySequence(Qt::Key_F5), "mnuOutPatient", Off::MenuHidden},
        {QKeySequence(Qt::Key_F7), "mnuPendingRequest", Off::None},
        {QKeySequence(Qt::Key_F7), "mnuPendingRequest", Off::ItemDisabled},
        {QKeySequence(Qt::Key_F7), "mnuPendingRequest", Off::MenuDisabled},
        {QKeySequence(Qt::Key_F12), "mnuSetup", Off::None},
        {QKeySequence(Qt::Key_F12), "mnuSetup", Off::ItemHidden},
        {QKeySequence(Qt::CTRL | Qt::Key_R), "mnuRequestForm", Off::None},
        {QKeySequence(Qt::CTRL | Qt::Key_R), "mnuRequestForm", Off::MenuHidden},
        {QKeySequence(Qt::Key_F11), "mnuResultEntry", Off::ItemDisabled},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString() + " " + c.item + " off " +
                     std::to_string(int(c.off)));
        auto *item = main->findChild<QAction *>(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        // Relies on the item being a child of its QMenu. The menu's own action is its title in the
        // bar, and switching that off must stop the keys of the items below it.
        QAction *menu = qobject_cast<QMenu *>(item->parent())->menuAction();
        // All four states are set from the one `off` value, so at most one of them is false and
        // the cause of a silent key is certain.
        item->setEnabled(c.off != Off::ItemDisabled);
        item->setVisible(c.off != Off::ItemHidden);
        menu->setEnabled(c.off != Off::MenuDisabled);
        menu->setVisible(c.off != Off::MenuHidden);
        // A dialog shown by the case before took the activation with it.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        m_catcher = std::make_unique<ShowCatcher>(nullptr);
        QTest::keySequence(main.get(), c.key);
        // A window is expected for Off::None and for no other value.
        EXPECT_EQ(m_catcher->name.isEmpty(), c.off != Off::None);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != main.get() && w->isVisible())
                w->hide();
        // The next case may use the same item or another in the same menu, so everything is
        // switched on again.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        menu->setVisible(true);
    }
}

TEST_P(FrmMainNavigationTest, MenuTitlesTakeTheAccessKeysTheyShareWithButtons)
{
    logIn("ADMIN");
    main->cmdMain_Click(2); // the maintenance panel with "&File Numbers Inquiry" is shown
    for (QPushButton *b : {main->cmdFileNumbers, main->cmdReceivableEntry, main->cmdMain[0]}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // Qt derives a button's shortcut from the ampersand in its text. A menu title with the
        // same letter would make the Alt key ambiguous, so these buttons keep the underlined
        // caption but give up the shortcut. cmdMain[0] is excused from having an ampersand.
        EXPECT_TRUE(b->text().contains(QLatin1Char('&')) || b == main->cmdMain[0]);
        EXPECT_TRUE(b->shortcut().isEmpty());
    }
    // These two still have the keys from their captions; the clearing must not spread to buttons
    // whose letter is not shared.
    EXPECT_EQ(main->cmdUserRights->shortcut(), QKeySequence(Qt::ALT | Qt::Key_U));
    EXPECT_EQ(main->cmdLogOff->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
}

RIS_DB_TEST_SUITE(FrmMainNavigationTest);

} // namespace
} // namespace ris
