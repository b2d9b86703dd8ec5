// The credit memo: what a reversal of each kind of line leaves on the request line, the
// account postings, the stock card and the audit log; a failure of the second statement leaving
// nothing; a second reversal of one line refused; the memo frame and the print choice; and the
// fund viewers' amount texts.
#include "entry/frmcdfviewing.h"
#include "cashiering/frmcreditmemo.h"
#include "entry/frmpdaf.h"
#include "core/frmreport.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/money.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"
#include "tests/support/papers.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace ris {
namespace {

using Col = frmCreditMemo::Column;

using test::pdfText;

// Drives the shared credit memo window against a real test database: arrange seeds one patient and
// two visits, addLine writes a request line with its matching charge row, open loads the window,
// and issue picks a row and presses save. The helpers then read the tables back as short strings,
// so a whole outcome compares in one assertion. The window and the session outlive a test, so what
// a test sets there has to be undone in TearDown or by dropInstance. The tests at the end check
// amount formatting, the unset viewer and the choice of reversal without this fixture or its
// database.
class CreditMemoTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A fatal assertion inside logInClerk would return only from that function; the wrapper
        // also stops the setup here, so that nothing below runs without a logged-in clerk.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        run("INSERT INTO patient_data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
            "VALUES ('H1', 'CRUZ', 'MARY', 'LIM')");
        // H1 gets two visits: 260001 is the in-patient one and V1B the out-patient one. addLine
        // picks the posting table by these numbers, so they must stay in step with it.
        run("INSERT INTO patient_data.tbPatient (IDNum, HospNum) VALUES ('260001', 'H1')");
        run("INSERT INTO patient_data.tbOutPatient (IDNum, HospNum) VALUES ('V1B', 'H1')");
        Session &s = session();
        // The section whose own lines count as exams here. A line of revenue LB falls outside it,
        // which the unreversed case relies on.
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
        setProgramFolder(ris::test::sourceDir());
        // The component is given the address of this test's connection, so it must not outlive it;
        // TearDown resets it before the base class cleans up.
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
    }
    // The order matters: the shared windows go first, while the session, the component and the
    // connection they may use still exist, and the base teardown comes last.
    void TearDown() override
    {
        dropAllSharedInstances();
        session().DrugInfoComponent.reset();
        setProgramFolder(QString());
        DbTest::TearDown();
    }
    void run(const QString &sql, const QVariantList &binds = {}) { conn().execute(sql, binds); }
    void run(const char *sql) { run(QString::fromLatin1(sql)); }

    // One charged line of slip C1X, posted as the entry saves post it.
    void addLine(const QString &requestNum, const QString &revenue, const QString &kind,
                 const QString &idNum, const QString &item, const char *quantity,
                 const char *amount, const QString &section = QStringLiteral("XR"))
    {
        // The number itself decides the patient kind: 260001 is an in-patient, and any other
        // number is written as an out-patient and posted to the out-patient table.
        const bool inPatient = idNum == QLatin1String("260001");
        // Only an exam line, kind E, starts in state X; fee and supply lines start with NULL,
        // which state() reports as a dash. RefNum and SlipNum both get C1X, so a test that needs a
        // different reference changes RefNum afterwards.
        run(QStringLiteral("INSERT INTO radiology.tbRISRequestLine (RequestNum, RevenueID, "
                           "SectionRevenueID, GType, LineKind, LineState, RefNum, SlipNum, IdNum, "
                           "HospNum, PatientType, ItemID, Description, Quantity, Amount, ProfID) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'C1X', 'C1X', ?, 'H1', ?, ?, ?, ?, ?, ?)"),
            {requestNum, revenue, section, section == QLatin1String("XR") ? 2 : 3, kind,
             kind == QLatin1String("E") ? QVariant(QStringLiteral("X")) : QVariant(), idNum,
             inPatient ? QStringLiteral("I") : QStringLiteral("O"), item,
             QStringLiteral("ITEM ") + item, QString::fromLatin1(quantity),
             QString::fromLatin1(amount),
             // A fee line names its doctor, as the saves write it.
             kind == QLatin1String("F") ? QVariant(item) : QVariant()});
        // An in-patient's charges and an out-patient's charges live in separate tables. postings()
        // reads both, so a reversal written to the wrong one shows up.
        const QString postings = inPatient ? QStringLiteral("billing.tbBillDailyBill")
                                           : QStringLiteral("billing.tbBillOPDailyOut");
        // The kind is tested before the revenue. An exam posting carries the request number, while
        // a doctor's fee is posted under MD with the doctor's code and no request number. A C2
        // supply goes to the stock card alone, and a line that fits none of these, such as LB,
        // gets no charge row at all.
        if (kind == QLatin1String("E"))
            run(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                               "Quantity, Amount, RequestNum, DrCr) VALUES (?, 'H1', 'C1X', ?, "
                               "?, ?, ?, ?, 'D')")
                    .arg(postings),
                {idNum, revenue, item, QString::fromLatin1(quantity), QString::fromLatin1(amount),
                 requestNum});
        else if (revenue == QLatin1String("MD"))
            run(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                               "Quantity, Amount, DoctorID, DrCr) VALUES (?, 'H1', 'C1X', 'MD', "
                               "?, 1, ?, ?, 'D')")
                    .arg(postings),
                {idNum, item, QString::fromLatin1(amount), item});
        else if (revenue == QLatin1String("C2"))
            run(QStringLiteral("INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, "
                               "RefNum, Quantity, LineType, Amount, LocationID, IsPosted, "
                               "InventoryCode, StockInventoryCode, ReturnMark) VALUES ('H1', ?, "
                               "?, 'C1X', ?, 0, ?, '33', 0, 'C2-SUP', 'C2-SUP', '')"),
                {idNum, item, QString::fromLatin1(quantity), QString::fromLatin1(amount)});
    }

    // Returns the one shared window, so the reference is dead after dropInstance. The patient,
    // visit and slip are set before Form_Load, because the load fills the name and the grid from
    // them.
    frmCreditMemo &open(const QString &idNum, const QString &slip = QStringLiteral("C1X"))
    {
        frmCreditMemo &w = frmCreditMemo::instance();
        w.setHospNum(QStringLiteral("H1"));
        w.setIdNum(idNum);
        w.setRefNum(slip);
        w.setTransDate(QStringLiteral("03/07/2026"));
        w.Form_Load();
        return w;
    }
    // Row 0 is the grid's heading, so the search starts at 1 and a grid with Rows() equal to 1 is
    // empty. A request that is not listed gives -1.
    int rowOf(frmCreditMemo &w, const QString &requestNum)
    {
        for (int r = 1; r < w.grdExams->Rows(); ++r)
            if (w.grdExams->TextMatrix(r, Col::colRequestNum) == requestNum)
                return r;
        return -1;
    }
    // Saving acts on the grid's current row, so the row is selected first. The assertion leaves
    // only this helper when the line is not listed; the calling test runs on and reports its own
    // mismatches as well.
    void issue(frmCreditMemo &w, const QString &requestNum)
    {
        const int row = rowOf(w, requestNum);
        ASSERT_GT(row, 0) << requestNum.toStdString();
        w.grdExams->moveTo(row, Col::colItemCode);
        w.cmdSave_Click();
    }
    // Gives the first field of the first row. No row gives an empty string, so a caller that must
    // tell a missing row from a NULL value has to do so in its SQL.
    QString text(const QString &sql, const QVariantList &binds = {})
    {
        db::RecordSet rs = conn().query(sql, binds);
        return rs.eof() ? QString() : rs.field(0).text();
    }
    // A NULL state comes back as a dash, which keeps it apart from a deleted or unknown request,
    // for which text() gives an empty string.
    QString state(const QString &requestNum)
    {
        return text(QStringLiteral("SELECT COALESCE(LineState, '-') FROM "
                                   "radiology.tbRISRequestLine WHERE RequestNum = ?"),
                    {requestNum});
    }
    // The sum and the count of an item's postings on both accounts, as "sum/rows".
    QString postings(const QString &item)
    {
        // The in-patient table comes first. A charge of 500.00 reversed by a second row of -500.00
        // reads "0.00/2 0.00/0": the sum alone could not tell a reversed charge from one that was
        // never posted, so the row count goes with it.
        QStringList out;
        for (const char *table : {"billing.tbBillDailyBill", "billing.tbBillOPDailyOut"}) {
            db::RecordSet rs = conn().query(
                QStringLiteral("SELECT COALESCE(SUM(Amount), 0), COUNT(*) FROM %1 WHERE ItemID = ?")
                    .arg(QString::fromLatin1(table)),
                {item});
            // The sum passes through Money so that both engines give the same two-decimal text,
            // however each of them writes a numeric result.
            out << db::Money::parse(rs.field(0).text()).value_or(db::Money()).toText(2) +
                       QLatin1Char('/') + rs.field(1).text();
        }
        return out.join(QLatin1Char(' '));
    }
    // Each card row reads quantity, amount, return mark and location. Sorting by StockCardID puts
    // the original issue before its return, so the expected strings can rely on that order.
    QString stock(const QString &item)
    {
        db::RecordSet rs = conn().query(
            QStringLiteral("SELECT Quantity, Amount, ReturnMark, LocationID FROM "
                           "inventory.tbInvStockCard WHERE ItemID = ? ORDER BY StockCardID"),
            {item});
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << db::Money::parse(rs.field(0).text()).value_or(db::Money()).toText(2) + '|' +
                       db::Money::parse(rs.field(1).text()).value_or(db::Money()).toText(2) + '|' +
                       rs.field(2).text() + '|' + rs.field(3).text();
        return out.join(QLatin1Char(' '));
    }
    // The query has no ORDER BY, so the order of several rows is not fixed; the tests here expect
    // one row or none.
    QStringList auditRows()
    {
        QStringList out;
        for (db::RecordSet rs = conn().query(QStringLiteral(
                 "SELECT EmployeeID, Area, Action FROM build_file.tbCoUserUpdateLog"));
             !rs.eof(); rs.moveNext())
            out << rs.field(0).text() + '|' + rs.field(1).text() + '|' + rs.field(2).text();
        return out;
    }
    QStringList messages()
    {
        QStringList out;
        for (const auto &m : MsgBoxScript::shown())
            out << m.text;
        return out;
    }
};

TEST_P(CreditMemoTest, EachKindOfLineLeavesItsReversal)
{
    // In the supply case the amount 90.10 belongs to the whole line of 2 and is not multiplied by
    // the quantity. Its reversal is a second card row with both figures negated, -2.00 and -90.10,
    // and an asterisk as return mark, while the original row stays as it was.
    const struct {
        const char *name, *idNum, *request, *revenue, *kind, *item, *quantity, *amount;
        const char *state, *postings, *stock, *message;
        const char *audit; // the reversal's audit row, "" for none
    } cases[] = {
        {"in-patient exam", "260001", "101", "XR", "E", "XR1", "1", "500.00", "C", "0.00/2 0.00/0",
         "", "Charge slip cancellation completed.",
         "CLERK|XRAY|ISSUE CREDIT MEMO; IDNUM:260001; CSNO.:C1X; ITEM:XR1; AMOUNT:-500.00"},
        {"out-patient exam", "V1B", "102", "XR", "E", "XR1", "1", "350.00", "C", "0.00/0 0.00/2",
         "", "Charge slip cancellation completed.",
         "CLERK|XRAY|ISSUE CREDIT MEMO; IDNUM:V1B; CSNO.:C1X; ITEM:XR1; AMOUNT:-350.00"},
        {"doctor's fee", "V1B", "103", "MD", "F", "D1", "1", "150.00", "C", "0.00/0 0.00/2", "",
         "Charge slip cancellation completed.",
         "CLERK|XRAY|ISSUE CREDIT MEMO; IDNUM:V1B; CSNO.:C1X; ITEM:D1; AMOUNT:-150.00"},
        {"supply", "260001", "104", "C2", "R", "S9", "2", "90.10", "C", "0.00/0 0.00/0",
         "2.00|90.10||33 -2.00|-90.10|*|33", "Charge slip cancellation completed.",
         "CLERK|XRAY|ISSUE CREDIT MEMO; IDNUM:260001; CSNO.:C1X; ITEM:S9; AMOUNT:-90.10"},
        {"another section's line", "V1B", "105", "LB", "R", "L1", "1", "80.00", "-",
         "0.00/0 0.00/0", "", "Nothing was reversed for this line.", ""},
    };
    session().SectionForm = QStringLiteral("XRAY");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse item codes and the slip number, and postings() and stock() select by
        // item alone, so rows left by the case before would be counted in this one.
        run("DELETE FROM radiology.tbRISRequestLine");
        run("DELETE FROM billing.tbBillDailyBill");
        run("DELETE FROM billing.tbBillOPDailyOut");
        run("DELETE FROM inventory.tbInvStockCard");
        run("DELETE FROM build_file.tbCoUserUpdateLog");
        MsgBoxScript::start();
        addLine(QString::fromLatin1(c.request), QString::fromLatin1(c.revenue),
                QString::fromLatin1(c.kind), QString::fromLatin1(c.idNum),
                QString::fromLatin1(c.item), c.quantity, c.amount);
        frmCreditMemo &w = open(QString::fromLatin1(c.idNum));
        // addLine writes no patient name on the request line, so this surname can only come from
        // the patient master.
        EXPECT_EQ(w.txtSname->text(), "CRUZ");
        issue(w, QString::fromLatin1(c.request));
        EXPECT_EQ(state(QString::fromLatin1(c.request)), c.state);
        EXPECT_EQ(postings(QString::fromLatin1(c.item)), c.postings);
        EXPECT_EQ(stock(QString::fromLatin1(c.item)), c.stock);
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
        // A list holding one empty string is not equal to an empty list, so a case without an
        // audit row needs the separate branch.
        EXPECT_EQ(auditRows(),
                  *c.audit ? QStringList{QString::fromLatin1(c.audit)} : QStringList());
        // Both sides are character pointers in the table, so one is wrapped in QByteArray to
        // compare the text and not the addresses.
        const bool reversed = QByteArray(c.state) == "C";
        // isVisibleTo asks whether the frame would show if its window did, so the check works
        // without the window being on screen.
        EXPECT_EQ(w.FmeCM->isVisibleTo(&w), reversed);
        // A reversed line leaves the list; one that was not stays.
        EXPECT_EQ(rowOf(w, QString::fromLatin1(c.request)) > 0, !reversed);
        MsgBoxScript::stop();
        // The next case calls open again and must get a new window, not one with this case's memo
        // frame still showing.
        frmCreditMemo::dropInstance();
    }
}

TEST_P(CreditMemoTest, AFailedSecondStatementLeavesNothingOfTheReversal)
{
    addLine(QStringLiteral("103"), QStringLiteral("MD"), QStringLiteral("F"), QStringLiteral("V1B"),
            QStringLiteral("D1"), "1", "150.00");
    addLine(QStringLiteral("104"), QStringLiteral("C2"), QStringLiteral("R"),
            QStringLiteral("260001"), QStringLiteral("S9"), "1", "45.00");
    for (const char *request : {"103", "104"}) {
        SCOPED_TRACE(request);
        // The pass before left both lines in state C, and a cancelled line is not listed, so issue
        // could not find its row without this reset.
        run("UPDATE radiology.tbRISRequestLine SET LineState = NULL");
        frmCreditMemo &w = open(QStringLiteral("V1B"));
        // Another workstation cancels the request line after the list was loaded: the charge
        // reversal goes through, the cancellation of the request line is refused.
        run("UPDATE radiology.tbRISRequestLine SET LineState = 'C'");
        MsgBoxScript::start();
        issue(w, QString::fromLatin1(request));
        EXPECT_EQ(messages(), QStringList{QStringLiteral("This line has already been cancelled.")});
        MsgBoxScript::stop();
        EXPECT_FALSE(w.FmeCM->isVisibleTo(&w));
        // Only the heading is left: both lines are now C in the table, so the grid was read again
        // after the refusal and no longer offers them.
        EXPECT_EQ(w.grdExams->Rows(), 1);
        frmCreditMemo::dropInstance();
    }
    // The charge reversal ran before the refusal, so these values prove it was rolled back. Had it
    // stayed, D1 would read "0.00/2" and S9 would have a second card row.
    EXPECT_EQ(postings(QStringLiteral("D1")), "0.00/0 150.00/1");
    EXPECT_EQ(stock(QStringLiteral("S9")), "1.00|45.00||33");
    EXPECT_TRUE(auditRows().isEmpty()) << "the audit row goes with its reversal";
}

TEST_P(CreditMemoTest, ASecondReversalOfOneLineIsRefused)
{
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"),
            QStringLiteral("260001"), QStringLiteral("XR1"), "1", "500.00");
    addLine(QStringLiteral("103"), QStringLiteral("MD"), QStringLiteral("F"),
            QStringLiteral("260001"), QStringLiteral("D1"), "1", "250.00");
    MsgBoxScript::start();
    frmCreditMemo &w = open(QStringLiteral("260001"));
    // Read before the reversal, since the row is gone afterwards. The grid holds the amount as
    // two-decimal text.
    const QString exam = w.grdExams->TextMatrix(rowOf(w, QStringLiteral("101")), Col::colAmount);
    EXPECT_EQ(exam, "500.00");
    issue(w, QStringLiteral("101"));
    EXPECT_EQ(rowOf(w, QStringLiteral("101")), -1);
    // The procedure refuses too, for a window that still lists the line.
    EXPECT_THROW(conn().call(QStringLiteral("RADIOLOGY..spRadio_InCancellation2"),
                             {"2", "101", "260001", "XR1", "500.00", "C1X", "CLERK"}),
                 db::DbError);
    // The step that cancels the request line refuses a line already in state C by itself, not only
    // the one that reverses the charge.
    EXPECT_THROW(conn().call(QStringLiteral("RADIOLOGY..spRadio_CancelRequestOnly"), {"XR", "101"}),
                 db::DbError);
    // Still two rows, the charge and its one reversal, so the refused calls added nothing.
    EXPECT_EQ(postings(QStringLiteral("XR1")), "0.00/2 0.00/0");
    // The same window goes on to another line of the slip: reversing one line must leave the
    // others listed and usable.
    issue(w, QStringLiteral("103"));
    EXPECT_EQ(postings(QStringLiteral("D1")), "0.00/2 0.00/0");
    EXPECT_EQ(w.grdExams->Rows(), 1);
    MsgBoxScript::stop();
}

TEST_P(CreditMemoTest, AReceiptSlipShowsTheMemoAndEmptyListsDoNothing)
{
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    // Only RefNum changes and SlipNum stays C1X, so the window opened for OR77 finds the line by
    // its reference. The OR prefix makes it a receipt, for which the memo is shown without any
    // reversal.
    run("UPDATE radiology.tbRISRequestLine SET RefNum = 'OR77'");
    MsgBoxScript::start();
    frmCreditMemo &w = open(QStringLiteral("V1B"), QStringLiteral("OR77"));
    issue(w, QStringLiteral("101"));
    EXPECT_TRUE(w.FmeCM->isVisibleTo(&w));
    // The exam keeps the X that addLine gave it: a receipt's memo does not cancel the request
    // line.
    EXPECT_EQ(state(QStringLiteral("101")), "X");
    EXPECT_TRUE(messages().isEmpty());
    frmCreditMemo::dropInstance();

    // No line has this slip number, so the grid has its heading alone and there is no row to act
    // on. Save and print must then return without a message, an error or a memo frame.
    frmCreditMemo &empty = open(QStringLiteral("V1B"), QStringLiteral("C404X"));
    EXPECT_EQ(empty.grdExams->Rows(), 1);
    empty.cmdSave_Click();
    empty.cmdPrint_Click();
    EXPECT_FALSE(empty.FmeCM->isVisibleTo(&empty));
    EXPECT_TRUE(messages().isEmpty());
    MsgBoxScript::stop();
}

TEST_P(CreditMemoTest, AResultedExamIsRefused)
{
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    // A result row with the same request number and revenue is what makes the exam count as done;
    // the request line itself is unchanged.
    run("INSERT INTO radiology.tbRISResult (RequestNum, RevenueID) VALUES ('101', 'XR')");
    MsgBoxScript::start();
    frmCreditMemo &w = open(QStringLiteral("V1B"));
    issue(w, QStringLiteral("101"));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Cannot issue credit memo on procedures with request.")});
    MsgBoxScript::stop();
    // The refusal leaves both halves alone: the line keeps its state, and the single posting of
    // 350.00 has no reversal beside it.
    EXPECT_EQ(state(QStringLiteral("101")), "X");
    EXPECT_EQ(postings(QStringLiteral("XR1")), "0.00/0 350.00/1");
}

TEST_P(CreditMemoTest, PrintPreviewsTheChosenMemoOrElseTheRefundSlip)
{
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    // addLine leaves the name columns empty, and the printed page is expected to show CRUZ, MARY.
    run("UPDATE radiology.tbRISRequestLine SET LastName = 'CRUZ', FirstName = 'MARY'");
    QTemporaryDir out;
    // -1 leaves both options untouched and must print the same Refund Slip as option 1; only
    // option 0 gives the Credit Memo heading.
    for (int choice : {-1, 0, 1}) {
        SCOPED_TRACE(choice);
        frmCreditMemo &w = open(QStringLiteral("V1B"));
        if (choice >= 0)
            w.optType[choice]->setValue(true);
        w.txtRemarks->setText(QStringLiteral("WRONG EXAM"));
        QString caption, printed;
        // The answer is registered before the print click, because the viewer is modal and the
        // click does not return until it closes. The report is exported and its text read while
        // the viewer is open, and the close button then lets the click finish.
        test::answerNextModal([&](QWidget *dialog) {
            auto *viewer = qobject_cast<frmReport *>(dialog);
            ASSERT_NE(viewer, nullptr);
            caption = viewer->windowTitle();
            const QString file = out.filePath(QStringLiteral("memo.pdf"));
            session().CurrentReport->exportPdf(file);
            printed = pdfText(file);
            viewer->cmdClose->click();
        });
        MsgBoxScript::start();
        // Printing, like saving, takes the current row; row 1 is the slip's only line.
        w.grdExams->moveTo(1, Col::colItemCode);
        w.cmdPrint_Click();
        EXPECT_TRUE(messages().isEmpty()) << messages().value(0).toStdString();
        MsgBoxScript::stop();
        // The viewer's caption is the same for every choice, so the heading on the page is what
        // tells the two papers apart.
        EXPECT_EQ(caption, "Credit Memo");
        for (const char *t : {choice == 0 ? "Credit Memo" : "Refund Slip", "DEMO GENERAL HOSPITAL",
                              "CRUZ, MARY", "ITEM XR1", "350.00", "WRONG EXAM"})
            EXPECT_TRUE(printed.contains(QString::fromLatin1(t))) << t << "\n"
                                                                  << printed.toStdString();
        frmCreditMemo::dropInstance();
    }
    // The memo of a reversed line, which has left the grid.
    frmCreditMemo &w = open(QStringLiteral("V1B"));
    MsgBoxScript::start();
    issue(w, QStringLiteral("101"));
    MsgBoxScript::stop();
    // Makes sure that the grid can no longer supply the line, so the text checked below has to
    // come from what the window kept of the reversal.
    ASSERT_EQ(w.grdExams->Rows(), 1);
    QString printed;
    // This answer checks only the page text, so it closes the viewer through the plain dialog
    // interface and not its own button.
    test::answerNextModal([&](QWidget *dialog) {
        const QString file = out.filePath(QStringLiteral("reversed.pdf"));
        session().CurrentReport->exportPdf(file);
        printed = pdfText(file);
        static_cast<QDialog *>(dialog)->reject();
    });
    w.cmdPrint_Click();
    EXPECT_TRUE(printed.contains(QStringLiteral("ITEM XR1"))) << printed.toStdString();
}

TEST_P(CreditMemoTest, TheFundViewerShowsPlainAmounts)
{
    // Two allocations of 0.1 and 0.2 are chosen because their sum in binary floating point is not
    // exactly 0.3; the viewer must add them as decimals to show "0.3".
    run("INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, "
        "AllocatedFund, UtilizedFund, FundBalance) VALUES ('ACC1', '1', 'H1', 'ACC1', 'XR', "
        "0.1, 0, 0.1), ('ACC1', '2', 'H1', 'ACC1', 'XR', 0.2, 0, 0.2)");
    frmPDAF &w = frmPDAF::instance();
    w.setHospNum(QStringLiteral("H1"));
    w.setIdNum(QStringLiteral("V1B"));
    // Form_Load reports whether the viewer could load, and the boxes mean nothing if it could not,
    // so a false result ends the test.
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.txtTotalCDF->text(), "0.3");
    EXPECT_EQ(w.txtCDFBalance->text(), "0.3");
    EXPECT_EQ(w.txtHospBill->text(), "0");
}

// Every test of the fixture runs once on SQLite and once on PostgreSQL, so the SQL in the helpers
// has to be valid on both.
INSTANTIATE_TEST_SUITE_P(Engines, CreditMemoTest,
                         ::testing::Values(db::Engine::Sqlite, db::Engine::Postgres),
                         test::engineName);

TEST(FundViewerText, PlainAndGroupedAmounts)
{
    using db::Money;
    // parse gives an optional, and the literals here are known to be valid, so it is dereferenced
    // directly. Plain amounts have no grouping and no padding zeros: 1234.5 stays "1234.5" and
    // zero is "0".
    EXPECT_EQ(frmPDAF::plainAmount(*Money::parse("1500")), "1500");
    EXPECT_EQ(frmPDAF::plainAmount(*Money::parse("1234.5")), "1234.5");
    EXPECT_EQ(frmPDAF::plainAmount(*Money::parse("0.1") + *Money::parse("0.2")), "0.3");
    EXPECT_EQ(frmPDAF::plainAmount(Money()), "0");
    EXPECT_EQ(frmPDAF::plainAmount(-*Money::parse("12.25")), "-12.25");
    // The admission viewer's format always has two decimals, groups thousands and puts negatives
    // in parentheses. Rounding comes before the sign and the grouping: -0.001 becomes "0.00"
    // without parentheses, and 999.995 carries over to "1,000.00" and gains a comma.
    const struct {
        double amount;
        const char *text;
    } cases[] = {{0, "0.00"},      {-1250, "(1,250.00)"},
                 {0.5, "0.50"},    {1234567.891, "1,234,567.89"},
                 {-0.001, "0.00"}, {999.995, "1,000.00"}};
    for (const auto &c : cases)
        EXPECT_EQ(frmCdfViewing::amountText(c.amount), c.text) << c.amount;
}

TEST(FundViewerText, TheAdmissionViewerStartsUnset)
{
    frmCdfViewing &w = frmCdfViewing::instance();
    w.Form_Load();
    for (QLineEdit *b : {w.txtHospBill, w.txtTotalCDF, w.txtCDFBalance, w.txtNetHospBill})
        EXPECT_EQ(b->text(), "0.00");
    // The setter's value is expected in the box after the form loads again, so a caller sets the
    // amounts first and loads afterwards.
    w.setCDFBalance(-1250);
    w.Form_Load();
    EXPECT_EQ(w.txtCDFBalance->text(), "(1,250.00)");
    // There is no fixture here to drop shared windows, so the test does it itself; otherwise the
    // balance of -1250 would stay in the instance.
    frmCdfViewing::dropInstance();
}

TEST(CreditMemoKinds, TheSlipAndTheLineDecideTheReversal)
{
    using R = frmCreditMemo::Reversal;
    // The slip is judged first: OR and CC numbers give the memo alone, whatever the line, and the
    // leading blank in " CC9" does not hide the prefix. For a charge slip such as C1X the line's
    // revenue decides: the section's own XR is an exam, MD a doctor's fee, C2 matched with supply
    // location 33 a supply, and LB nothing.
    const struct {
        const char *slip, *line, *supply;
        R kind;
    } cases[] = {
        {"OR123", "XR", "", R::MemoOnly},  {" CC9", "MD", "", R::MemoOnly},
        {"C1X", "XR", "", R::SectionExam}, {"C1X", "MD", "", R::DoctorFee},
        {"C1X", "C2", "33", R::Supply},    {"C1X", "LB", "", R::Nothing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmCreditMemo::reversalFor(QString::fromLatin1(c.slip),
                                             QString::fromLatin1(c.line), QStringLiteral("XR"),
                                             QString::fromLatin1(c.supply)),
                  c.kind)
            << c.slip << " " << c.line;
}

} // namespace
} // namespace ris
