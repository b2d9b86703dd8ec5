// The assessment status window and the revoke: the list's status and description rules, the
// search text without its apostrophes, today against every day, the revoked rows in red, the
// revoke over the lines' statuses and a posting racing it, and the reprints and the list report
// with the values they are given.
#include "cashiering/frmassessstatus.h"
#include "core/clock.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "platform/reportengine/reportengine.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"
#include "tests/support/papers.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

namespace ris {
namespace {

using Col = frmAssessStatus::Column;

using test::pdfText;

// Fixture for tests that drive the assessment status window and the revoke procedure against a
// real database. Each test adds its own billing lines on top of the rows seeded in arrange, opens
// the shared window, then checks the grid, the message boxes, the stored statuses or the reports.
// The window, session, clock and program folder are shared between tests, so TearDown has to put
// them back.
class AssessStatusTest : public test::DbTest {
protected:
    // The order matters: the sections and their setup rows must be in the tables before
    // LoadRevenueSections and LoadRadioSetup read them. A failed login ends the arrangement at
    // once, so nothing is seeded for a clerk who is not there.
    void arrange() override
    {
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        test::addSetupRow(conn(), QStringLiteral("XR"));
        test::addSetupRow(conn(), QStringLiteral("US"));
        test::addDoctor(conn(), "R1", "CRUZ", "JOSE");
        test::addExam(conn(), "XR", "X1", "CHEST PA");
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName) VALUES ('S1', 'SYRINGE 5CC')");
        recordClerkLogIn();
        Session &s = session();
        s.SetupLoginID = false;
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(QStringLiteral("XR"));
        // Every test dates its lines around this fixed day, 2 January 2027, so "today" means the
        // same on any run. Moving it would shift which lines the opening list takes in.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2027, 1, 2), QTime(9, 30)));
        setProgramFolder(ris::test::sourceDir());
    }
    // The program folder, the clock and the shared windows outlive a single test, so they are
    // reset here. The windows are dropped before the base teardown runs, and the next test then
    // starts from a fresh instance.
    void TearDown() override
    {
        setProgramFolder(QString());
        Clock::reset();
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    qint64 count(const QString &sql) { return conn().query(sql).field(0).toLongLong(); }
    // Stores one line of an assessment; calling it again with the same refnum adds another line to
    // the same assessment. An empty orNumber is stored as NULL, while an empty status stays an
    // empty string, which is how these tests write an unpaid line. Every line gets visit V1B and
    // the amount 120.5.
    void add(const QString &refnum, const QString &name, const QString &item,
             const QString &revenue, const QString &status, const QString &when,
             const QString &orNumber = QString(), const QString &department = QStringLiteral("XR"))
    {
        conn().execute(QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum, Name, IDNum, "
                                      "ItemID, RevenueID, DepartmentID, Amount, TransDate, "
                                      "RecordStatus, ORNumber) VALUES (?, ?, 'V1B', ?, ?, ?, "
                                      "120.5, ?, ?, ?)"),
                       {refnum, name, item, revenue, department, when, status,
                        orNumber.isEmpty() ? QVariant() : QVariant(orNumber)});
    }
    // Calls Form_Load directly, without showing the window, so the load code runs without a modal
    // loop waiting for a user.
    frmAssessStatus &open()
    {
        frmAssessStatus &w = frmAssessStatus::instance();
        w.Form_Load();
        return w;
    }
    // Key 13 is Enter. Setting the text alone does not search; the key press does.
    static void search(frmAssessStatus &w, const QString &text)
    {
        w.txtLastname->setText(text);
        int key = 13;
        w.txtLastname_KeyPress(key);
    }
    // Starts at row 1 because row 0 holds the headings. For the same reason Rows() is 1 when the
    // list is empty.
    static QStringList column(frmAssessStatus &w, int col)
    {
        QStringList out;
        for (int row = 1; row < w.grdTable->Rows(); ++row)
            out << w.grdTable->TextMatrix(row, col);
        return out;
    }
};

TEST_P(AssessStatusTest, TheListsStatusDescriptionAndSearchRules)
{
    const QString today = QStringLiteral("2027-01-02 08:00:00");
    add("XR1", "ONEIL, MARY", "X1", "XR", "", today);
    // One second before midnight still belongs to today, while XR8 at 00:00:00 on the next day
    // does not. Together they pin both sides of the day's upper edge.
    add("XR2", "ONEIL, MARY", "X1", "XR", "1", "2027-01-02 23:59:59", "OR77");
    add("XR3", "ONEIL, PAUL", "R1", "MD", "R", today);
    add("XR4", "ONEILL, ANA", "S1", "C2", "C", today);
    // Q9 has no row in the inventory table, so this line tests what the description falls back to.
    add("XR5", "ONEILL, ANA", "Q9", "C2", "X", today);
    // Z is not a status the list knows, so its status cell must come out blank, not as a date or a
    // word.
    add("XR6", "ONEILL, ANA", "X1", "XR", "Z", today);
    add("XR7", "ONEIL, MARY", "X1", "XR", "", "2027-01-01 17:00:00");
    // Same patient name and same day but another section, so it must stay out of the XR list.
    add("US1", "ONEIL, MARY", "U1", "US", "", today, QString(), QStringLiteral("US"));
    add("XR8", "SANTOS, ROSE", "X1", "XR", "", "2027-01-03 00:00:00");
    frmAssessStatus &w = open();
    EXPECT_EQ(w.Label6->text(), "X-RAY Patient`s Assessment Status ");
    EXPECT_EQ(w.grdTable->Rows(), 1) << "the opening lists nothing";
    EXPECT_FALSE(w.cmdRevoke->isEnabled());

    // The apostrophe is dropped and letter case does not matter, so O'Neil finds ONEIL. The name
    // may go on after the text, which is why ONEILL is found too.
    search(w, QStringLiteral("O'Neil"));
    EXPECT_EQ(column(w, Col::colRefNum), QStringList({"XR1", "XR2", "XR3", "XR4", "XR5", "XR6"}));
    // An unpaid line shows its date and a paid one its receipt number. R, C and X become words,
    // and the unknown Z gives an empty cell.
    EXPECT_EQ(column(w, Col::colStatus),
              QStringList({"01/02/2027", "OR77", "REVOKED", "CANCELLED", "EXPIRED", ""}));
    // The source depends on the revenue: an exam name for XR, the doctor for MD (CRUZ, JOSE
    // becomes DR. J. CRUZ), the inventory name for S1. Q9, found nowhere, shows its revenue code
    // C2.
    EXPECT_EQ(column(w, Col::colDescription), QStringList({"CHEST PA", "CHEST PA", "DR. J. CRUZ",
                                                           "SYRINGE 5CC", "C2", "CHEST PA"}));
    EXPECT_EQ(w.grdTable->TextMatrix(1, Col::colAmount), "120.50");
    EXPECT_EQ(w.grdTable->TextMatrix(0, Col::colRefNum), "Assess #");
    EXPECT_EQ(w.grdTable->ColWidth(Col::colTransNum), 0);
    // Row 3 is XR3, the revoked line. Checking the name column and column 11 shows that the colour
    // runs along the row and not just in one cell; paid row 2 keeps another colour.
    EXPECT_EQ(w.grdTable->CellForeColor(3, Col::colPatientName), QColor(255, 0, 0));
    EXPECT_EQ(w.grdTable->CellForeColor(3, 11), QColor(255, 0, 0));
    EXPECT_NE(w.grdTable->CellForeColor(2, Col::colPatientName), QColor(255, 0, 0));
    EXPECT_TRUE(w.cmdRevoke->isEnabled());

    // "_" is a wildcard; every day with the box ticked, by name then date.
    w.txtLastname->setText(QStringLiteral("ONEI_, M"));
    // Ticking the box runs the search itself, with no Enter. The comma after the wildcard keeps
    // out ONEILL, the M keeps out PAUL, and US1 stays out because the section still applies. The
    // three left share one name, so the date orders them: XR7 on 1 January, then XR1 at 08:00 and
    // XR2 at 23:59:59.
    w.chkShowPrevious->setValue(true);
    EXPECT_EQ(column(w, Col::colRefNum), QStringList({"XR7", "XR1", "XR2"}));
    search(w, QStringLiteral("Z"));
    EXPECT_EQ(w.grdTable->Rows(), 1);
    EXPECT_FALSE(w.cmdReprint->isEnabled());

    MsgBoxScript::clear();
    // Blanks alone are refused with a message, unlike the truly empty text searched for at the end
    // of this test.
    search(w, QStringLiteral("  "));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Please enter a search text.");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "MESSAGE");
    w.txtLastname->clear();
    w.chkShowPrevious->setValue(false);
    EXPECT_EQ(MsgBoxScript::shown().size(), 2) << "the box's click asks too";
    search(w, QString());
    // Seven rows are the heading plus XR1 to XR6. The box is unticked by now, so XR7 from the day
    // before is left out again.
    EXPECT_EQ(w.grdTable->Rows(), 7) << "an empty text lists today's lines of the section";
}

// Runs each mix of statuses through both the check and the procedure, which must agree. One line
// that is not unpaid is enough to keep the whole assessment as it was.
TEST_P(AssessStatusTest, RevokeIsAllLinesOrNone)
{
    struct Case {
        const char *what;
        QStringList statuses;
        bool revocable;
    };
    const Case cases[] = {
        {"all unpaid", {"", ""}, true},
        {"one paid", {"", "1"}, false},
        {"all revoked", {"R", "R"}, false},
        {"mixed", {"", "R", "C"}, false},
        {"no line", {}, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own number, XR91 to XR95, because all of them share one database
        // within the test.
        const QString refnum = QStringLiteral("XR9%1").arg(++n);
        for (const QString &status : c.statuses)
            add(refnum, "A, B", "X1", "XR", status, "2027-01-02 08:00:00",
                status == QLatin1String("1") ? QStringLiteral("OR1") : QString());
        // The no-line case must stay without any line, so it gets no fee line either.
        if (!c.statuses.isEmpty()) // the reader's fee line goes with its first line
            add(refnum, "A, B", "R1", "MD", c.statuses[0], "2027-01-02 08:00:00");
        EXPECT_EQ(db::assessmentRevocable(conn(), refnum), c.revocable);
        // Counted before the call because some cases start with revoked lines: "all revoked" has 3
        // including the fee line, "mixed" has 1. A refused revoke must leave exactly that number.
        const QString before = conn()
                                   .query(QStringLiteral("SELECT COUNT(*) FROM "
                                                         "billing.tbCashAssessment WHERE "
                                                         "RecordStatus = 'R' AND refnum = ?"),
                                          {refnum})
                                   .field(0)
                                   .text();
        // The first field of the result is the number of lines revoked. MD is passed here, yet the
        // XR lines are revoked with the fee line, so the revenue passed does not narrow the
        // revoke. "All unpaid" therefore gives 2 + 1 = 3.
        db::RecordSet done = conn().call(QStringLiteral("RADIOLOGY..spAssess_Revoke"),
                                         {QStringLiteral("NULL"), refnum, QStringLiteral("MD")});
        const qint64 lines = c.statuses.size() + (c.statuses.isEmpty() ? 0 : 1);
        EXPECT_EQ(done.field(0).toLongLong(), c.revocable ? lines : 0);
        const qint64 revoked = conn()
                                   .query(QStringLiteral("SELECT COUNT(*) FROM "
                                                         "billing.tbCashAssessment WHERE "
                                                         "RecordStatus = 'R' AND refnum = ?"),
                                          {refnum})
                                   .field(0)
                                   .toLongLong();
        EXPECT_EQ(revoked, c.revocable ? lines : before.toLongLong()) << "all or none";
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "ORNumber = 'OR1' AND RecordStatus = '1'")),
              1)
        << "a paid line keeps its receipt";
}

// Plays both orders of a receipt posting and a revoke on the same two lines. Whichever commits
// first wins, and the other must report 0 lines changed.
TEST_P(AssessStatusTest, APostingRacingARevokeOneWinsTheOtherChangesNothing)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "concurrent workstations share a database server";
    // The status condition is what makes the posting lose cleanly: once the lines are R it matches
    // no row and writes no receipt number.
    const char *post = "UPDATE billing.tbCashAssessment SET RecordStatus = '1', ORNumber = ? "
                       "WHERE refnum = ? AND COALESCE(RecordStatus, '') = ''";
    for (bool postingFirst : {true, false}) {
        SCOPED_TRACE(postingFirst ? "the posting first" : "the revoke first");
        const QString refnum = postingFirst ? QStringLiteral("XR1") : QStringLiteral("XR2");
        add(refnum, "A, B", "X1", "XR", "", "2027-01-02 08:00:00");
        add(refnum, "A, B", "R1", "MD", "", "2027-01-02 08:00:00");
        // The cashier needs a connection of its own, since a transaction on the fixture's
        // connection would not stand for a second workstation.
        std::unique_ptr<db::Connection> cashier = db::Connection::open(settings());
        qint64 revoked = -1;
        if (postingFirst) {
            // Left open on purpose: the updated rows stay locked until the commit below, so the
            // revoke meets a posting that is not finished yet.
            db::Transaction t(*cashier);
            EXPECT_EQ(cashier->execute(QString::fromLatin1(post), {QStringLiteral("OR5"), refnum}),
                      2);
            // The revoke of another workstation, started while the posting holds its lines.
            std::atomic<bool> started{false};
            const db::ConnectionSettings where = settings();
            // The revoke runs in a thread because its call is expected to wait on the locked
            // lines; made here, it would block the test before it could commit. The result is read
            // only after join, so the two threads never touch it at the same time.
            std::thread revoke([&] {
                std::unique_ptr<db::Connection> clerk = db::Connection::open(where);
                started = true;
                revoked = clerk
                              ->call(QStringLiteral("RADIOLOGY..spAssess_Revoke"),
                                     {QStringLiteral("NULL"), refnum, QStringLiteral("XR")})
                              .field(0)
                              .toLongLong();
            });
            while (!started)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The flag is raised before the call, so this pause gives the revoke time to reach the
            // locked lines.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // The commit has to come before the join. The other way round, the test would wait for
            // a thread that is itself waiting for the commit.
            t.commit();
            revoke.join();
            EXPECT_EQ(revoked, 0);
        } else {
            revoked = conn()
                          .call(QStringLiteral("RADIOLOGY..spAssess_Revoke"),
                                {QStringLiteral("NULL"), refnum, QStringLiteral("XR")})
                          .field(0)
                          .toLongLong();
            EXPECT_EQ(revoked, 2);
            EXPECT_EQ(cashier->execute(QString::fromLatin1(post), {QStringLiteral("OR6"), refnum}),
                      0);
        }
        // One distinct status over the exam and fee lines means both went the same way, whichever
        // side won.
        EXPECT_EQ(conn()
                      .query(QStringLiteral("SELECT COUNT(DISTINCT RecordStatus) FROM "
                                            "billing.tbCashAssessment WHERE refnum = ?"),
                             {refnum})
                      .field(0)
                      .toLongLong(),
                  1)
            << "never half revoked";
    }
}

TEST_P(AssessStatusTest, TheWindowsRevokeAsksThenLetsTheProcedureDecide)
{
    add("XR1", "ONEIL, MARY", "X1", "XR", "", "2027-01-02 08:00:00");
    add("XR1", "ONEIL, MARY", "R1", "MD", "", "2027-01-02 08:00:00");
    // Ten minutes later than XR1, so it sorts after both of its lines and sits in row 3.
    add("XR2", "ONEIL, MARY", "X1", "XR", "1", "2027-01-02 08:10:00", "OR9");
    frmAssessStatus &w = open();
    search(w, QStringLiteral("ONEIL"));
    ASSERT_EQ(w.grdTable->Rows(), 4);

    // A paid assessment is refused before the question.
    w.grdTable->setRow(3);
    MsgBoxScript::clear();
    w.cmdRevoke_Click();
    // A single message shows that the refusal came in place of the question, not after it.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "You cannot revoke this Assessment.");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");

    // No keeps it; Yes revokes every line, the fee line picked included.
    w.grdTable->setRow(2);
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbNo);
    w.cmdRevoke_Click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "RecordStatus = 'R'")),
              0);
    MsgBoxScript::clear();
    // The answer is set before the click because the question is asked inside the handler.
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdRevoke_Click();
    // Two messages, the question and then the confirmation; the second appears only after a Yes.
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Are you sure to revoke assessment?");
    EXPECT_EQ(MsgBoxScript::shown()[1].text, "Assessment has been revoked.");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "refnum = 'XR1' AND RecordStatus = 'R'")),
              2);
    EXPECT_EQ(column(w, Col::colStatus), QStringList({"REVOKED", "REVOKED", "OR9"}))
        << "the list is loaded again";
}

TEST_P(AssessStatusTest, ReprintsAndTheListReportTakeTheirValues)
{
    Session &s = session();
    s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    s.InstitutionAddress = QStringLiteral("1 HEALTH AVENUE");
    // Written out in full because add() does not fill the hospital number, quantity or reason. The
    // amounts 350 and 150 add up to the 500.00 expected on the slip.
    run("INSERT INTO billing.tbCashAssessment (refnum, Name, HospNum, IDNum, ItemID, RevenueID, "
        "DepartmentID, Quantity, Amount, TransDate, RecordStatus, Reason) VALUES ('XR1', 'ONEIL, "
        "MARY', 'H1', 'V1B', 'X1', 'XR', 'XR', 1, 350, '2027-01-02 08:00:00', '', 'COUGH'), "
        "('XR1', 'ONEIL, MARY', 'H1', 'V1B', 'R1', 'MD', 'XR', 1, 150, '2027-01-02 08:00:00', "
        "'', '')");
    Clock::setNow([] { return QDateTime(QDate(2027, 1, 2), QTime(10, 0)); });
    frmAssessStatus &w = open();
    search(w, QStringLiteral("ONEIL"));
    ASSERT_EQ(w.grdTable->Rows(), 3);
    w.grdTable->setRow(1);
    QTemporaryDir out;
    struct Shown {
        QString caption;
        QStringList values;
        QString printed;
    };
    QList<Shown> shown;
    // Runs while the report window is open: it takes the caption, the parameter values and the
    // text of the exported PDF, then closes the window. Without that last click the modal call
    // would not return to the handler being tested. The report belongs to the session, so it is
    // read before the close.
    std::function<void(QWidget *)> capture = [&](QWidget *dialog) {
        auto *viewer = qobject_cast<frmReport *>(dialog);
        ASSERT_NE(viewer, nullptr);
        Shown one;
        one.caption = viewer->windowTitle();
        report::Report *r = s.CurrentReport.get();
        ASSERT_NE(r, nullptr);
        for (report::ParameterField *f : r->ParameterFields())
            one.values << f->value().toString();
        const QString file = out.filePath(QStringLiteral("shown.pdf"));
        r->exportPdf(file);
        one.printed = pdfText(file);
        shown << one;
        viewer->cmdClose->click();
    };
    const QString user = s.CurrentUser->employeename();

    s.SetupClientForm = false;
    s.SetupCashRequestForm = true;
    s.RightPrintRequestForm = true;
    // One registered answer serves one dialog, so the answer for the request form is registered
    // while the slip is still open.
    test::answerNextModal([&](QWidget *d) {
        capture(d);
        test::answerNextModal(capture);
    });
    w.cmdReprint_Click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].caption, "Assessment Slip");
    // The address comes before the institution name here, while the request form below takes them
    // the other way round. The values are compared by position, so a swap would fail.
    EXPECT_EQ(shown[0].values, QStringList({"XR1", "V1B", "XR", "1 HEALTH AVENUE",
                                            "DEMO GENERAL HOSPITAL", user, "1"}));
    EXPECT_TRUE(shown[0].printed.contains(QLatin1String("CHEST PA")));
    EXPECT_TRUE(shown[0].printed.contains(QLatin1String("500.00"))) << "the fee line counts";
    EXPECT_EQ(shown[1].caption, "Radiology Request Form");
    EXPECT_EQ(shown[1].values,
              QStringList({"XR1", "XR", "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE", ""}));
    EXPECT_TRUE(shown[1].printed.contains(QLatin1String("COUGH")));
    EXPECT_FALSE(shown[1].printed.contains(QLatin1String("CRUZ"))) << "no fee on the form";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog")), 0);

    shown.clear();
    // With this setting on, the same click gives one charge slip in place of the slip and the
    // request form, and writes a reprint entry to the update log. The two reprints above left that
    // log empty.
    s.SetupClientForm = true;
    test::answerNextModal(capture);
    w.cmdReprint_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "CHARGESLIP");
    EXPECT_EQ(shown[0].values.mid(0, 3), QStringList({"XR1", "CASH", "XR"}));
    EXPECT_TRUE(shown[0].printed.contains(QLatin1String("CHEST PA")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE "
                                   "Action = 'REPRINT ASSESSMENT SLIP; REFNUM:XR1'")),
              1);

    shown.clear();
    test::answerNextModal(capture);
    w.MnuPrintList_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "LIST OF ASSESSMENTS");
    // Both ends of the date range are the fixed day.
    EXPECT_EQ(shown[0].values, QStringList({"A", "01/02/2027", "01/02/2027", "XR",
                                            "DEMO GENERAL HOSPITAL", "1 HEALTH AVENUE"}));
    EXPECT_TRUE(shown[0].printed.contains(QLatin1String("ONEIL, MARY")));
    EXPECT_TRUE(shown[0].printed.contains(QLatin1String("DR. J. CRUZ")));

    // Without the right to print request forms (44) the reprint is the slip alone.
    shown.clear();
    s.SetupClientForm = false;
    // The cash request form setting is still on from the first reprint, so the missing right alone
    // must hold the form back.
    s.RightPrintRequestForm = false;
    // Registers itself again for each dialog, so an unwanted second report would be captured and
    // counted instead of leaving the test stuck in an open window.
    std::function<void(QWidget *)> every = [&](QWidget *d) {
        capture(d);
        test::answerNextModal(every);
    };
    test::answerNextModal(every);
    w.cmdReprint_Click();
    // The last registration is still waiting when the reprint ends; it is dropped so that it
    // cannot answer a later dialog.
    test::forgetModalAnswers();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].caption, "Assessment Slip");
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated, so the tests above depend
// on this line.
RIS_DB_TEST_SUITE(AssessStatusTest);

} // namespace
} // namespace ris
