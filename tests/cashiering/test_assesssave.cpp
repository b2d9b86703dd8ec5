// Saving an assessment from the assessment window: the refusals in their order and what each
// leaves, the values of the lines and reader-fee lines, the e-mail rows, unified sections, a
// failing line that leaves nothing, and the number: past used numbers, and two workstations.
#include "cashiering/frmassess.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/cashassessments.h"
#include "database/connection.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <functional>
#include <thread>

namespace ris {
namespace {

using Col = frmAssess::Column;

// Fixture for saving through the shared assessment window. arrange() gives every test the same
// sections, doctors, exams, stored address and counter; entry() fills the window with one valid
// line, and a test then spoils or extends it and saves. Results are read from the tables, from the
// message box script or, where the exact arguments matter, from the recorded procedure calls.
class AssessSaveTest : public test::DbTest {
protected:
    // Rows for the sections and their setup go in before the Load calls, which need to find them.
    // The session switches come last, so that they win over whatever the loading put there.
    void arrange() override
    {
        // A fatal failure inside a helper returns only from that helper. The macro makes arrange()
        // stop as well instead of going on without a session.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        test::addSetupRow(conn(), QStringLiteral("XR"), {{"UnifiedSections", "1"}});
        test::addSetupRow(conn(), QStringLiteral("US"), {{"UnifiedSections", "1"}});
        test::addDoctor(conn(), "D1", "O'HARA", "PEDRO", {{"MiddleName", "SANTOS"}});
        test::addDoctor(conn(), "R1", "CRUZ", "JOSE", {{"MiddleName", "LIM"}});
        // X1 and XM differ only in the e-mail charge: a line with XM makes the save ask for an
        // address, a line with X1 alone does not.
        test::addExam(conn(), "XR", "X1", "CHEST PA", {{"isEmailCharge", "0"}});
        test::addExam(conn(), "XR", "XM", "CHEST BY MAIL", {{"isEmailCharge", "1"}});
        test::addExam(conn(), "US", "U1", "WHOLE ABDOMEN");
        // This address is the witness for undoing: after a refused or failed save it must still be
        // there, after a good one the typed addresses have taken its place.
        run("INSERT INTO radiology.tbRISPatientEmailAddresses (HospNum, SortOrder, EmailAddress, "
            "RefNum) VALUES ('H1', 0, 'old@example.com', '')");
        test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
        // The first number drawn is therefore XR57, and the counter stands at 58 afterwards.
        run("UPDATE billing.tbAssessmentNum SET AssessmentNum = 57");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        LoadRevenueSections(false);
        SetCurrentRevenue(QStringLiteral("XR"));
        LoadRadioSetup(QStringLiteral("XR"));
        s.RisPatientEmail = true;
        // The setup rows above say UnifiedSections 1, so the switch is turned off here after
        // loading. Only the unified test turns it on again.
        s.SetupUnifiedSections = false;
        s.SetupLoginID = false;
        // Day and month are both small on purpose to tell: the lines must carry 01/02/2027, month
        // first.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2027, 1, 2), QTime(9, 30)));
    }
    // The window is one shared instance, so it is dropped before the base class tears down. Left
    // alive, it would carry this test's text and rows into the next one.
    void TearDown() override
    {
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Takes the first field of the first row, so it serves for any query that yields a single
    // number, not just COUNT.
    qint64 count(const QString &sql) { return conn().query(sql).field(0).toLongLong(); }
    // The table holds the next number to try, not the last one used: 57 here means that XR57 is
    // still to be handed out.
    qint64 counter()
    {
        return count(QStringLiteral("SELECT AssessmentNum FROM billing.tbAssessmentNum"));
    }

    // The window with a patient and one exam line, as a clerk leaves it before saving.
    frmAssess &entry()
    {
        frmAssess &w = frmAssess::instance();
        // Cuts the grid back to its heading, so the line added below lands in row 1 even when an
        // earlier call on the same window left lines behind.
        w.grdTable->setRows(1);
        // The blank at the end and the backquote are both checked later: the line is written as
        // "O`NEIL, MARY ANN", trimmed but with the backquote kept.
        w.txtSname->setText(QStringLiteral("O`NEIL "));
        w.txtFname->setText(QStringLiteral("MARY"));
        w.txtMname->setText(QStringLiteral("ANN"));
        w.txtHospNum->setText(QStringLiteral("H1"));
        w.txtIDNum->setText(QStringLiteral("V1B"));
        w.txtDoctorID->setText(QStringLiteral("D1"));
        // The apostrophe shows a difference between the two procedures: the line's call carries it
        // as typed, the reader-fee call carries a backquote in its place.
        w.txtDoctor->setText(QStringLiteral("DR. O'HARA,PEDRO SANTOS"));
        // The reason is sent trimmed, while the remarks on the next line keep their blank at the
        // end. The expected calls rely on both.
        w.txtReason->setText(QStringLiteral(" R/O PNEUMONIA "));
        w.txtRemarks->setText(QStringLiteral("PAY AT WINDOW 2 "));
        for (int i = 0; i < 3; ++i)
            w.txtEmailAdd[i]->clear();
        addLine(w, "XR", "X1", "CHEST PA", "1", "350.00", "0", "0");
        return w;
    }
    // Appends a row with the cells as text, the way typing leaves them. Reader "0" with fee "0"
    // stands for no reader and gives no fee row; reader "0" with a fee of 75 does give one.
    static void addLine(frmAssess &w, const char *dept, const char *code, const char *particular,
                        const char *quantity, const char *amount, const char *reader,
                        const char *fee)
    {
        FlexGrid *g = w.grdTable;
        // Row 0 is the heading, so the row count before growing is the index of the new row.
        const int row = g->Rows();
        g->setRows(row + 1);
        g->setTextMatrix(row, Col::colDepartment, QString::fromLatin1(dept));
        g->setTextMatrix(row, Col::colCode, QString::fromLatin1(code));
        g->setTextMatrix(row, Col::colParticular, QString::fromLatin1(particular));
        g->setTextMatrix(row, Col::colQuantity, QString::fromLatin1(quantity));
        g->setTextMatrix(row, Col::colAmount, QString::fromLatin1(amount));
        g->setTextMatrix(row, Col::colReaderID, QString::fromLatin1(reader));
        g->setTextMatrix(row, Col::colReaderFee, QString::fromLatin1(fee));
    }
    // Returns the arguments of each recorded call, in call order. The name is compared at its end
    // because calls are made with a prefix such as RADIOLOGY.. before it; that also keeps
    // spRadio_AssessmentEntry apart from spRadio_AssessmentEntryDoctor, which a search inside the
    // name would mix up. Recording has to be on before the save.
    QList<QStringList> calls(const char *name)
    {
        QList<QStringList> out;
        for (const db::RecordedCall &c : conn().recordedCalls())
            if (c.name.endsWith(QLatin1String(name)))
                out << c.values;
        return out;
    }
};

// All cases run on one window and one database. entry() repairs the window before each case, and
// the counts after each case show that nothing was written.
TEST_P(AssessSaveTest, RefusalsInTheirOrderWriteNothingButTheEmailGap)
{
    struct Case {
        const char *what;
        std::function<void(frmAssess &)> spoil;
        const char *message;
        // True where the refusal comes after the counter has moved, which holds for the e-mail
        // check alone.
        bool numberDrawn;
    };
    // Two cases carry a second fault to fix the order: blank names win over the unknown doctor
    // NOBODY, and the unknown doctor D9 wins over a quantity of 0. An amount of 0.00 gets the same
    // message as a missing quantity, and that message names the offending line, not the first one.
    const Case cases[] = {
        {"every name blank",
         [](frmAssess &w) {
             w.txtSname->clear();
             w.txtFname->clear();
             w.txtMname->setText(QStringLiteral("  "));
             w.txtDoctorID->setText(QStringLiteral("NOBODY")); // a later check is not reached
         },
         "Please enter the patient's lastname.", false},
        {"no row with a Particular",
         [](frmAssess &w) { w.grdTable->setTextMatrix(1, Col::colParticular, QString()); },
         "There are no entries to be saved.", false},
        {"a department without its item",
         [](frmAssess &w) { w.grdTable->setTextMatrix(1, Col::colCode, QString()); },
         "There are no entries to be saved.", false},
        {"an unknown doctor",
         [](frmAssess &w) {
             w.txtDoctorID->setText(QStringLiteral("D9"));
             // The quantity is wrong too, yet the doctor's message is expected, so the doctor is
             // checked first.
             w.grdTable->setTextMatrix(1, Col::colQuantity, QStringLiteral("0"));
         },
         "Please enter patient's requesting doctor", false},
        {"an empty doctor code", [](frmAssess &w) { w.txtDoctorID->clear(); },
         "Please enter patient's requesting doctor", false},
        {"an exam with quantity 0",
         [](frmAssess &w) { addLine(w, "XR", "XM", "CHEST BY MAIL", "0", "350.00", "0", "0"); },
         "Please enter the quantity for the exam CHEST BY MAIL.", false},
        {"an exam with amount 0",
         [](frmAssess &w) { w.grdTable->setTextMatrix(1, Col::colAmount, QStringLiteral("0.00")); },
         "Please enter the quantity for the exam CHEST PA.", false},
        {"an e-mail charge without an address",
         [](frmAssess &w) { addLine(w, "XR", "XM", "CHEST BY MAIL", "1", "100", "0", "0"); },
         "Atleast 1 email address is required.", true},
    };
    // Carried from case to case, since a drawn number is not given back: it stays 57 through the
    // early refusals and becomes 58 with the e-mail case.
    qint64 expected = counter();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MsgBoxScript::clear();
        frmAssess &w = entry();
        c.spoil(w);
        // A leftover value shows that a refusal before the draw empties the argument itself and
        // does not just leave it alone.
        QString number = QStringLiteral("stale");
        EXPECT_FALSE(w.SaveAssessment(number));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown()[0].text, c.message);
        expected += c.numberDrawn ? 1 : 0;
        EXPECT_EQ(counter(), expected);
        EXPECT_EQ(number.isEmpty(), !c.numberDrawn) << number.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISPatientEmailAddresses "
                                       "WHERE EmailAddress = 'old@example.com'")),
                  1);
    }
    // Looks at the window as the last case left it, so the e-mail case has to stay last in the
    // table.
    EXPECT_TRUE(frmAssess::instance().fraEmail->isVisibleTo(&frmAssess::instance()))
        << "the e-mail refusal opens the details";
}

TEST_P(AssessSaveTest, AZeroPricedSupplyNeedsOnlyItsQuantityWhereTheSetupPricesItAtZero)
{
    struct Case {
        bool zeroSupply;
        const char *quantity;
        bool saved;
    };
    // The switch lifts only the demand for an amount: with it on, quantity 2 at 0.00 is saved but
    // quantity 0 is still refused.
    for (const Case &c : {Case{true, "2", true}, Case{false, "2", false}, Case{true, "0", false}}) {
        SCOPED_TRACE(std::string(c.zeroSupply ? "zero-priced, " : "priced, ") + c.quantity);
        MsgBoxScript::clear();
        frmAssess &w = entry();
        addLine(w, "C2", "S9", "CONTRAST", c.quantity, "0.00", "0", "0");
        // entry() has filled row 1, so the supply is in row 2.
        w.grdTable->setTextMatrix(2, Col::colLocation, QStringLiteral("33"));
        session().SetupZeroSupply = c.zeroSupply;
        QString number;
        EXPECT_EQ(w.SaveAssessment(number), c.saved);
        if (c.saved) {
            EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
            // One row is enough to expect here because the saving case comes first and the other
            // two write nothing.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                           "ItemID = 'S9'")),
                      1);
        } else {
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_EQ(MsgBoxScript::shown()[0].text,
                      "Please enter the quantity for the exam CONTRAST.");
            EXPECT_TRUE(number.isEmpty());
        }
        // Each round starts from a new window, so the saved entry cannot affect the refusals after
        // it.
        dropAllSharedInstances();
    }
    // arrange() does not set this switch, so the test puts it back itself.
    session().SetupZeroSupply = false;
}

TEST_P(AssessSaveTest, OneAssessmentWithItsReaderFeesRemarksAndEmailRows)
{
    frmAssess &w = entry();
    // The film count shows up as the value at index 14 of the first line's call.
    w.grdTable->setTextMatrix(1, Col::colFilm1, QStringLiteral("2"));
    addLine(w, "XR", "XM", "CHEST BY MAIL", "1", "100", "R1", "150.50");
    addLine(w, "MD", "D1", "PROF. FEE: DR. O'HARA, PEDRO", "1", "", "0", "75"); // no amount
    addLine(w, "XR", "", "", "", "", "", "");                                   // no code
    // The middle box stays empty on purpose: two rows are stored, and the second keeps SortOrder
    // 2, the index of its box, instead of closing the gap.
    w.txtEmailAdd[0]->setText(QStringLiteral("mary@example.com"));
    w.txtEmailAdd[2]->setText(QStringLiteral("oneil@example.com"));
    conn().setRecordCalls(true);
    QString number;
    ASSERT_TRUE(w.SaveAssessment(number));
    EXPECT_EQ(number, "XR57");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    const QList<QStringList> lines = calls("spRadio_AssessmentEntry");
    // The grid holds four rows below the heading, but the one without a code is passed over in
    // silence and does not stop the save.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].mid(0, 14),
              QStringList({"2", "O`NEIL, MARY ANN", "01/02/2027", "XR", "X1", "1", "350.00",
                           "CLERK", "XR57", "V1B", "H1", "D1", "DR. O'HARA,PEDRO SANTOS", "XR"}));
    EXPECT_EQ(lines[0].mid(14, 7), QStringList({"2", "", "", "", "", "", ""}));
    // Indexes 21 to 29, which makes 30 values in all. The reader's place is index 26 and is empty
    // here, because reader "0" came with fee "0".
    EXPECT_EQ(lines[0].mid(21),
              QStringList({"R/O PNEUMONIA", "", "0", "0", "PAY AT WINDOW 2 ", "", "0", "1", ""}));
    EXPECT_EQ(lines[1][26], "R1");
    EXPECT_EQ(lines[2][6], "") << "a fee line's missing amount goes as it is";
    EXPECT_EQ(lines[2][26], "0") << "reader \"0\" with a fee is a reader";
    const QList<QStringList> fees = calls("spRadio_AssessmentEntryDoctor");
    ASSERT_EQ(fees.size(), 2);
    // In the fee's call the reader R1 stands in the item's place under department MD, and the fee
    // of 150.50 is sent twice, as amount and as reader fee.
    EXPECT_EQ(fees[0], QStringList({"2", "O`NEIL, MARY ANN", "01/02/2027", "MD", "R1", "1",
                                    "150.50", "CLERK", "XR57", "H1", "V1B", "D1",
                                    "DR. O`HARA,PEDRO SANTOS", "R1", "150.50"}));
    EXPECT_EQ(fees[1][4], "0");

    // Three lines and two reader fees make five rows. All are filed under XR, the MD line
    // included.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE refnum = "
                                   "'XR57' AND RecordStatus = '' AND DepartmentID = 'XR'")),
              5);
    // Only XM is an e-mail exam, but its presence marks the other two lines as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "EmailCharge = '1'")),
              3)
        << "every line; the reader-fee rows carry no flag";
    // The call sent an empty amount, and the table ends up with 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE ItemID = "
                                   "'D1' AND Amount = 0 AND Remarks = 'PAY AT WINDOW 2 '")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "RevenueID = 'MD' AND ItemID = 'R1' AND ReaderFee = 150.5")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT TransDate) FROM "
                                   "billing.tbCashAssessment")),
              1)
        << "every row the server's time";
    // Two, not three: the address stored beforehand has been replaced by the typed ones.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISPatientEmailAddresses "
                                   "WHERE HospNum = 'H1'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISPatientEmailAddresses "
                                   "WHERE RefNum = 'XR57' AND SortOrder = 2 AND EmailAddress = "
                                   "'oneil@example.com'")),
              1);
    // One log row for the whole assessment, however many lines it has.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog WHERE "
                                   "Action = 'ASSESSMENT ENTRY; HOSPNUM:H1'")),
              1);
    EXPECT_EQ(counter(), 58);
}

TEST_P(AssessSaveTest, AFailingThirdLineLeavesNoRowAndAGap)
{
    frmAssess &w = entry();
    // A reader with a fee on the second line, so lines and a fee row have already been written
    // when the third line fails.
    addLine(w, "XR", "XM", "CHEST BY MAIL", "1", "100", "R1", "150");
    // The line's own procedure refuses a code longer than its column.
    addLine(w, "US", "U1-AND-A-CODE-TOO-LONG", "WHOLE ABDOMEN", "1", "1200", "0", "0");
    // Without an address the e-mail check would refuse the save before any line was tried.
    w.txtEmailAdd[0]->setText(QStringLiteral("mary@example.com"));
    QString number;
    EXPECT_FALSE(w.SaveAssessment(number));
    EXPECT_EQ(number, "XR57") << "the number was drawn and stays used";
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM radiology.tbRISPatientEmailAddresses "
                                   "WHERE EmailAddress = 'old@example.com'")),
              1)
        << "the stored addresses come back";
    // The heading and three lines.
    EXPECT_EQ(w.grdTable->Rows(), 4) << "the entry stays";
    EXPECT_EQ(counter(), 58);
    // The next save takes the next number; the failed one is a gap.
    w.grdTable->setTextMatrix(3, Col::colCode, QStringLiteral("U1"));
    // Saving the same window again needs no retyping, only the corrected code; the counter at 58
    // gives XR58.
    ASSERT_TRUE(w.SaveAssessment(number));
    EXPECT_EQ(number, "XR58");
}

// The sections cannot be read while the lines are written: nothing is filed under a section
// it was not read for, the save fails and no line stays.
TEST_P(AssessSaveTest, AnUnreadableSectionMidwayLeavesNoRow)
{
    frmAssess &w = entry();
    addLine(w, "US", "U1", "WHOLE ABDOMEN", "1", "1200", "0", "0");
    // The rename makes reading the sections fail without losing the rows. Unified sections are off
    // here, and the save is still expected to fail.
    run("ALTER TABLE radiology.tbRadiologyRevenues RENAME TO tbRadiologyRevenuesGone");
    QString number;
    EXPECT_FALSE(w.SaveAssessment(number));
    // Put back before the checks, since a failing ASSERT leaves the test at once and the table
    // would stay renamed.
    run("ALTER TABLE radiology.tbRadiologyRevenuesGone RENAME TO tbRadiologyRevenues");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog")), 0);
}

TEST_P(AssessSaveTest, UnifiedSectionsWriteEachLineUnderItsSection)
{
    // Set after arrange(), which turns it off, and before the window is filled.
    session().SetupUnifiedSections = true;
    frmAssess &w = entry();
    addLine(w, "US", "U1", "WHOLE ABDOMEN", "1", "1200", "R1", "300");
    // A third line back in XR shows that the section is chosen anew for each line and does not
    // stick at US.
    addLine(w, "XR", "XM", "CHEST BY MAIL", "1", "100", "0", "0");
    w.txtEmailAdd[0]->setText(QStringLiteral("mary@example.com"));
    conn().setRecordCalls(true);
    QString number;
    ASSERT_TRUE(w.SaveAssessment(number));
    // Both sections share one number, with the prefix of the section that was current when the
    // save began.
    EXPECT_EQ(number, "XR57");
    const QList<QStringList> lines = calls("spRadio_AssessmentEntry");
    ASSERT_EQ(lines.size(), 3);
    // Index 0 is the section's type from arrange(), 2 for XR and 3 for US; index 13 below is its
    // code.
    EXPECT_EQ((QStringList{lines[0][0], lines[1][0], lines[2][0]}), QStringList({"2", "3", "2"}));
    EXPECT_EQ((QStringList{lines[0][13], lines[1][13], lines[2][13]}),
              QStringList({"XR", "US", "XR"}));
    // A reader's fee goes to the section of the line it belongs to.
    EXPECT_EQ(calls("spRadio_AssessmentEntryDoctor").at(0).at(0), "3");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE "
                                   "DepartmentID = 'US' AND GType = '3'")),
              2)
        << "the ultrasound line and its reader's fee";
    EXPECT_EQ(session().CurrentRevenueID, "XR") << "the last line's section stays current";
}

TEST_P(AssessSaveTest, AQuotationIsSavedAndRevokedAtOnce)
{
    frmAssess &w = entry();
    addLine(w, "XR", "X1", "CHEST PA", "1", "350.00", "R1", "100");
    // An ordinary save refuses an empty doctor code. The quotation goes through because it puts
    // doctor 0 in its place, as the stored rows show.
    w.txtDoctorID->clear();
    w.cmdRequestQuotation_Click();
    // Two lines and one reader fee. The total below is three as well, so no row is left unrevoked.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE refnum = "
                                   "'XR57' AND RecordStatus = 'R' AND DoctorID = '0'")),
              3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment")), 3);
}

TEST_P(AssessSaveTest, TheNumberPassesOverUsedNumbers)
{
    // The counter still says 57. 57 and 58 are taken, the latter by a row with another status, so
    // the first save gets 59; the counter then says 60, which is taken, so the second gets 61 and
    // leaves 62.
    run("INSERT INTO billing.tbCashAssessment (refnum, Name, RecordStatus) VALUES ('XR57', 'A', "
        "''), ('XR58', 'B', '1'), ('XR60', 'C', '')");
    frmAssess &w = entry();
    QString number;
    ASSERT_TRUE(w.SaveAssessment(number));
    EXPECT_EQ(number, "XR59");
    ASSERT_TRUE(entry().SaveAssessment(number));
    EXPECT_EQ(number, "XR61");
    EXPECT_EQ(counter(), 62);
}

TEST_P(AssessSaveTest, TwoWorkstationsSavingNeverShareANumber)
{
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "concurrent workstations share a database server";
    constexpr int kEach = 200;
    const db::ConnectionSettings where = settings();
    // The writer's statements as a workstation runs them: the number, then one transaction.
    auto save = [&where](QStringList &numbers) {
        // Every thread opens its own connection, as two workstations would; the fixture's
        // connection is not shared with them.
        std::unique_ptr<db::Connection> c = db::Connection::open(where);
        for (int i = 0; i < kEach; ++i) {
            // The number is drawn before the transaction starts, so a rolled back save would not
            // return it and the other workstation need not wait for this one's lines.
            const QString number = db::nextAssessmentNum(*c, QStringLiteral("XR"));
            db::Transaction t(*c);
            for (const char *item : {"X1", "XM"}) {
                QStringList v{"2",  "A, B C", "01/02/2027", "XR",   QString::fromLatin1(item),
                              "1",  "10.00",  "CLERK",      number, "V1B",
                              "H1", "0",      "",           "XR"};
                // Fourteen values above and sixteen empty ones here make the 30 that the window's
                // own save passes.
                for (int n = 15; n <= 30; ++n)
                    v << QString();
                c->call(QStringLiteral("RADIOLOGY..spRadio_AssessmentEntry"), v);
            }
            t.commit();
            numbers << number;
        }
    };
    QStringList one, two;
    std::thread a(save, std::ref(one));
    // std::thread copies its arguments, so std::ref is needed for the numbers to reach the lists
    // out here.
    std::thread b(save, std::ref(two));
    // Both threads must have ended before the lists and the table are read.
    a.join();
    b.join();
    QSet<QString> numbers(one.begin(), one.end());
    numbers.unite(QSet<QString>(two.begin(), two.end()));
    EXPECT_EQ(numbers.size(), 2 * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT refnum) FROM billing.tbCashAssessment")),
              2 * kEach);
    // Each save writes two lines. A number used by both workstations would show four.
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(c) FROM (SELECT COUNT(*) AS c FROM "
                                   "billing.tbCashAssessment GROUP BY refnum) x")),
              2);
}

RIS_DB_TEST_SUITE(AssessSaveTest);

} // namespace
} // namespace ris
