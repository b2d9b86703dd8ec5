// Send for Payment from the out-patient entry: one numbered cash assessment in one
// transaction, the reader-fee lines, the ward request marks, and the refusals.
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {
namespace {

using Col = frmOutPatient::Column;

// Drives the out-patient entry form through its Send for Payment button and checks what reaches
// the database. arrange() seeds two sections, one visit with a ward request of two exams, and an
// assessment counter at 57, then fills the session the form works with. openAsNurseList() hands
// that visit to the form, a scripted answer replies to its question, and cmdSendPayment_Click()
// does the sending. The results are read from the recorded procedure calls, the tables, the
// counter and the user's log. Since window and session are shared, TearDown() drops the windows
// first and the connection's users next.
class SendForPaymentTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A fatal failure inside a called function ends only that function; this wrapper makes
        // arrange() stop as well.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        // The 2 given here for XR and the 3 for US come back as the first argument of the
        // assessment calls, which shows the section each line was sent under.
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        test::addSetupRow(conn(), QStringLiteral("XR"), {{"UnifiedSections", "1"}});
        test::addSetupRow(conn(), QStringLiteral("US"), {{"UnifiedSections", "1"}});
        // The patient's name is stored with a backtick and the doctor's with an apostrophe; the
        // assertions on the calls follow both spellings.
        test::addPatient(conn(), "H1", "O`NEIL", "MARY", {{"MiddleName", "ANN"}});
        test::addVisit(conn(), "V1B", "H1", {{"DoctorID1", "D1"}});
        test::addDoctor(conn(), "D1", "O'HARA", "PEDRO", {{"MiddleName", "SANTOS"}});
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}});
        test::addExam(conn(), "XR", "X2", "SKULL APL",
                      {{"Classification", "B"}, {"FixRate", "N"}, {"RateA", 600.5}});
        test::addExam(conn(), "US", "U1", "WHOLE ABDOMEN",
                      {{"Classification", ""}, {"FixRate", "N"}, {"RateA", 1200}});
        // Row 7 starts with empty remarks, matches the LogSequence set below, and is the row log()
        // reads back.
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        // Both ward tables get the same two items under NR-1. The NULL status marks them as not
        // yet processed; sending must change it to 'R' in both.
        for (const char *item : {"X1", "X2"}) {
            conn().execute(QStringLiteral("INSERT INTO station.tbNurseCommunicationFile (IDNum, "
                                          "RequestNum, ItemID, RevenueID, Stat, RecordStatus) "
                                          "VALUES ('V1B', 'NR-1', ?, 'XR', 'N', NULL)"),
                           {QString::fromLatin1(item)});
            conn().execute(QStringLiteral("INSERT INTO station.tbNurseLogbook (IDNum, "
                                          "RequestNum, ItemID, RevenueID, RecordStatus) VALUES "
                                          "('V1B', 'NR-1', ?, 'XR', NULL)"),
                           {QString::fromLatin1(item)});
        }
        // A known counter makes the number predictable: the next assessment is XR57, and the
        // counter then stands at 58.
        run("UPDATE billing.tbAssessmentNum SET AssessmentNum = 57");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        // These calls come after the section and setup rows above, which they need to find in the
        // database.
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(QStringLiteral("XR"));
        s.PdafEnabled = QStringLiteral("0");
        s.RisSendForPayment = true;
        s.RisNurseRequestAllCodes = true;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        // With the server's clock fixed, the calls can be compared with the literal date
        // 01/02/2027.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2027, 1, 2), QTime(9, 30)));
    }
    void TearDown() override
    {
        // Windows go first, while the session and the connection they use still exist. CodeSearch
        // holds a pointer to the connection, so it is released before the base class finishes.
        dropAllSharedInstances();
        session().CodeSearch.reset();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Returns the first field of the first row as a number, so it also reads the counter itself
    // and not only COUNT(*) results.
    int count(const QString &sql) { return conn().query(sql).field(0).toInt(); }
    QString log()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
    // The pending nurse-request list's order of hand-over.
    frmOutPatient &openAsNurseList()
    {
        // The order of these setters copies the caller's and should be kept: the ward request mode
        // is set before the visit number and once more after the cash mode is turned off.
        frmOutPatient &w = frmOutPatient::instance();
        w.setNursingRequest(true);
        w.setIdNum(QStringLiteral("V1B"));
        // Only X1 is named, yet the grid is expected to hold both items of NR-1.
        w.setItemID(QStringLiteral("X1"));
        w.cmdSendPayment()->setVisible(true);
        w.setHospNum(QStringLiteral("H1"));
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.txtOPDNo()->setText(QStringLiteral("V1B"));
        // The trailing blank is deliberate: the calls must carry "O`NEIL, MARY ANN" with no blank
        // before the comma.
        w.txtSname()->setText(QStringLiteral("O`NEIL "));
        w.txtFname()->setText(QStringLiteral("MARY"));
        w.txtMname()->setText(QStringLiteral("ANN"));
        w.setCashRequest(false);
        w.setNursingRequest(true);
        return w;
    }
    void addLine(FlexGrid *g, const char *dept, const char *code, const char *amount,
                 const char *reader, const char *fee)
    {
        // Row 0 holds the headings, so the old row count is the index of the new last row: with 3
        // rows, the line goes into row 3 and the grid grows to 4.
        const int row = g->Rows();
        g->setRows(row + 1);
        g->setTextMatrix(row, Col::colDepartment, QString::fromLatin1(dept));
        g->setTextMatrix(row, Col::colCode, QString::fromLatin1(code));
        g->setTextMatrix(row, Col::colQuantity, QStringLiteral("1"));
        g->setTextMatrix(row, Col::colAmount, QString::fromLatin1(amount));
        g->setTextMatrix(row, Col::colReader, QString::fromLatin1(reader));
        g->setTextMatrix(row, Col::colReaderFee, QString::fromLatin1(fee));
    }
    QList<QStringList> calls(const char *name)
    {
        QList<QStringList> out;
        // Comparing the end of the name ignores any prefix and also keeps the two procedures
        // apart: "spRadio_AssessmentEntryDoctor" does not end with "spRadio_AssessmentEntry". The
        // order of the calls is kept, so an index stands for a line of the grid.
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.endsWith(QLatin1String(name)))
                out << c.values;
        return out;
    }
};

// Four lines go in: two of the ward request, one ultrasound exam and one without a code. Three
// exams and two reader fees must come out, all under one number.
TEST_P(SendForPaymentTest, UnifiedEntryBecomesOneAssessmentWithItsMarks)
{
    frmOutPatient &w = openAsNurseList();
    FlexGrid *g = w.grdTable();
    ASSERT_EQ(g->Rows(), 3); // X1 and X2 of the ward request
    EXPECT_EQ(w.LoadedRequestNum(), "NR-1");
    g->setTextMatrix(1, Col::colReader, QStringLiteral("R1"));
    g->setTextMatrix(1, Col::colReaderFee, QStringLiteral("150"));
    g->setTextMatrix(1, 12, QStringLiteral("2"));
    // A reader of "0" with a fee of "0" counts as no reader. The ultrasound line below has "0"
    // with "0.00", which does count, so the exact text of the fee matters.
    g->setTextMatrix(2, Col::colReader, QStringLiteral("0"));
    g->setTextMatrix(2, Col::colReaderFee, QStringLiteral("0"));
    addLine(g, "US", "U1", "1200", "0", "0.00");
    addLine(g, "XR", "", "", "", "");             // no code: not sent
    g->setTextMatrix(3, 12, QStringLiteral("5")); // films outside XRAY are not sent
    w.txtDoctorID()->setText(QStringLiteral("D1"));
    w.txtDoctor()->setText(QStringLiteral("O'HARA, PEDRO"));
    w.txtReason()->setText(QStringLiteral(" R/O FRACTURE "));
    // Recording starts after the form is loaded, so the captured calls belong to the sending.
    conn().setRecordCalls(true);
    // The answer is queued beforehand because the question appears, and must be answered, inside
    // the click call.
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdSendPayment_Click();

    // The question is the only message; a successful sending adds none.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Send Payment");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbQuestion | vbYesNo);
    const QList<QStringList> exams = calls("spRadio_AssessmentEntry");
    ASSERT_EQ(exams.size(), 3);
    const QStringList first = exams[0];
    ASSERT_EQ(first.size(), 30);
    // The ninth value, "XR57", joins the current section's code to the counter. The amount comes
    // with two decimals.
    EXPECT_EQ(first.mid(0, 14),
              QStringList({"2", "O`NEIL, MARY ANN", "01/02/2027", "XR", "X1", "1", "350.00",
                           "CLERK", "XR57", "V1B", "H1", "D1", "O'HARA, PEDRO", "XR"}));
    // Positions 14 to 20 are for the films: the "2" typed in column 12 arrives first and the rest
    // stay blank.
    EXPECT_EQ(first.mid(14, 7), QStringList({"2", "", "", "", "", "", ""}));
    // The reason has lost its outer blanks, and R1 lands at position 26, the one the reader checks
    // below look at.
    EXPECT_EQ(first.mid(21), QStringList({"R/O FRACTURE", "", "0", "0", "", "R1", "0", "0", ""}));
    EXPECT_EQ(exams[1][26], "") << "a \"0\"/\"0\" reader is none";
    // The ultrasound line under its own section, the same number.
    EXPECT_EQ(exams[2][0], "3");
    // The number keeps its XR prefix although this line belongs to US, since the entry has one
    // number for all its sections.
    EXPECT_EQ(exams[2][8], "XR57");
    EXPECT_EQ(exams[2][13], "US");
    EXPECT_EQ(exams[2].mid(14, 7), QStringList(7, QString()));
    EXPECT_EQ(exams[2][26], "0");
    const QList<QStringList> fees = calls("spRadio_AssessmentEntryDoctor");
    ASSERT_EQ(fees.size(), 2) << "\"0\" with \"0.00\" is still a reader";
    // Compared with the exam call, the hospital number comes before the visit number, and the
    // doctor's apostrophe has become a backtick. The reader stands where the item code does, under
    // the section code "MD".
    EXPECT_EQ(fees[0],
              QStringList({"2", "O`NEIL, MARY ANN", "01/02/2027", "MD", "R1", "1", "150", "CLERK",
                           "XR57", "H1", "V1B", "D1", "O`HARA, PEDRO", "R1", "150"}));
    EXPECT_EQ(fees[1][0], "3");

    // Three exams plus two fees make five rows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "refnum = 'XR57' AND RecordStatus = ''")),
              5);
    // A fee row keeps the exam's section in DepartmentID, while RevenueID is "MD" and ItemID is
    // the reader, here "0".
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "RevenueID = 'MD' AND DepartmentID = 'US' AND ItemID = '0'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "ItemID = 'U1' AND DepartmentID = 'US' AND Amount = 1200")),
              1);
    // All rows of one sending share a single time stamp.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT TransDate) FROM "
                                   "billing.tbCashAssessment")),
              1);
    // The ward rows are looked up by XR57 because sending replaces their old number NR-1.
    for (const char *table : {"tbNurseCommunicationFile", "tbNurseLogbook"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM station.%1 WHERE RequestNum = "
                                       "'XR57' AND RecordStatus = 'R'")
                            .arg(QLatin1String(table))),
                  2);
    }
    // The two ward tables record the user in different columns: Revoke_UserID here, ProcessBy in
    // the logbook.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM station.tbNurseCommunicationFile "
                                   "WHERE Revoke_UserID = 'CLERK'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM station.tbNurseLogbook WHERE "
                                   "ProcessBy = 'CLERK'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE "
                                   "Action = 'ASSESSMENT ENTRY; HOSPNUM:H1'")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum")), 58);
    // Only the end is compared, so entries logged while the form was opened do not matter.
    EXPECT_TRUE(log().endsWith(QLatin1String("Click Save; Exit Out-Patient Request Entry Form; ")))
        << log().toStdString();
    // A successful sending closes the form, whereas the refusals tested next must leave it open.
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(session().CurrentRevenueID, "US") << "the section stays switched";
}

// Each case stops the sending at a later point: at the question, at the check for lines, and in
// the middle of the writing.
TEST_P(SendForPaymentTest, RefusalsWriteNothing)
{
    struct Case {
        const char *what;
        MsgResult answer;
        bool clearLines;
        bool breakAudit;
        // Tells whether a number was used up. A refusal before the writing leaves 57; the failing
        // statement leaves 58, so that number is skipped even though no row is kept.
        qint64 counterAfter;
        const char *message;
    };
    const Case cases[] = {
        {"No to the question", vbNo, false, false, 57, nullptr},
        {"no lines", vbYes, true, false, 57, "There are no entries to be saved."},
        {"a failing statement", vbYes, false, true, 58, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Shown messages add up, so they are cleared to let each case count its own.
        MsgBoxScript::clear();
        // Without the audit table the sending fails while writing, and the empty cash table
        // checked below shows that none of its rows are kept.
        if (c.breakAudit)
            run("ALTER TABLE build_file.tbCoUserUpdateLog RENAME TO tbCoUserUpdateLogGone");
        frmOutPatient &w = openAsNurseList();
        if (c.clearLines)
            w.grdTable()->setRows(1);
        MsgBoxScript::setNextAnswer(c.answer);
        w.cmdSendPayment_Click();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM station.tbNurseLogbook WHERE "
                                       "RecordStatus = 'R'")),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum")),
                  c.counterAfter);
        EXPECT_TRUE(w.isLoaded()) << "the window keeps its entries";
        if (c.message) {
            // The first message is the question, the second the refusal.
            ASSERT_EQ(MsgBoxScript::shown().size(), 2);
            EXPECT_EQ(MsgBoxScript::shown()[1].text, c.message);
        }
        if (c.breakAudit) {
            ASSERT_EQ(MsgBoxScript::shown().size(), 2);
            EXPECT_EQ(MsgBoxScript::shown()[1].style, vbCritical);
            // The table gets its name back before the next opening needs it.
            run("ALTER TABLE build_file.tbCoUserUpdateLogGone RENAME TO tbCoUserUpdateLog");
        }
        // The form stayed open with its entries, so it is unloaded to let the next case start
        // afresh.
        w.Unload();
    }
}

// With a login required, cancelling the prompt must stop the sending even though the question was
// answered with Yes.
TEST_P(SendForPaymentTest, AFailedLogInWritesNothing)
{
    session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
    session().SetupLoginID = true;
    frmOutPatient &w = openAsNurseList();
    MsgBoxScript::setNextAnswer(vbYes);
    // Armed before the click, because the prompt waits inside it. The cast makes sure that the
    // window answered is the login prompt and not some other one.
    test::answerNextModal([](QWidget *prompt) {
        auto *d = qobject_cast<components::VerifierDialog *>(prompt);
        ASSERT_NE(d, nullptr);
        d->cmdCancel->click();
    });
    w.cmdSendPayment_Click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 0);
    // Still 57: the login comes before a number is taken, unlike the failing statement above,
    // which uses one up.
    EXPECT_EQ(count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum")), 57);
    EXPECT_TRUE(w.isLoaded());
    // The session is shared, so the login requirement is taken back before another test sends
    // something.
    session().SetupLoginID = false;
    session().UserVerifier.reset();
}

TEST_P(SendForPaymentTest, OutsideTheWardRequestModeNoRequestIsMarked)
{
    // The visit is handed over as in openAsNurseList(), but the ward request mode is never set.
    frmOutPatient &w = frmOutPatient::instance();
    w.setIdNum(QStringLiteral("V1B"));
    w.setHospNum(QStringLiteral("H1"));
    w.txtHospNo()->setText(QStringLiteral("H1"));
    w.txtOPDNo()->setText(QStringLiteral("V1B"));
    w.setAccount(QStringLiteral("MEDICARE"));
    FlexGrid *g = w.grdTable();
    // Leaves only the headings, so the line added next is the only one sent.
    g->setRows(1);
    addLine(g, "XR", "X1", "350", "", "");
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdSendPayment_Click();
    // One row for the exam and none for a fee, because the reader is blank.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 1);
    // The seeded ward request has the same visit and item as the line sent, so only the mode keeps
    // it from being marked.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM station.tbNurseCommunicationFile "
                                   "WHERE RecordStatus = 'R'")),
              0);
}

RIS_DB_TEST_SUITE(SendForPaymentTest);

} // namespace
} // namespace ris
