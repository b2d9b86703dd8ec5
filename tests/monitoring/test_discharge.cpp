// Discharge notices and the clearance for discharge: the road of a notice from the poll to its
// clearance, the one reading of "pending", the quiet main window while either window is open,
// the ledger preview, and the saves that must not write.
#include "core/compat.h"
#include "core/failure.h"
#include "core/forms.h"
#include "core/frmreport.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "monitoring/frmclearpatient.h"
#include "monitoring/frmdischargenotice.h"
#include "platform/characters/character.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/reportengine/reportengine.h"
#include "shell/frmmain.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/papers.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace ris {
namespace {

const QString DataFolder = ris::test::sourcePath("/platform/characters/data");
// The server clock is fixed to this moment in arrange, so times written during a test can be
// compared exactly: a clearance saved here has ClearDate equal to Now and is shown as "12/21/2026
// 9:30:00 AM".
const QDateTime Now(QDate(2026, 12, 21), QTime(9, 30));

// Gives each test a logged-in clerk in section XR, a main window and a wizard that records what it
// is told instead of being judged by eye. The helpers below add rows for one admission at a time,
// so a test states just the lines that matter to its case.
class DischargeTest : public test::DbTest {
protected:
    // Fills the session before the main window is created. A failed log-in ends arrange early
    // through the ASSERT macro, and in that case main and wizard stay null.
    void arrange() override
    {
        Session &s = session();
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SectionForm = QStringLiteral("XRAY");
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE, QUEZON CITY");
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        conn().dialect().setFixedServerTime(Now);
        // The log-in row and LogSequence must carry the same number, because activityLog reads row
        // 7. Remarks starts as an empty text, so a test can compare the whole log and not just its
        // end.
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        s.LogSequence = 7;
        s.Agent1 = std::make_unique<Agent>(Agent::Kind::Recording);
        // The downcast rests on the agent having been made with Kind::Recording one line above.
        // The fixture keeps a plain pointer and never deletes it, so it must not be used once
        // Agent1 has been reset.
        wizard = static_cast<RecordingCharacter *>(
            s.Agent1->Load(QStringLiteral("merlin"), DataFolder + QStringLiteral("/merlin.acs")));
        main = std::make_unique<frmMain>();
        setProgramFolder(ris::test::sourceDir());
    }
    // Takes things down in the reverse of their making: the main window goes first, then the
    // agent, so the window never outlives the agent in the session. The shared windows are dropped
    // before the base class finishes, which keeps their state out of the next test.
    void TearDown() override
    {
        main.reset();
        session().Agent1.reset();
        setProgramFolder(QString());
        dropAllSharedInstances();
        DbTest::TearDown();
    }

    // A patient, the admission (or the out-patient visit of a number ending in a letter) and
    // the ward's notice for it.
    void addNotice(const QString &idNum, const QString &hospNum, const QString &lastName)
    {
        test::addPatient(
            conn(), hospNum, lastName, "JUAN",
            {{"MiddleName", "SANTOS"}, {"HouseStreet", "12 RIZAL ST."}, {"Town", "MARIKINA"}});
        // The last character decides the kind of stay: "260001" ends in a digit and becomes an
        // admission with room 301 and account ACC-7, while "260007B" becomes a visit with neither.
        // An empty number must not be passed, since back() needs at least one character.
        if (idNum.back().isDigit())
            test::admit(
                conn(), idNum, hospNum,
                {{"RoomID", "301"}, {"AdmDate", "2026-12-18 09:30:00"}, {"AccountNum", "ACC-7"}});
        else
            test::addVisit(conn(), idNum, hospNum, {{"AdmDate", "2026-12-20 10:00:00"}});
        // The notice carries fixed values that tests compare later: 08:30 appears in the list as
        // "12/21/2026 8:30:00 AM", and the remark GO HOME must reach the clearance window.
        conn().execute(QStringLiteral("INSERT INTO station.tbnursedischargenotice (idnum, "
                                      "NoticeDate, OrderedDate, DischargeNurse, Remarks) VALUES "
                                      "(?, '2026-12-21 08:30:00', NULL, 'NURSE ALMA', 'GO HOME')"),
                       {idNum});
    }
    // The state is a QVariant so that a line can be stored with a NULL state, as the fee line
    // needs. Item and description stay the same because the pending rules under test turn on kind,
    // state, section and admission.
    void addLine(const QString &requestNum, const QString &idNum, const QString &revenueId,
                 const QString &kind, const QVariant &state)
    {
        test::addRequestLine(conn(), requestNum, revenueId,
                             {{"LineKind", kind},
                              {"LineState", state},
                              {"IdNum", idNum},
                              {"ItemID", "XR001"},
                              {"Description", "CHEST PA"}});
    }
    // A null verifier also leaves VerifyDate NULL, so the row stands for a result that exists but
    // is not verified. The section is fixed to XR, which must match the request line it belongs
    // to.
    void addResult(const QString &requestNum, const QVariant &verifier)
    {
        test::addResultRow(
            conn(), "XR", requestNum,
            {{"VerifyByID", verifier},
             {"VerifyDate",
              verifier.isNull() ? QVariant() : QVariant(QStringLiteral("2026-12-20"))}});
    }
    // The request number is derived from the admission, "260002" giving "N-260002", so a second
    // call for the same admission would repeat the number.
    void addWardRequest(const QString &idNum, const QString &revenueId, const QVariant &status)
    {
        test::addWardRequest(conn(), idNum, QStringLiteral("N-") + idNum, "XR001", revenueId,
                             {{"RecordStatus", status}});
    }
    // Reads the first column of the first row, so the query must return a row even when nothing
    // matches, as COUNT(*) does.
    int count(const QString &sql) { return conn().query(sql).field(0).toInt(); }
    // Asks the stored procedure instead of counting notice rows, so the procedure's own filter is
    // under test: the notice row stays in its table after a clearance, yet the count falls from 1
    // to 0.
    double noticeCount()
    {
        return conn()
            .call(QStringLiteral("Radiology..spRadio_LoadDischargeNoticeCount"), {"XR"})
            .field(QStringLiteral("RecCount"))
            .toDouble();
    }
    // The program gathers its phrases in the Remarks of this one row, each ending in "; ", so the
    // text shows both which steps were logged and in what order.
    QString activityLog()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
    // What the wizard was told since `from`, once it has done it.
    QStringList toldSince(qsizetype from)
    {
        // Lets queued events run until the wizard is idle, but gives up after 50 rounds so that a
        // wizard that stays busy fails the comparison instead of hanging the test.
        for (int i = 0; i < 50 && wizard->busy(); ++i)
            QApplication::processEvents();
        // The caller passes the size of the request list taken earlier, so the result leaves out
        // what the wizard was told before that point.
        return wizard->requests().mid(from);
    }
    // The state is kept as hidden data on the first column, not as visible text. Tests expect
    // "open" before a clearance and "clear" after it. The row must exist, since the item is not
    // checked for null.
    static QString statusOf(QTreeWidget *list, int row)
    {
        return list->topLevelItem(row)->data(0, Qt::UserRole).toString();
    }
    // Finds the row by the admission number in column 2 and presses Select. Without a match the
    // current row stays as it was and Select is pressed all the same.
    static void choose(frmDischargeNotice &list, const QString &idNum)
    {
        for (int i = 0; i < list.lvwRequest->topLevelItemCount(); ++i)
            if (list.lvwRequest->topLevelItem(i)->text(2) == idNum)
                list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(i));
        list.cmdSelect->click();
    }

    std::unique_ptr<frmMain> main;
    RecordingCharacter *wizard = nullptr;
};

// Follows one notice through two openings of the list. The first clears the patient and checks the
// stored rows, the audit row and the log; the second must find the same patient marked as cleared
// and let nothing be changed.
TEST_P(DischargeTest, ANoticeIsCountedListedClearedAndThenShownReadOnly)
{
    addNotice(QStringLiteral("260001"), QStringLiteral("100001"), QStringLiteral("O'NEIL"));
    EXPECT_EQ(noticeCount(), 1);
    QString listedStatus, clearedBy, clearDate, caption;
    // The answer must be in place before OpenDischargeNotice, which does not return until the
    // modal windows are done. Values are copied out of the windows and checked afterwards; an
    // ASSERT inside the lambda leaves the lambda alone, not the test.
    test::answerNextModal([&](QWidget *w) {
        auto *list = qobject_cast<frmDischargeNotice *>(w);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->lvwRequest->topLevelItemCount(), 1);
        QTreeWidgetItem *row = list->lvwRequest->topLevelItem(0);
        EXPECT_EQ(row->text(0), "O'NEIL, JUAN SANTOS");
        EXPECT_EQ(row->text(1), "301");
        EXPECT_EQ(row->text(3), "NURSE ALMA");
        EXPECT_EQ(row->text(4), "12/21/2026 8:30:00 AM");
        listedStatus = statusOf(list->lvwRequest, 0);
        // Set up before Select is pressed, because the clearance window is the next modal one and
        // needs its answer waiting.
        test::answerNextModal([&](QWidget *next) {
            auto *clear = qobject_cast<frmClearPatient *>(next);
            ASSERT_NE(clear, nullptr);
            caption = clear->windowTitle();
            clearedBy = clear->txtClearedBy->text();
            clearDate = clear->txtClearDate->text();
            EXPECT_EQ(clear->txtAdmNo->text(), "260001");
            EXPECT_EQ(clear->txtSname->text(), "O'NEIL");
            EXPECT_EQ(clear->txtRemarks->toPlainText(), "GO HOME");
            // The apostrophe is here on purpose: the stored text below holds a backtick in its
            // place, while the name O'NEIL, which is read from the patient row, keeps its
            // apostrophe.
            clear->txtClearRemarks->setPlainText(QStringLiteral("FILMS WITH THE PATIENT'S WARD"));
            clear->cmdSave->click();
        });
        choose(*list, QStringLiteral("260001"));
    });
    main->OpenDischargeNotice();
    EXPECT_EQ(listedStatus, "open");
    EXPECT_EQ(caption, "Charges under XRAY department.");
    // Until a clearance exists the date box holds this phrase, and the name box holds the current
    // user's code in brackets followed by the name. Once cleared, they show the stored time and
    // the bare code "CLERK".
    EXPECT_EQ(clearDate, "For clearing");
    EXPECT_EQ(clearedBy, "(CLERK) " + session().CurrentUser->employeename());
    // last() needs a non-empty list, so this check has to stop the test first.
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Patient has been cleared for discharge.");

    // The key is the admission together with the section, so the row is looked up by both.
    const db::RecordSet k = conn().query(QStringLiteral(
        "SELECT UserID, ClearRemarks, ClearDate FROM radiology.tbRadioDischargeClearance "
        "WHERE IdNum = '260001' AND RevenueID = 'XR'"));
    ASSERT_FALSE(k.eof());
    EXPECT_EQ(k.text(QStringLiteral("UserID")), "CLERK");
    EXPECT_EQ(k.text(QStringLiteral("ClearRemarks")), "FILMS WITH THE PATIENT`S WARD");
    EXPECT_EQ(k.field(QStringLiteral("ClearDate")).toDateTime(), Now);
    const db::RecordSet audit = conn().query(
        QStringLiteral("SELECT EmployeeID, Area, Action FROM build_file.tbCoUserUpdateLog"));
    // Exactly one audit row is expected, which lets the second half prove that looking at a
    // cleared patient adds none.
    ASSERT_EQ(audit.recordCount(), 1);
    EXPECT_EQ(audit.text(QStringLiteral("EmployeeID")), "CLERK");
    EXPECT_EQ(audit.text(QStringLiteral("Area")), "XRAY");
    EXPECT_EQ(audit.text(QStringLiteral("Action")), "SAVE CLEARANCE OF PATIENT; IDNUM:260001");
    // The save phrase names the hospital number 100001, whereas the audit row above names the
    // admission number 260001.
    EXPECT_EQ(activityLog(), "Open Clear Patient Form; Click Save discharge clearance of "
                             "100001; Exit Clear Patient Form; ");
    EXPECT_EQ(noticeCount(), 0);

    // Listed as cleared, and shown read-only; Ignore (now Close) logs its phrase twice.
    test::answerNextModal([&](QWidget *w) {
        auto *list = static_cast<frmDischargeNotice *>(w);
        listedStatus = statusOf(list->lvwRequest, 0);
        test::answerNextModal([&](QWidget *next) {
            auto *clear = static_cast<frmClearPatient *>(next);
            EXPECT_FALSE(clear->cmdSave->isEnabled());
            EXPECT_TRUE(clear->txtClearRemarks->isReadOnly());
            EXPECT_EQ(clear->txtClearRemarks->toPlainText(), "FILMS WITH THE PATIENT`S WARD");
            EXPECT_EQ(clear->txtClearDate->text(), "12/21/2026 9:30:00 AM");
            EXPECT_EQ(clear->txtClearedBy->text(), "CLERK");
            EXPECT_EQ(clear->cmdIgnore->text(), "&Close");
            clear->cmdIgnore->click();
        });
        choose(*list, QStringLiteral("260001"));
    });
    // Empties the log so that the comparison below covers the second opening alone.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ''"));
    main->OpenDischargeNotice();
    EXPECT_EQ(listedStatus, "clear");
    EXPECT_EQ(activityLog(), "Open Clear Patient Form; Exit Clear Patient Form; "
                             "Exit Clear Patient Form; ");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog")), 1);
}

// Runs the list's check and the free function over the same cases, so that a change to one of them
// without the other shows up here. An exam line in state X is pending until a result row exists,
// verified or not; a ward request is pending with status NULL or P but not with A.
TEST_P(DischargeTest, BothPendingChecksCountTheSameLines)
{
    // One situation: add writes its rows for the admission number it is given, and pending is the
    // answer both checks must return.
    struct Case {
        const char *what;
        std::function<void(const QString &)> add;
        bool pending;
    };
    const Case cases[] = {
        {"an exam without a result",
         [this](const QString &id) { addLine(id + "-1", id, "XR", "E", "X"); }, true},
        {"a drafted exam",
         [this](const QString &id) {
             addLine(id + "-1", id, "XR", "E", "X");
             addResult(id + "-1", QVariant());
         },
         false},
        {"a verified exam",
         [this](const QString &id) {
             addLine(id + "-1", id, "XR", "E", "X");
             addResult(id + "-1", QStringLiteral("1004"));
         },
         false},
        {"a cancelled exam", [this](const QString &id) { addLine(id + "-1", id, "XR", "E", "C"); },
         false},
        {"a fee line", [this](const QString &id) { addLine(id + "-1", id, "XR", "F", QVariant()); },
         false},
        {"a waiting ward request",
         [this](const QString &id) { addWardRequest(id, "XR", QVariant()); }, true},
        {"a ward request with its form printed",
         [this](const QString &id) { addWardRequest(id, "XR", QStringLiteral("P")); }, true},
        {"an accepted ward request",
         [this](const QString &id) { addWardRequest(id, "XR", QStringLiteral("A")); }, false},
        {"another section's exam and ward request",
         [this](const QString &id) {
             addLine(id + "-1", id, "CT", "E", "X");
             addWardRequest(id, "CT", QVariant());
         },
         false},
        {"another admission's exam",
         [this](const QString &id) { addLine(id + "-1", id + "9", "XR", "E", "X"); }, false},
    };
    frmDischargeNotice &list = frmDischargeNotice::instance();
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own number, from "2701" for the first to "2710" for the tenth, so
        // rows left by earlier cases cannot change a later answer.
        const QString id = QStringLiteral("27%1").arg(++n, 2, 10, QLatin1Char('0'));
        c.add(id);
        // The number is handed over with a blank on both sides, so CheckPending has to cope with
        // padding. HasPendingRequest gets the plain number.
        EXPECT_EQ(list.CheckPending(QStringLiteral(" ") + id + QStringLiteral(" ")), c.pending);
        EXPECT_EQ(HasPendingRequest(id), c.pending);
    }
}

// Two separate guards are tested: Select in the list, and Save in the clearance window. The second
// matters because a request may arrive between the two steps.
TEST_P(DischargeTest, APendingPatientIsRefusedAtSelectAndAgainAtSave)
{
    addNotice(QStringLiteral("260002"), QStringLiteral("100005"), QStringLiteral("GARCIA"));
    // The status is an empty text here, not NULL, and must count as waiting too.
    addWardRequest(QStringLiteral("260002"), QStringLiteral("XR"), QStringLiteral(""));
    frmDischargeNotice &list = frmDischargeNotice::instance();
    list.Form_Load();
    list.cmdSelect->click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty()) << "no row chosen: nothing";
    // After the refusal the list still reports the chosen admission through IdNum, but Valid is
    // false and the dialog result stays 0, so a caller has to look at Valid before using the
    // number.
    choose(list, QStringLiteral("260002"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              "Sorry, but you cannot clear patient with pending requests.\r\n"
              "Please process the request/s first.");
    EXPECT_EQ(MsgBoxScript::shown().at(0).title, "With Pending");
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbInformation);
    EXPECT_FALSE(list.Valid());
    EXPECT_EQ(list.IdNum(), "260002");
    EXPECT_EQ(list.result(), 0);

    // The request came in after the list: Save refuses as well and writes nothing.
    MsgBoxScript::clear();
    // Opens the clearance window directly, as the list would have refused this patient. Form_Load
    // must follow setIdNum because it loads the notice of that number; the pending request does
    // not switch Save off, so the refusal has to come from the click.
    frmClearPatient &clear = frmClearPatient::instance();
    clear.setIdNum(QStringLiteral("260002"));
    clear.Form_Load();
    ASSERT_TRUE(clear.cmdSave->isEnabled());
    clear.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              "The patient still have pending requests. Please process the requests before "
              "clearing the patient for discharge.");
    EXPECT_EQ(MsgBoxScript::shown().at(0).title, appTitle());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioDischargeClearance")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog")), 0);
}

// With SetupLoginID on, Save asks for a log-in first. The clearance and its audit row must then
// carry the employee who answered the prompt, NURSE, and not the session's CLERK.
TEST_P(DischargeTest, TheLogInOfTheSectionNamesTheClearingEmployeeOrStopsTheSave)
{
    Session &s = session();
    s.SetupLoginID = true;
    s.UserVerifier = components::createComponent<components::UserVerifierComponent>();
    addUser(QStringLiteral("NURSE"), QStringLiteral("pw one"));
    addNotice(QStringLiteral("260003"), QStringLiteral("100003"), QStringLiteral("REYES"));
    // The refused round comes first because it writes nothing and leaves the notice open. After an
    // accepted round the patient would be cleared and Save switched off.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        MsgBoxScript::clear();
        frmClearPatient &clear = frmClearPatient::instance();
        clear.setIdNum(QStringLiteral("260003"));
        clear.Form_Load();
        test::answerNextModal([accepted](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            ASSERT_NE(prompt, nullptr);
            if (!accepted) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(QStringLiteral("NURSE"));
            prompt->txtPassword->setText(QStringLiteral("pw one"));
            prompt->cmdOK->click();
        });
        clear.cmdSave->click();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog "
                                       "WHERE EmployeeID = 'NURSE'")),
                  accepted ? 1 : 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioDischargeClearance "
                                       "WHERE UserID = 'NURSE'")),
                  accepted ? 1 : 0);
        EXPECT_EQ(MsgBoxScript::shown().last().text,
                  accepted ? "Patient has been cleared for discharge." : "Access denied!");
        // Drops the shared window so that the next round starts from a new one and not from the
        // state this round left.
        frmClearPatient::dropInstance();
    }
}

// Covers two ways a save must leave the tables as they were: there is no notice to clear, or the
// audit row cannot be written after the window has offered Save.
TEST_P(DischargeTest, WithoutANoticeSaveIsOffAndAFailedAuditRowUndoesTheClearance)
{
    frmClearPatient &missing = frmClearPatient::instance();
    missing.setIdNum(QStringLiteral("999999"));
    missing.Form_Load();
    EXPECT_FALSE(missing.cmdSave->isEnabled());
    EXPECT_TRUE(missing.txtAdmNo->text().isEmpty());
    EXPECT_TRUE(missing.txtClearDate->text().isEmpty());
    // Calls the handler directly, since a click on a disabled button does nothing. The handler
    // itself must therefore refuse to save without a notice.
    missing.cmdSave_Click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioDischargeClearance")), 0);
    frmClearPatient::dropInstance();

    addNotice(QStringLiteral("260004"), QStringLiteral("100004"), QStringLiteral("SANTOS"));
    frmClearPatient &clear = frmClearPatient::instance();
    clear.setIdNum(QStringLiteral("260004"));
    clear.Form_Load();
    // The window is shown so that the later isVisible check can tell a window that stayed open
    // from one that closed.
    clear.show();
    // Removing the table makes the audit insert fail while the clearance insert can still work.
    // The count of 0 further down shows that the two are written together or not at all.
    conn().execute(QStringLiteral("DROP TABLE build_file.tbCoUserUpdateLog"));
    clear.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text,
              saveFailureLine(QStringLiteral("discharge clearance")));
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    // Letter case is ignored because the database may spell the table name in its own way in the
    // error text.
    EXPECT_TRUE(MsgBoxScript::shown().at(0).details.contains(QLatin1String("tbCoUserUpdateLog"),
                                                             Qt::CaseInsensitive))
        << MsgBoxScript::shown().at(0).details.toStdString();
    EXPECT_TRUE(clear.isVisible()) << "the window stays as it was";
    EXPECT_TRUE(clear.cmdSave->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRadioDischargeClearance")), 0);
    clear.hide();
}

// Both timers are started by hand, so finding them inactive inside a window proves that the window
// stopped them and that they were not merely idle.
TEST_P(DischargeTest, TheWizardAndTheTimersRestWhileEitherWindowIsOpen)
{
    addNotice(QStringLiteral("260005"), QStringLiteral("100005"), QStringLiteral("GARCIA"));
    main->tmrMerlin->start();
    main->tmrNotice->start();
    // Marks where the wizard's record stands, so that requests made while the main window was set
    // up do not enter the comparison.
    const qsizetype before = wizard->requests().size();
    bool quietInList = false, quietInClearance = false, noticeRunsAfterList = false;
    test::answerNextModal([&](QWidget *w) {
        auto *list = static_cast<frmDischargeNotice *>(w);
        quietInList = !main->tmrMerlin->isActive() && !main->tmrNotice->isActive();
        test::answerNextModal([&](QWidget *next) {
            auto *clear = static_cast<frmClearPatient *>(next);
            quietInClearance = !main->tmrMerlin->isActive() && !main->tmrNotice->isActive();
            clear->cmdIgnore->click();
        });
        choose(*list, QStringLiteral("260005"));
        // Read as soon as the click on Select returns, still inside the list's answer, which is
        // the moment the poll must be running again.
        noticeRunsAfterList = main->tmrNotice->isActive();
    });
    main->OpenDischargeNotice();
    EXPECT_TRUE(quietInList);
    EXPECT_TRUE(noticeRunsAfterList) << "the list starts the poll again when it unloads";
    EXPECT_TRUE(quietInClearance);
    EXPECT_TRUE(main->tmrNotice->isActive());
    EXPECT_TRUE(main->tmrMerlin->isActive());
    // The list and the clearance each quieted the wizard; the one poll at the end hid it (no
    // announcements on this workstation).
    EXPECT_EQ(toldSince(before), (QStringList{"Stop", "Hide", "Stop", "Hide", "Hide"}));
}

using test::pdfText;

// Opens the ledger preview for an admission, a visit and an admission whose record is not found,
// and compares both the values passed to the report and the text it prints.
TEST_P(DischargeTest, TheLedgerTakesTheStatementOfAccountAndThePostings)
{
    addNotice(QStringLiteral("260006"), QStringLiteral("100006"), QStringLiteral("DELA CRUZ"));
    addNotice(QStringLiteral("260007B"), QStringLiteral("100007"), QStringLiteral("REYES"));
    // Gives account ACC-7 a company name. The admission has that account and prints the name; the
    // visit has none, so both values stay blank for it.
    conn().execute(QStringLiteral("INSERT INTO build_file.tbCoCompany (AccountNum, Company) "
                                  "VALUES ('ACC-7', 'ACME HEALTH PLAN')"));
    // %1 takes the table name, which cannot be bound as a parameter, while the row's values are
    // bound to the question marks.
    const char *posting = "INSERT INTO billing.%1 (IDNum, RefNum, ItemID, Description, Quantity, "
                          "Amount, TransDate) VALUES (?, 'C1', 'XR001', ?, 1, ?, "
                          "'2026-12-19 10:00:00')";
    // The charge of 350 and its reversal of -350 cancel out, so with the 600 below the balance is
    // 350 - 350 + 600 = 600.
    conn().execute(QString::fromLatin1(posting).arg("tbBillDailyBill"),
                   {"260006", "CHEST PA", 350});
    conn().execute(QString::fromLatin1(posting).arg("tbBillDailyBill"),
                   {"260006", "CHEST PA REVERSAL", -350});
    conn().execute(QString::fromLatin1(posting).arg("tbBillDailyBill"),
                   {"260006", "SKULL APL", 600});
    // Charges of a visit come from a different table than those of an admission, so this row tests
    // that the ledger picks the table by the kind of stay.
    conn().execute(QString::fromLatin1(posting).arg("tbBillOPDailyOut"),
                   {"260007B", "HAND AP", 420});
    QTemporaryDir out;
    // The values are compared by position with the report's parameters, so a parameter added to or
    // moved within the report needs the same change in all three lists.
    struct Case {
        const char *idNum;
        bool withRow; // the admission's record is there
        QStringList values;
        QStringList printed;
    };
    const Case cases[] = {
        {"260006",
         true,
         {"I", "260006", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE, QUEZON CITY", "",
          "DELA CRUZ, JUAN SANTOS", "", "", "ACC-7", "ACME HEALTH PLAN", "100006", "12/18/2026", "",
          "301"},
         {"DELA CRUZ, JUAN SANTOS", "ACME HEALTH PLAN", "CHEST PA REVERSAL", "SKULL APL",
          "600.00"}},
        {"260007B",
         true,
         {"O", "260007B", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE, QUEZON CITY", "",
          "REYES, JUAN SANTOS", "", "", "", "", "100007", "12/20/2026", "", ""},
         {"HAND AP", "420.00"}},
        {"260006",
         false,
         {"", "260006", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE, QUEZON CITY", "", "", "", "", "",
          "", "", "", "", ""},
         {"DEMO GENERAL HOSPITAL", "600.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.idNum) + (c.withRow ? "" : " without its record"));
        frmClearPatient &clear = frmClearPatient::instance();
        clear.setIdNum(QString::fromLatin1(c.idNum));
        clear.Form_Load();
        // Overwrites the hospital number after loading, so the preview finds no matching record.
        // The patient's values then go blank, the first one included, but the postings are still
        // printed.
        if (!c.withRow)
            clear.txtHospNo->setText(QStringLiteral("NOSUCH"));
        clear.show();
        QStringList values;
        QString printed, caption;
        bool behind = false;
        test::answerNextModal([&](QWidget *w) {
            auto *viewer = qobject_cast<frmReport *>(w);
            ASSERT_NE(viewer, nullptr);
            caption = viewer->windowTitle();
            // The clearance window must stay visible while the viewer is open; this is why it was
            // shown before the click.
            behind = clear.isVisible();
            // The report is taken from the session while the viewer is still open, and exported
            // from there so that its printed text can be searched.
            report::Report *r = session().CurrentReport.get();
            ASSERT_NE(r, nullptr);
            for (report::ParameterField *f : r->ParameterFields())
                values << f->value().toString();
            const QString file = out.filePath(QStringLiteral("ledger.pdf"));
            r->exportPdf(file);
            printed = pdfText(file);
            viewer->cmdClose->click();
        });
        clear.cmdView->click();
        EXPECT_EQ(caption, "Patient Ledger");
        EXPECT_TRUE(behind);
        EXPECT_EQ(values, c.values);
        for (const QString &text : c.printed)
            EXPECT_TRUE(printed.contains(text)) << text.toStdString() << "\n"
                                                << printed.toStdString();
        clear.hide();
        frmClearPatient::dropInstance();
    }

    // Without the report file nothing opens.
    QTemporaryDir empty;
    // Points the program at an empty folder, so the report file cannot be found. TearDown clears
    // the folder setting again.
    setProgramFolder(empty.path());
    MsgBoxScript::clear();
    frmClearPatient &clear = frmClearPatient::instance();
    clear.setIdNum(QStringLiteral("260006"));
    clear.Form_Load();
    // The count of answered modal windows is compared before and after, which shows that no viewer
    // was opened. Only the end of the message is checked, as the folder is a temporary one.
    const int modals = test::answeredModals();
    clear.cmdView->click();
    EXPECT_EQ(test::answeredModals(), modals);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().at(0).text.endsWith(
        "PatientLedger.rpt not exists. Please contact IT Department."));
}

// The clearance belongs to a section, so one notice can be open in XR and cleared in US. The test
// gives it a clearance in US alone and expects the state to flip when the button changes the
// section.
TEST_P(DischargeTest, ADepartmentButtonSwitchesTheProgramsSectionAndReloads)
{
    Session &s = session();
    test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
    test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3);
    addNotice(QStringLiteral("260008"), QStringLiteral("100008"), QStringLiteral("SANTOS"));
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioDischargeClearance (IdNum, "
                                  "RevenueID, ClearDate) VALUES ('260008', 'US', "
                                  "'2026-12-21 09:00:00')"));
    // Set before Form_Load, which is where the section buttons get their captions and are shown.
    s.SetupUnifiedSections = true;
    frmDischargeNotice &list = frmDischargeNotice::instance();
    list.Form_Load();
    // isVisibleTo is used because the window itself is never shown, so isVisible would be false
    // for its buttons. US has button 1 and XR button 2, although XR was added first.
    ASSERT_TRUE(list.optDepartment[1]->isVisibleTo(&list));
    ASSERT_TRUE(list.optDepartment[2]->isVisibleTo(&list));
    EXPECT_FALSE(list.optDepartment[3]->isVisibleTo(&list));
    EXPECT_EQ(list.optDepartment[2]->text(), "XR");
    EXPECT_TRUE(list.optDepartment[2]->value()) << "the current section's button";
    EXPECT_EQ(statusOf(list.lvwRequest, 0), "open");
    // The click changes the session's section, not just the list's view, so whatever reads
    // CurrentRevenueID afterwards works for US.
    list.optDepartment[1]->click();
    EXPECT_EQ(s.CurrentRevenueID, "US");
    EXPECT_EQ(statusOf(list.lvwRequest, 0), "clear");
    // The reload must leave the five columns as they are and not add to them.
    EXPECT_EQ(list.lvwRequest->columnCount(), 5);
}

RIS_DB_TEST_SUITE(DischargeTest);

} // namespace
} // namespace ris
