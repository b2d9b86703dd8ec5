/*
 * Drives three windows against a test database: a dialog that cancels a result by its request
 * number, a window that retrieves a verified result before cancelling it, and a history of saved
 * drafts. The fixture fills two sections, two patients and four requests and logs RAD in; the
 * tests then work the widgets directly and read back tables, message boxes and session fields.
 * Modal windows need their handler registered before the call that opens them. Section, rights and
 * user come from the shared session, so a test sets those before it loads a window.
 */
#include "buildfiles/settings/frmsetup.h"
#include "core/controls.h"
#include "core/forms.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/crossschemaviews.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "results/signing/frmcancelresult.h"
#include "results/signing/frmrequestnumentry.h"
#include "results/signing/frmresulthistory.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace ris::test {
namespace {

// Two sections; CRUZ, ANA (H1) with a verified X-ray result P1 of doctor RAD and its two
// drafts, REYES, LUIS (H2) with P2 verified by OTHER, and P3, a draft of H1 with no verifier.
class ResultCancelTest : public DbTest {
protected:
    void arrange() override
    {
        addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3);
        addSetupRow(conn(), QStringLiteral("XR"));
        // LoginID 1 reaches the session as SetupLoginID when a window switches to US; two tests
        // below take that as proof that the setup was reloaded.
        addSetupRow(conn(), QStringLiteral("US"), {{QStringLiteral("LoginID"), "1"}});
        addUser(QStringLiteral("RAD"), QStringLiteral("pw"), true);
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"), true);
        // Created without the flag that RAD and ADMIN get, so CLERK is refused by the
        // administrative check even while holding right 35.
        addUser(QStringLiteral("CLERK"), QStringLiteral("pw"));
        test::addDoctor(conn(), "D1", "SY", "RAMON", {{"radiologist", "Y"}, {"userid", "RAD"}});
        test::addPatient(conn(), "H1", "CRUZ", "ANA", {{"Sex", "F"}});
        test::addPatient(conn(), "H2", "REYES", "LUIS", {{"Sex", "M"}});
        addResult("P1", "XR", "H1", "RAD");
        addResult("P2", "XR", "H2", "OTHER");
        addResult("P3", "XR", "H1", "");
        // P4 lies in the other section: the XR session must not find it, and its draft appears
        // once a window has switched to US.
        addResult("P4", "US", "H1", "");
        // Version counts up separately per Kind, so P1 has drafts 1 and 2 and verified 1, three
        // rows in all. P2 and P4 have one draft each and P3 has none. The backtick in P1's second
        // draft is what the history test expects to see turned into an apostrophe.
        run("INSERT INTO radiology.tbRISResultVersion (RevenueID, RequestNum, Version, Kind, "
            "Interpretation, SavedBy, SavedDate) VALUES "
            "('XR', 'P1', 1, 'D', '{\\rtf1\\ansi First.\\par}', 'RAD', '2026-12-20 09:00:00'), "
            "('XR', 'P1', 2, 'D', '{\\rtf1\\ansi The patient`s heart.\\par}', 'RAD', "
            "'2026-12-20 09:30:00'), "
            "('XR', 'P1', 1, 'V', '{\\rtf1\\ansi Verified.\\par}', 'RAD', '2026-12-20 10:00:00'), "
            "('XR', 'P2', 1, 'D', '{\\rtf1\\ansi Other.\\par}', 'OTHER', '2026-12-20 09:00:00'), "
            "('US', 'P4', 1, 'D', '{\\rtf1\\ansi Ultrasound.\\par}', 'RAD', '2026-12-20 "
            "09:00:00')");
        test::addLogIn(conn(), 7, "RAD", {{"Remarks", ""}});
        Session &s = session();
        // Same number as the log-in row added above; activityLog() reads that row back, so the
        // numbers must stay equal.
        s.LogSequence = 7;
        s.CurrentRevenueID = s.BaseRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SectionForm = QStringLiteral("XRAY");
        s.RightsGranted = {35};
        logIn("RAD");
    }
    // Windows reached through instance() outlive the test body, and several tests do not drop
    // theirs. They go first, while what the base class set up still stands.
    void TearDown() override
    {
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void run(const char *sql, const QVariantList &values = {})
    {
        conn().execute(QString::fromUtf8(sql), values);
    }
    // Adds a request and its result in one go. An empty `by` makes a result without a verifier and
    // leaves VerifyDate null; `by` is dereferenced for that test, so it must not be a null
    // pointer. RadCode is D1 on each row, which leaves VerifyByID as the field that tells RAD's
    // result P1 from P2.
    void addResult(const char *request, const char *section, const char *hosp, const char *by)
    {
        test::addRequestLine(conn(), QString::fromLatin1(request), QString::fromLatin1(section),
                             {{"SectionRevenueID", QString::fromLatin1(section)},
                              {"GType", 2},
                              {"LineKind", "E"},
                              {"LineState", "X"},
                              {"RefNum", "C100"},
                              {"HospNum", QString::fromLatin1(hosp)},
                              {"IdNum", "26A"},
                              {"ItemID", "X001"},
                              {"Description", "CHEST PA"},
                              {"TransDate", "2026-12-20 08:00:00"},
                              {"LastName", "CRUZ"},
                              {"FirstName", "ANA"}});
        test::addResultRow(
            conn(), QString::fromLatin1(section), QString::fromLatin1(request),
            {{"GType", QString::fromLatin1(section) == QLatin1String("XR") ? 2 : 3},
             {"HospNum", QString::fromLatin1(hosp)},
             {"Examination", "CHEST PA"},
             {"ResultDate", "2026-12-20 10:00:00"},
             {"RadCode", "D1"},
             {"Interpretation", "Text."},
             {"VerifyByID", QString::fromLatin1(by)},
             {"VerifyDate", *by ? QVariant(QStringLiteral("2026-12-20 10:00:00")) : QVariant()}});
    }
    // Also used in mid-test to change the user. The doctor ids are blanked so that values held for
    // the previous user cannot carry over to the next.
    void logIn(const char *code)
    {
        Session &s = session();
        ASSERT_NO_FATAL_FAILURE(logInAs(QString::fromLatin1(code)));
        s.CurrentEmployeeID = QString::fromLatin1(code);
        s.UserDoctorID = s.UserDoctorEmployeeID = QString();
    }
    int count(const QString &sql) { return conn().query(sql).field(0).toInt(); }
    int results(const char *request)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISResult WHERE RequestNum "
                                    "= '%1'")
                         .arg(QLatin1String(request)));
    }
    int versions(const char *request)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISResultVersion WHERE "
                                    "RequestNum = '%1'")
                         .arg(QLatin1String(request)));
    }
    // One string per log row, lowest LogID first, with the user and the action joined by a blank:
    // RAD and CANCEL RESULT (P1) give "RAD CANCEL RESULT (P1)".
    QStringList audits()
    {
        QStringList rows;
        for (db::RecordSet rs = conn().query(QStringLiteral(
                 "SELECT EmployeeID, Action FROM build_file.tbCoUserUpdateLog ORDER BY LogID"));
             !rs.eof(); rs.moveNext())
            rows << rs.text(QStringLiteral("EmployeeID")) + QLatin1Char(' ') +
                        rs.text(QStringLiteral("Action"));
        return rows;
    }
    // Reads the row of log-in 7 whoever is logged in at the time, so phrases recorded for another
    // log-in do not show up here.
    QString activityLog()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
    // What the work list's view makes of the request: Status and swfin.
    QString status(const char *request)
    {
        const db::RecordSet rs =
            conn().query(QStringLiteral("SELECT Status, swfin FROM %1 WHERE RequestNum = ?")
                             .arg(db::radiologyRequestsView(engine())),
                         {QString::fromLatin1(request)});
        return rs.text(QStringLiteral("Status")) + rs.text(QStringLiteral("swfin"));
    }
    // Must be called before the click that raises the prompt, because that click does not return
    // until the modal window has been answered. A failing ASSERT in the lambda leaves the lambda,
    // not the test.
    void answerLogIn(bool accept)
    {
        answerNextModal([accept](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr);
            if (!accept) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(QStringLiteral("ADMIN"));
            prompt->txtPassword->setText(QStringLiteral("pw"));
            prompt->cmdOK->click();
        });
    }
};

// The section button of `revenueID`, or a failure.
OptionButton *sectionButton(const ControlArray<OptionButton> &buttons, const char *revenueID)
{
    // The Tag holds the section's RevenueID, so buttons are found by section and not by their
    // position.
    for (const auto &[index, b] : buttons)
        if (b->property("Tag").toString() == QLatin1String(revenueID))
            return b;
    // ADD_FAILURE marks the test as failed but goes on, and callers dereference the result at
    // once, so some button has to be returned.
    ADD_FAILURE() << "no button " << revenueID;
    return buttons[1];
}

// ---- The result cancellation dialog ---------------------------------------------------------

TEST_P(ResultCancelTest, CancelResultRefusesEmptyAndUnknownNumbersAndARefusedLogIn)
{
    // The last case turns SetupLoginID on, and the log-in prompt then comes from this component.
    session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
    struct Case {
        const char *typed;
        bool logIn;
        const char *message;
    } cases[] = {
        {"", false, "Please enter the request number of the result to cancel."},
        {"   ", false, "Please enter the request number of the result to cancel."},
        {"P9", false, "Result not found! (P9)"},
        {"P4", false, "Result not found! (P4)"}, // an ultrasound result, not of this section
        {"P1", true, "Access denied!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        MsgBoxScript::clear();
        // Set before the dialog is built. Only the P1 case asks for a log-in; the refused prompt
        // must stop the cancellation although the question was answered Yes.
        session().SetupLoginID = c.logIn;
        frmCancelResult w;
        w.txtRequestNum->setText(QString::fromLatin1(c.typed));
        MsgBoxScript::setNextAnswer(vbYes); // to the question, where it comes
        if (c.logIn)
            answerLogIn(false);
        w.cmdDelete->click();
        ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(MsgBoxScript::shown().last().text, c.message);
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(results("P1") + results("P4"), 2);
    EXPECT_EQ(versions("P1"), 3);
    EXPECT_TRUE(audits().isEmpty());
}

TEST_P(ResultCancelTest, CancelResultShowsTheDetailsAndDeletesTheResultWithItsVersions)
{
    frmCancelResult w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Requestnum Entry");
    EXPECT_TRUE(w.fraDetails->isHidden());
    // The blanks matter: the lookup has to find P1 in spite of them, while the audit entry below
    // keeps them inside its brackets.
    w.txtRequestNum->setText(QStringLiteral(" P1 "));
    QTest::keyClick(w.txtRequestNum, Qt::Key_F12);
    EXPECT_FALSE(w.fraDetails->isHidden());
    EXPECT_EQ(w.txtExam->text(), "CHEST PA");
    EXPECT_EQ(w.txtPatientname->text(), "CRUZ, ANA");
    EXPECT_EQ(w.txtRefnum->text(), "C100");
    EXPECT_FALSE(w.txtTransdate->text().isEmpty());

    // The user is asked first; No (the default) cancels nothing.
    MsgBoxScript::clear();
    // No answer is scripted, so the box gives its default, which vbDefaultButton2 makes No.
    w.cmdDelete->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Proceed on Result Cancellation?");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(results("P1"), 1);
    EXPECT_TRUE(audits().isEmpty());

    // Emptied so that the size of 2 below counts the boxes of this click: the question, then the
    // notification. The same window is used again, so a No must leave it ready for another try.
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdDelete->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[1].text,
              "Record Successfully Updated. \r\nYou can now enter new results.");
    EXPECT_EQ(MsgBoxScript::shown()[1].title, "Notification");
    EXPECT_EQ(results("P1"), 0);
    EXPECT_EQ(versions("P1"), 0);
    EXPECT_EQ(versions("P2"), 1) << "another request's versions stay";
    EXPECT_EQ(audits(), QStringList{"RAD CANCEL RESULT ( P1 )"}) << "the number as typed";
    EXPECT_EQ(status("P1"), "XX") << "pending again";
}

// ---- Cancelling a verified result -----------------------------------------------------------

TEST_P(ResultCancelTest, TheWindowOpensOnlyWithRight35AndTheAdministrativeCheck)
{
    // Both conditions are needed: CLERK has right 35 but fails the administrative check, and RAD
    // passes it but is refused without the right.
    struct Case {
        const char *user;
        bool right35;
        bool opens;
    } cases[] = {{"RAD", true, true}, {"CLERK", true, false}, {"RAD", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + (c.right35 ? " with 35" : " without 35"));
        MsgBoxScript::clear();
        logIn(c.user);
        session().RightsGranted = c.right35 ? std::vector<int>{35} : std::vector<int>{};
        bool shown = false;
        // exec() does not return while the window is open, so the handler that rejects it is
        // registered first. Where the window is refused, no modal is expected and none is
        // registered.
        if (c.opens)
            answerNextModal([&](QWidget *w) {
                shown = w->objectName() == QLatin1String("frmRequestNumEntry");
                static_cast<QDialog *>(w)->reject();
            });
        frmRequestNumEntry::instance().exec();
        frmRequestNumEntry::dropInstance();
        EXPECT_EQ(shown, c.opens);
        ASSERT_EQ(MsgBoxScript::shown().size(), c.opens ? 0 : 1);
        if (!c.opens) {
            EXPECT_EQ(MsgBoxScript::shown()[0].text, "Access Denied!");
        }
    }
    // RAD's log-in row; CLERK's phrase went to CLERK's.
    EXPECT_EQ(activityLog(), "Tried opening cancel result.; ");

    // The settings window warns first, then opens it.
    MsgBoxScript::clear();
    // The last case left RAD logged in without rights, so 35 is given back before the window is
    // opened from frmSetup.
    session().RightsGranted = {35};
    QString opened;
    answerNextModal([&](QWidget *w) {
        opened = w->objectName();
        static_cast<QDialog *>(w)->reject();
    });
    frmSetup::instance().cmdDeleteResult->click();
    frmSetup::dropInstance();
    EXPECT_EQ(opened, "frmRequestNumEntry");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "You are about to cancel doctor's reading!");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "ADMINISTRATOR RIGHT!");
}

TEST_P(ResultCancelTest, RetrievalRefusesMissingNumbersOthersResultsAndAnotherPatientsNumber)
{
    // Both numbers have to be given and belong together, and for a doctor such as RAD the verifier
    // has to be himself. The message names the hospital number first: P9 with H1 gives (H1-P9). P3
    // has no verifier, so RAD is refused there too and the name after the colon is blank. An empty
    // focus means that the case does not check it.
    struct Case {
        const char *request;
        const char *hosp;
        const char *message;
        const char *focus = "";
    } cases[] = {
        {"P1", "", "Please provide Patient request's ACCESSION and HOSPITAL number.", "txtHospNum"},
        {"", "", "Please provide Patient request's ACCESSION and HOSPITAL number.",
         "txtRequestNum"},
        {"P9", "H1", "Result not found! (H1-P9)"},
        {"P1", "H2", "Result not found! (H2-P1)"}, // P1 is CRUZ's, not REYES's
        {"P2", "H2",
         "This result is verified by : OTHER\r\nUnable to continue on "
         "cancellation.\r\n\r\nPlease contact IT department for details."},
        {"P3", "H1",
         "This result is verified by : \r\nUnable to continue on "
         "cancellation.\r\n\r\nPlease contact IT department for details."},
    };
    frmRequestNumEntry &w = frmRequestNumEntry::instance();
    w.Form_Load();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.request) + "/" + c.hosp);
        MsgBoxScript::clear();
        w.txtRequestNum->setText(QString::fromLatin1(c.request));
        w.txtHospNum->setText(QString::fromLatin1(c.hosp));
        w.cmdRetrieve->click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
        // The window is reused from case to case. Even where the result exists, as for P1 with H2,
        // the patient's name must stay empty and the cancel button off.
        EXPECT_FALSE(w.cmdDelete->isEnabled());
        EXPECT_TRUE(w.txtPatientName->text().isEmpty());
        if (*c.focus) {
            // focusWidget() gives the child that last asked for the focus, so this works although
            // the window is not shown; a null one becomes an empty name and fails the comparison
            // instead of crashing.
            EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.focus));
        }
    }
}

TEST_P(ResultCancelTest, ADoctorCancelsHisOwnResultOnlyAfterYesAndWhatWasRetrieved)
{
    frmRequestNumEntry &w = frmRequestNumEntry::instance();
    w.Form_Load();
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    w.txtRequestNum->setText(QStringLiteral("P1"));
    w.txtHospNum->setText(QStringLiteral("H1"));
    w.cmdRetrieve->click();
    ASSERT_TRUE(w.cmdDelete->isEnabled());
    EXPECT_EQ(w.txtPatientName->text(), "ANA CRUZ");
    EXPECT_EQ(w.txtAgeSex->text().left(2), "F/");
    EXPECT_EQ(w.txtExam->text(), "CHEST PA");
    EXPECT_EQ(w.txtDateVerified->text(), "12/20/2026 10:00:00");
    // Boxes changed after the retrieval are not what the cancellation acts on.
    w.txtRequestNum->setText(QStringLiteral("P2"));
    w.txtHospNum->setText(QStringLiteral("H2"));

    MsgBoxScript::setNextAnswer(vbNo);
    w.cmdDelete->click();
    EXPECT_EQ(results("P1"), 1);
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Proceed on Result Cancellation?");

    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdDelete->click();
    EXPECT_EQ(results("P1"), 0);
    EXPECT_EQ(versions("P1"), 0);
    // One result and one draft of P2 remain, 1 + 1, although the boxes named P2 at the click.
    EXPECT_EQ(results("P2") + versions("P2"), 2);
    EXPECT_EQ(status("P1"), "XX");
    EXPECT_EQ(audits(), QStringList{"RAD CANCEL RESULT (P1)"});
    EXPECT_EQ(activityLog(), "Cancelled Result with administrator right,P1-ANA CRUZ; RAD");
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[1].text,
              "Request already updated. You can now enter new result.");
    EXPECT_EQ(MsgBoxScript::shown()[1].title, "Update Successful");
    frmRequestNumEntry::dropInstance();

    // A user without a doctor record cancels any result.
    logIn("ADMIN");
    // The old window was dropped above, so this one starts without RAD's retrieval. P2 is verified
    // by OTHER and is refused to RAD in the retrieval test.
    frmRequestNumEntry &admin = frmRequestNumEntry::instance();
    admin.Form_Load();
    admin.txtRequestNum->setText(QStringLiteral("P2"));
    admin.txtHospNum->setText(QStringLiteral("H2"));
    admin.cmdRetrieve->click();
    MsgBoxScript::setNextAnswer(vbYes);
    admin.cmdDelete->click();
    EXPECT_EQ(results("P2") + versions("P2"), 0);
}

TEST_P(ResultCancelTest, ASectionSwitchLoadsTheSetupAndTurnsCancelOff)
{
    session().SetupUnifiedSections = true;
    frmRequestNumEntry &w = frmRequestNumEntry::instance();
    w.Form_Load();
    EXPECT_TRUE(sectionButton(w.optDepartment, "XR")->value()) << "the current section's button";
    w.txtRequestNum->setText(QStringLiteral("P1"));
    w.txtHospNum->setText(QStringLiteral("H1"));
    w.cmdRetrieve->click();
    // Cancel has to be on first; otherwise finding it off after the switch would prove nothing.
    ASSERT_TRUE(w.cmdDelete->isEnabled());
    sectionButton(w.optDepartment, "US")->setValue(true);
    EXPECT_EQ(session().CurrentRevenueID, "US");
    EXPECT_TRUE(session().SetupLoginID) << "the ultrasound section's setup";
    EXPECT_FALSE(w.cmdDelete->isEnabled());
}

// ---- The result history ---------------------------------------------------------------------

TEST_P(ResultCancelTest, HistoryListsTheRequestsDraftsAndShowsTheirText)
{
    frmResultHistory w;
    w.setHospNum(QStringLiteral("H1"));
    w.setPatientName(QStringLiteral("CRUZ, ANA"));
    // The trailing blank is part of the value and meets the one in the title text, which is why
    // two blanks follow Draft below.
    w.setDraftVerified(QStringLiteral("Draft "));
    // The request number must be set before Form_Load, which fills the grid from it.
    w.setRequestNum(QStringLiteral("P1"));
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "Draft  Result History ( CRUZ, ANA )");
    EXPECT_EQ(w.lblViewResult->text(), "Draft  Result History ");
    EXPECT_TRUE(w.txtInterpretation->isReadOnly());
    FlexGrid *grid = w.grdList;
    ASSERT_EQ(grid->Rows(), 3) << "the two drafts, not the verified version";
    ASSERT_GE(grid->Cols(), 18);
    EXPECT_EQ(grid->TextMatrix(1, 2), "1");
    EXPECT_EQ(grid->TextMatrix(2, 2), "2");
    EXPECT_EQ(grid->TextMatrix(2, 1), "DRAFT");
    EXPECT_EQ(grid->TextMatrix(2, 5), "12/20/2026 09:30");
    EXPECT_EQ(grid->TextMatrix(2, 12), "P1");
    // Columns with their widths; a column not listed must have width 0 and is thereby hidden.
    const std::map<int, int> shown = {{1, 800},  {2, 800},  {4, 800},
                                      {5, 2000}, {10, 800}, {17, 800}};
    for (int c = 0; c < grid->Cols(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid->ColWidth(c), shown.count(c) ? shown.at(c) : 0);
    }
    grid->setRow(2);
    w.grdList_DblClick();
    EXPECT_EQ(w.txtInterpretation->toPlainText().trimmed(), "The patient's heart.");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // Shown first, since an unshown window would pass the check on isVisible() without Escape
    // doing anything.
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(ResultCancelTest, HistoryWithoutDraftsIsOneEmptyRowAndItsSectionButtonsSwitchSections)
{
    session().SetupUnifiedSections = true;
    frmResultHistory w;
    // Neither this patient nor the current section XR fits P4, whose draft belongs to H1 in US, so
    // just the heading row is left.
    w.setHospNum(QStringLiteral("H2"));
    w.setDraftVerified(QStringLiteral("Draft "));
    w.setRequestNum(QStringLiteral("P4"));
    w.Form_Load();
    EXPECT_EQ(w.grdList->Rows(), 1);
    EXPECT_TRUE(w.txtInterpretation->toPlainText().isEmpty());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // Form_Load is not called again: the switch itself has to refill the grid, with the heading
    // and P4's draft.
    w.setHospNum(QStringLiteral("H1"));
    sectionButton(w.optDepartment, "US")->setValue(true);
    EXPECT_EQ(session().CurrentRevenueID, "US");
    EXPECT_TRUE(session().SetupLoginID) << "the switch loads the section's setup";
    EXPECT_EQ(w.grdList->Rows(), 2) << "the ultrasound draft";
}

// TEST_P bodies run only for instantiated parameters, so the tests above depend on this line; ones
// added to the fixture need no further entry.
RIS_DB_TEST_SUITE(ResultCancelTest);

} // namespace
} // namespace ris::test
