// The request cancellation: what each kind of item leaves after its transaction, the load's
// refusals and rights, marking, a failed item amid others, and one item cancelled from two
// workstations.
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/demodata.h"
#include "database/money.h"
#include "monitoring/frmcancellation.h"
#include "platform/components/components.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/sections.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <thread>

namespace ris {
namespace {

using Col = frmCancellation::Column;
using Kind = frmCancellation::ItemKind;

// Fixture for the cancellation window. arrange() prepares either a small hospital of its own or
// the demo's rows, addLine() writes a request line with the billing, stock and fund rows that
// belong to it, and open(), mark() and proceed() drive the shared frmCancellation window through
// its own handlers. The helpers text(), state(), postings() and stock() then read the tables back
// as short strings, so that a test can compare a whole outcome at once.
class CancellationTest : public test::DbTest {
protected:
    void arrange() override
    {
        // Both branches log CLERK in, but the demo branch adds no fixture rows, so H1, 260001 and
        // V1B exist just for the plain fixture.
        if (demo()) {
            db::loadDemoData(conn());
            ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK"), QStringLiteral("clerk")));
        } else {
            ASSERT_NO_FATAL_FAILURE(logInClerk());
            test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                             QStringLiteral("20"), true, QStringLiteral("X-RAY"));
            // TheWindowShowsTheRequestAndItsItemsPerItemOrPerSlip reads these values back from the
            // window: the birth date 1980-02-03 as 02/03/1980, sex F as optSex[1] and civil status
            // M as optCivil[2]. A change here needs a change there.
            test::addPatient(conn(), "H1", "CRUZ", "MARY",
                             {{"MiddleName", "LIM"},
                              {"Sex", "F"},
                              {"CivilStatus", "M"},
                              {"BirthDate", "1980-02-03"},
                              {"Town", "MARIKINA"},
                              {"Province", "METRO MANILA"}});
            // H1 has both an admission and a visit, so the same patient can be charged on either
            // account; addLine() chooses by the IDNum it is given.
            test::admit(conn(), "260001", "H1");
            test::addVisit(conn(), "V1B", "H1");
            // The session set up further down carries this log-in's number, 7, as its LogSequence.
            test::addLogIn(conn(), 7, "CLERK", {{"Remarks", ""}});
            // The exam's default supply, returned with it.
            run("INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, LineNo, "
                "DeptRevenueID, ItemID, ItemDesc, Quantity, Location, InventoryCode) VALUES ('XR', "
                "'XR1', 1, 'CS', 'S5', 'CANNULA', 1, '31', 'CS')");
        }
        // The session is shared by the whole program, so the state the window depends on is set
        // for each test after the log-in. SetupCancelRequestBy starts false, which lists one exam
        // with the lines tied to it; a test that wants the whole charge slip sets it to true
        // before open().
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        s.LogSequence = 7;
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CurrentGType = QStringLiteral("2");
        s.SectionForm = QStringLiteral("XRAY");
        s.PdafEnabled = QStringLiteral("True");
        s.RisQueueNumber = true;
        s.SetupCancelRequestBy = false;
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
        // From here on message boxes are recorded and answered by script, so a refusal in a test
        // does not wait for a click, and messages() can read what was shown.
        MsgBoxScript::start();
    }
    // The demo hospital's own rows in place of the fixture's.
    virtual bool demo() const { return false; }
    void TearDown() override
    {
        // The order matters: the shared windows go first, then the session's drug component, which
        // was given the address of this test's connection, and the base class's TearDown comes
        // last. The session flags are put back because the next test sees the same session.
        MsgBoxScript::stop();
        dropAllSharedInstances();
        Session &s = session();
        s.DrugInfoComponent.reset();
        s.PdafEnabled = QStringLiteral("False");
        s.RisQueueNumber = false;
        s.SetupCancelRequestBy = false;
        DbTest::TearDown();
    }
    // Goes through the test's own connection, outside any transaction opened here, so the rows are
    // there for the window's load that follows.
    void run(const QString &sql, const QVariantList &binds = {}) { conn().execute(sql, binds); }
    void run(const char *sql) { run(QString::fromLatin1(sql)); }

    // One line of slip `slip`, posted and paid from the fund as the saves do: an exam with its
    // posting, queue row and fund payment; a fee with its posting and payment; a supply with its
    // stock-card issue and payment.
    void addLine(const QString &requestNum, const QString &revenue, const QString &kind,
                 const QString &idNum, const QString &item, const char *quantity,
                 const char *amount, const QString &exam = QString(),
                 const QString &slip = QStringLiteral("C1X"))
    {
        // The IDNum alone decides the account: 260001 is the fixture's admission, and any other
        // number is treated as a visit. It sets the patient type of the line and the billing table
        // of its posting.
        const bool inPatient = idNum == QLatin1String("260001");
        const QString q = QString::fromLatin1(quantity), a = QString::fromLatin1(amount);
        // An exam starts in state X, while a fee or supply starts with a NULL state, which state()
        // shows as "-". The ExamRequestNum ties a fee or supply to its exam; left empty it is
        // stored as NULL, and the window then lists the line per charge slip but not per item.
        test::addRequestLine(
            conn(), requestNum, revenue,
            {{"SectionRevenueID", "XR"},
             {"GType", 2},
             {"LineKind", kind},
             {"LineState", kind == QLatin1String("E") ? QVariant(QStringLiteral("X")) : QVariant()},
             {"RefNum", slip},
             {"SlipNum", slip},
             {"IdNum", idNum},
             {"HospNum", "H1"},
             {"PatientType", inPatient ? QStringLiteral("I") : QStringLiteral("O")},
             {"ItemID", item},
             {"Description", QStringLiteral("ITEM ") + item},
             {"Quantity", q},
             {"Amount", a},
             {"ExamRequestNum", exam.isEmpty() ? QVariant() : QVariant(exam)},
             {"LastName", "CRUZ"},
             {"FirstName", "MARY"},
             {"Sex", "F"},
             {"Birthdate", "1980-02-03 00:00:00"},
             {"TransDate", "2026-03-07 09:00:00"}});
        // Admissions and visits are billed in separate tables. postings() reads both, so a
        // reversal written to the wrong account shows up in the result.
        const QString postings = inPatient ? QStringLiteral("billing.tbBillDailyBill")
                                           : QStringLiteral("billing.tbBillOPDailyOut");
        // An exam on a slip that starts with OR gets no posting and no queue row here, and further
        // down no fund payment either. Such a line has nothing on the patient's account to
        // reverse.
        if (kind == QLatin1String("E") && !slip.startsWith(QLatin1String("OR"))) {
            run(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                               "Quantity, Amount, RequestNum, DrCr) VALUES (?, 'H1', ?, ?, ?, ?, "
                               "?, ?, 'D')")
                    .arg(postings),
                {idNum, slip, revenue, item, q, a, requestNum});
            run(QStringLiteral("INSERT INTO radiology.tbRISPatientQueueNo (Revenueid, Requestnum, "
                               "QueueNo) VALUES ('XR', ?, '12')"),
                {requestNum});
        } else if (revenue == QLatin1String("MD")) {
            // A fee is posted under revenue MD with the doctor's code as both ItemID and DoctorID,
            // and with a quantity of 1 whatever the caller passes.
            run(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, RefNum, RevenueID, ItemID, "
                               "Quantity, Amount, DoctorID, DrCr) VALUES (?, 'H1', ?, 'MD', ?, 1, "
                               "?, ?, 'D')")
                    .arg(postings),
                {idNum, slip, item, a, item});
        } else if (kind == QLatin1String("R")) {
            // A supply gets a stock-card row and no billing posting, which is why the supply case
            // expects "0.00/0 0.00/0". Location 31 and inventory code CS come from this row and
            // are what the window later shows in the supply's columns.
            run(QStringLiteral("INSERT INTO inventory.tbInvStockCard (HospNum, IDNum, ItemID, "
                               "RefNum, Quantity, LineType, Amount, LocationID, IsPosted, "
                               "InventoryCode, StockInventoryCode, ReturnMark) VALUES ('H1', ?, "
                               "?, ?, ?, 0, ?, '31', 0, 'CS', 'CS', '')"),
                {idNum, item, slip, q, a});
        }
        // Each line on a charge slip takes 10 from the fund, whatever its amount. Fees are paid
        // under MD, and exams and supplies under XR, so a supply of section CS is still found
        // under XR.
        if (!slip.startsWith(QLatin1String("OR")))
            run(QStringLiteral("INSERT INTO billing.tbPARSCompanyPayment (IdNum, HospNum, "
                               "AccountNum, CompanyID, SeqNum, Amount, RefNum, DrCr, RevenueID, "
                               "ItemID) VALUES (?, 'H1', 'ACC1', 'ACC1', '1', 10, ?, 'C', ?, ?)"),
                {idNum, slip, revenue == QLatin1String("MD") ? revenue : QStringLiteral("XR"),
                 item});
    }
    void addFund()
    {
        // The figures agree with each other: 100 allocated less 30 used leaves 70. With 10 paid
        // per line, giving one line back makes 80, and giving back three makes 100.
        run("INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, "
            "DeptID, AllocatedFund, UtilizedFund, FundBalance) VALUES ('ACC1', '1', 'H1', "
            "'ACC1', 'XR', 100, 30, 70)");
    }
    void grantRight29(bool granted)
    {
        // The rights string names 29 whether or not it is granted; the difference lies in the
        // tbRadioUserRightItems rows. The cases without the right expect a refusal in spite of the
        // string, so those rows are what decides.
        run("INSERT INTO radiology.tbRadioUserRights (EmployeeID, EmployeeRights, RadioSectionID, "
            "isActive) VALUES ('CLERK', '|15|29', '|XR', '1')");
        run("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES ('CLERK', "
            "'15')");
        if (granted)
            run("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, RightsID) VALUES "
                "('CLERK', '29')");
    }

    // Loads a request into the shared window as a user's pick would. The returned reference is to
    // that one shared instance, so it must not be used after frmCancellation::dropInstance().
    frmCancellation &open(const QString &requestNum)
    {
        // Clearing first means that messages() after open() holds just what this load showed.
        MsgBoxScript::clear();
        frmCancellation &w = frmCancellation::instance();
        w.setRequestNum(requestNum);
        w.Form_Load();
        return w;
    }
    // Finds a request's row by its number, starting at 1 because row 0 is the heading. It gives -1
    // when the request is not listed, which the tests also use to prove that a cancelled line is
    // gone.
    int rowOf(frmCancellation &w, const QString &requestNum)
    {
        for (int r = 1; r < w.grdExams->Rows(); ++r)
            if (w.grdExams->TextMatrix(r, Col::colRequestNum) == requestNum)
                return r;
        return -1;
    }
    void mark(frmCancellation &w, const QString &requestNum)
    {
        const int row = rowOf(w, requestNum);
        ASSERT_GT(row, 0) << requestNum.toStdString();
        // The double-click handler takes no row, so the grid's current cell must be moved first.
        // The double click inverts the row's mark: calling mark() twice for one request leaves it
        // unmarked.
        w.grdExams->moveTo(row, Col::colCode);
        w.grdExams_DblClick();
    }
    // Types the reason and runs the save handler directly. The default reason is the text the
    // revoked-charges check looks for in the database.
    void proceed(frmCancellation &w, const QString &reason = QStringLiteral("WRONG EXAM"))
    {
        w.txtReason->setText(reason);
        w.cmdSave_Click();
    }
    QString text(const QString &sql, const QVariantList &binds = {})
    {
        db::RecordSet rs = conn().query(sql, binds);
        // No row gives an empty string, so a caller can't tell a missing row from an empty value.
        // state() uses COALESCE for that reason.
        return rs.eof() ? QString() : rs.field(0).text();
    }
    QString state(const QString &requestNum)
    {
        // "-" means the line is there with a NULL state, and an empty string means there is no
        // such line. "X" is an exam not cancelled and "C" a cancelled line.
        return text(QStringLiteral("SELECT COALESCE(LineState, '-') FROM "
                                   "radiology.tbRISRequestLine WHERE RequestNum = ?"),
                    {requestNum});
    }
    QString money(const QString &value)
    {
        // Brings amounts to one form before they are compared, so that 80 and 80.00 both read
        // "80.00". A text that does not parse as money reads "0.00".
        return db::Money::parse(value).value_or(db::Money()).toText(2);
    }
    // An item's postings on both accounts, as "sum/rows sum/rows" (admissions, visits).
    QString postings(const QString &item)
    {
        // The row count is there because the sum alone can't tell a reversed charge from one that
        // was never posted: 350.00 and its reversal read "0.00/2", no posting at all reads
        // "0.00/0", and a second reversal would read "-350.00/3".
        QStringList out;
        for (const char *table : {"billing.tbBillDailyBill", "billing.tbBillOPDailyOut"}) {
            db::RecordSet rs = conn().query(
                QStringLiteral("SELECT COALESCE(SUM(Amount), 0), COUNT(*) FROM %1 WHERE ItemID = ?")
                    .arg(QString::fromLatin1(table)),
                {item});
            out << money(rs.field(0).text()) + QLatin1Char('/') + rs.field(1).text();
        }
        return out.join(QLatin1Char(' '));
    }
    // The stock card of an item: "quantity|amount|return mark" per row.
    QString stock(const QString &item)
    {
        // Sorting by StockCardID puts the issue before its return. Two pieces issued for 90.10 and
        // then returned read "2.00|90.10| -2.00|-90.10|*", where the star is the return mark.
        db::RecordSet rs = conn().query(
            QStringLiteral("SELECT Quantity, Amount, ReturnMark FROM inventory.tbInvStockCard "
                           "WHERE ItemID = ? ORDER BY StockCardID"),
            {item});
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << money(rs.field(0).text()) + '|' + money(rs.field(1).text()) + '|' +
                       rs.field(2).text();
        return out.join(QLatin1Char(' '));
    }
    int count(const char *sql) { return text(QString::fromLatin1(sql)).toInt(); }
    QStringList messages()
    {
        // Reading does not use the messages up: the list grows until MsgBoxScript::clear(), which
        // open() calls and a test must call itself before a second proceed() on the same window.
        QStringList out;
        for (const auto &m : MsgBoxScript::shown())
            out << m.text;
        return out;
    }
};

// Runs one cancellation for each kind of item and compares the rows left in billing, stock, fund,
// audit and queue tables. The cases share one database and one fund of 70, so each begins by
// emptying the tables it touches.
TEST_P(CancellationTest, EachKindOfItemLeavesWhatItsTransactionWrites)
{
    const struct {
        const char *name, *idNum, *slip, *request, *revenue, *kind, *item, *quantity, *amount;
        // postings and stock are read for the cancelled item itself, and supply for S5, the
        // default supply of exam XR1. "-1.00|0.00|" therefore means that cancelling the exam
        // returned one cannula at no amount. The fund reads 80.00 where the line's payment of 10
        // went back to the balance of 70.
        const char *postings, *stock, *supply, *fundBalance;
        // revoked counts the revoked charges that carry this test's reason and user. The expected
        // counts show that, of these five, the two exams on a charge slip write a revoked charge
        // and an audit entry.
        int revoked, audits, queueRows;
        const char *audit;
    } cases[] = {
        {"exam on an OR slip", "V1B", "OR77", "101", "XR", "E", "XR1", "1", "350.00",
         "0.00/0 0.00/0", "", "", "70.00", 0, 0, 0, ""},
        {"out-patient exam", "V1B", "C1X", "102", "XR", "E", "XR1", "1", "350.00", "0.00/0 0.00/2",
         "", "-1.00|0.00|", "80.00", 1, 1, 0, "CANCEL OPD REQUEST; IDNUM:V1BCSNO.:C1X"},
        {"in-patient exam", "260001", "C1X", "103", "XR", "E", "XR1", "1", "500.00",
         "0.00/2 0.00/0", "", "-1.00|0.00|", "70.00", 1, 1, 0,
         "CANCEL IPD REQUEST; IDNUM:260001CSNO.:C1X"},
        {"doctor's fee", "V1B", "C1X", "104", "MD", "F", "D1", "1", "150.00", "0.00/0 0.00/2", "",
         "", "80.00", 0, 0, 0, ""},
        {"supply of another section", "V1B", "C1X", "105", "CS", "R", "S9", "2", "90.10",
         "0.00/0 0.00/0", "2.00|90.10| -2.00|-90.10|*", "", "80.00", 0, 0, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the counts and the unfiltered MAX(Action) further down would include rows
        // of the case before. The fund is emptied too, so that addFund() puts it back to exactly
        // 70.
        for (const char *table : {"radiology.tbRISRequestLine", "billing.tbBillDailyBill",
                                  "billing.tbBillOPDailyOut", "inventory.tbInvStockCard",
                                  "billing.tbPARSCompanyPayment", "billing.tbPDAFAllocation",
                                  "billing.tbCashAssessment", "radiology.tbRadioRevokedCharges",
                                  "build_file.tbCoUserUpdateLog", "radiology.tbRISPatientQueueNo"})
            run(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        addFund();
        const QString slip = QString::fromLatin1(c.slip), request = QString::fromLatin1(c.request);
        // The window's request is the exam 100 of the slip; the row cancelled is the case's.
        const bool exam = QByteArray(c.kind) == "E";
        // The window is opened on an exam, so a fee or supply needs one to hang on. Exam 100 uses
        // item XR7, which has no default supply and an item code of its own, so its rows do not
        // mix with the postings and stock read for the case's item.
        if (!exam)
            addLine(QStringLiteral("100"), QStringLiteral("XR"), QStringLiteral("E"),
                    QString::fromLatin1(c.idNum), QStringLiteral("XR7"), "1", "100.00", QString(),
                    slip);
        addLine(request, QString::fromLatin1(c.revenue), QString::fromLatin1(c.kind),
                QString::fromLatin1(c.idNum), QString::fromLatin1(c.item), c.quantity, c.amount,
                exam ? QString() : QStringLiteral("100"), slip);
        if (slip.startsWith(QLatin1String("OR")))
            run(QStringLiteral("INSERT INTO billing.tbCashAssessment (refnum, HospNum, IDNum, "
                               "ItemID, RevenueID, DepartmentID, Amount, RecordStatus, ORNumber) "
                               "VALUES ('XR1', 'H1', 'V1B', 'XR1', 'XR', 'XR', 350, '1', ?)"),
                {slip});
        // An exam case opens the very request it cancels; a fee or supply is reached through exam
        // 100, which lists it because its ExamRequestNum is 100.
        frmCancellation &w = open(exam ? request : QStringLiteral("100"));
        EXPECT_EQ(w.txtSname->text(), "CRUZ");
        ASSERT_TRUE(w.cmdSave->isEnabled()) << messages().join('\n').toStdString();
        mark(w, request);
        proceed(w);
        // Comparing the whole list, not just looking for the text, also proves that no warning or
        // failure was shown on the way.
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Record Successfully Cancelled.")});
        EXPECT_EQ(state(request), "C");
        EXPECT_EQ(postings(QString::fromLatin1(c.item)), c.postings);
        EXPECT_EQ(stock(QString::fromLatin1(c.item)), c.stock);
        EXPECT_EQ(stock(QStringLiteral("S5")), c.supply);
        EXPECT_EQ(money(text("SELECT FundBalance FROM billing.tbPDAFAllocation")), c.fundBalance);
        EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRadioRevokedCharges WHERE Reason = "
                        "'WRONG EXAM' AND UserID = 'CLERK'"),
                  c.revoked);
        EXPECT_EQ(count("SELECT COUNT(*) FROM build_file.tbCoUserUpdateLog"), c.audits);
        // MAX over an empty log gives one row holding NULL, which reads as an empty string and so
        // matches the cases that expect no audit entry.
        EXPECT_EQ(text("SELECT MAX(Action) FROM build_file.tbCoUserUpdateLog"), c.audit);
        EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRISPatientQueueNo"), c.queueRows);
        // A line on an OR slip has a cash assessment in place of an account posting, and the
        // cancellation shows there as status C.
        if (slip.startsWith(QLatin1String("OR"))) {
            EXPECT_EQ(text("SELECT RecordStatus FROM billing.tbCashAssessment"), "C");
        }
        // The window's own exam stays as it was beside another item.
        if (!exam) {
            EXPECT_EQ(state(QStringLiteral("100")), "X");
        }
        // Picked again, nothing is left of the item to cancel.
        frmCancellation::dropInstance();
        // The instance was dropped, so this load reads the database afresh and does not just show
        // what the first window still held.
        frmCancellation &again = open(exam ? request : QStringLiteral("100"));
        EXPECT_EQ(rowOf(again, request), -1);
        frmCancellation::dropInstance();
    }
}

// Each item is cancelled in a transaction of its own. The item in the middle is made to fail after
// its first statement has already written, so the test sees both that its rollback is complete and
// that the items before and after it are kept.
TEST_P(CancellationTest, AFailedItemLeavesNothingAndTheOthersStandCancelled)
{
    // Must be set before open(), since the window chooses between the per-item and the per-slip
    // list when it loads.
    session().SetupCancelRequestBy = true;
    addFund();
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    addLine(QStringLiteral("102"), QStringLiteral("MD"), QStringLiteral("F"), QStringLiteral("V1B"),
            QStringLiteral("D1"), "1", "150.00", QStringLiteral("101"));
    addLine(QStringLiteral("103"), QStringLiteral("CS"), QStringLiteral("R"), QStringLiteral("V1B"),
            QStringLiteral("S9"), "1", "45.00", QStringLiteral("101"));
    frmCancellation &w = open(QStringLiteral("101"));
    EXPECT_EQ(w.Label6->text(), "Request Cancellation - Per Chargeslip (C1X)");
    // The heading and the three lines of slip C1X.
    ASSERT_EQ(w.grdExams->Rows(), 4);
    // The fee's line moves to another section after the load: its posting is reversed, the
    // cancellation of its line (the second statement) finds none, and the item rolls back.
    run("UPDATE radiology.tbRISRequestLine SET SectionRevenueID = 'US' WHERE RequestNum = '102'");
    // Select all inverts each row's mark, and none is marked yet, so all three become marked.
    w.chkAll->setValue(1);
    proceed(w);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(messages().size(), 2) << messages().join('\n').toStdString();
    // The procedure's complaint about its values is for support: behind the details only.
    EXPECT_EQ(messages()[0], saveFailureLine(QStringLiteral("cancellation of item D1")));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains("request 102 has no such line"))
        << MsgBoxScript::shown()[0].details.toStdString();
    EXPECT_EQ(messages()[1], "The following item(s) were not cancelled: D1.");
    // Requests 101 and 103 stand on either side of the failed one: the failure neither undid the
    // first nor stopped the last.
    EXPECT_EQ(state(QStringLiteral("101")), "C");
    EXPECT_EQ(state(QStringLiteral("102")), "-");
    EXPECT_EQ(state(QStringLiteral("103")), "C");
    // One row of 150.00 is the original posting alone. Had the reversal survived the rollback,
    // this would read "0.00/2".
    EXPECT_EQ(postings(QStringLiteral("D1")), "0.00/0 150.00/1");
    // The payment row is untouched as well: the fund reversal is the last of a fee's steps and
    // comes after the one that failed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM billing.tbPARSCompanyPayment WHERE ItemID = 'D1'"), 1);
    // The window stays with what is left, and the retry cancels the fee once.
    EXPECT_TRUE(w.txtSname->text() == "CRUZ");
    ASSERT_EQ(w.grdExams->Rows(), 2);
    EXPECT_EQ(w.grdExams->TextMatrix(1, Col::colRequestNum), "102");
    run("UPDATE radiology.tbRISRequestLine SET SectionRevenueID = 'XR' WHERE RequestNum = '102'");
    MsgBoxScript::clear();
    // No mark is set again: the fee is now the one item in the list, and a lone item is cancelled
    // without a mark.
    proceed(w);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Record Successfully Cancelled.")});
    EXPECT_EQ(state(QStringLiteral("102")), "C");
    EXPECT_EQ(postings(QStringLiteral("D1")), "0.00/0 0.00/2");
    // All three lines have now given back their 10 once: 70 + 10 + 10 from the first run and 10
    // from the retry make 100.
    EXPECT_EQ(money(text("SELECT FundBalance FROM billing.tbPDAFAllocation")), "100.00");
}

// The refusal names what is wrong in the system's own words; the line under it says that the
// item's cancellation was not saved.
TEST_P(CancellationTest, ASupplyWithAnUnknownInventoryCodeShowsTheRefusalFirst)
{
    addFund();
    addLine(QStringLiteral("100"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR7"), "1", "100.00");
    addLine(QStringLiteral("105"), QStringLiteral("CS"), QStringLiteral("R"), QStringLiteral("V1B"),
            QStringLiteral("S9"), "1", "45.00", QStringLiteral("100"));
    // Comes before open() because the window takes the inventory code from the stock card when it
    // loads. Supply S9 is the one item here with a stock-card row, so the update needs no
    // condition.
    run("UPDATE inventory.tbInvStockCard SET InventoryCode = 'XY', StockInventoryCode = 'XY'");
    frmCancellation &w = open(QStringLiteral("100"));
    // Stops the test before the next line would use a row of -1.
    ASSERT_GT(rowOf(w, QStringLiteral("105")), 0);
    ASSERT_EQ(w.grdExams->TextMatrix(rowOf(w, QStringLiteral("105")), Col::colInventoryCode), "XY");
    mark(w, QStringLiteral("105"));
    proceed(w);
    ASSERT_EQ(messages().size(), 2) << messages().join('\n').toStdString();
    EXPECT_EQ(messages()[0], QStringLiteral("Inventory code 'XY' is invalid!\r\n\r\n") +
                                 saveFailureLine(QStringLiteral("cancellation of item S9")));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_EQ(messages()[1], "The following item(s) were not cancelled: S9.");
    // The refused supply keeps its NULL state, and its stock card below still holds the issue
    // alone, without a return row.
    EXPECT_EQ(state(QStringLiteral("105")), "-");
    EXPECT_EQ(stock(QStringLiteral("S9")), "1.00|45.00|");
}

// The window's list can be out of date by the time the user proceeds. The line is cancelled
// through a second connection after the load, and the window's own attempt must then fail without
// reversing the charge again.
TEST_P(CancellationTest, OneItemCancelledFromTwoWorkstationsIsReversedOnce)
{
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    frmCancellation &w = open(QStringLiteral("101"));
    // The other workstation cancels the exam while this window shows it.
    std::unique_ptr<db::Connection> other = openAnother();
    {
        // The commit is needed before proceed(): the window works on another connection and sees
        // the other workstation's change only once it is committed.
        db::Transaction t(*other);
        other->call(QStringLiteral("RADIOLOGY..spRadio_OutCancellation2"),
                    {"2", "101", "V1B", "XR1", "350.00", "C1X", "NURSE", "XR"});
        t.commit();
    }
    // The exam is the one item listed, so it goes through without a mark.
    proceed(w);
    ASSERT_EQ(messages().size(), 3) << messages().join('\n').toStdString();
    // The other workstation was first: the procedure's own words say so on the first line, the
    // item's line under it.
    EXPECT_EQ(messages()[0], QStringLiteral("This line has already been cancelled.\r\n\r\n") +
                                 saveFailureLine(QStringLiteral("cancellation of item XR1")));
    EXPECT_TRUE(MsgBoxScript::shown()[0].details.contains("This line has already been cancelled."))
        << MsgBoxScript::shown()[0].details.toStdString();
    EXPECT_EQ(messages()[1], "The following item(s) were not cancelled: XR1.");
    // After the failure the window loads the request again, and as its one line is cancelled by
    // now, the reload has nothing to show. That gives the third message.
    EXPECT_EQ(messages()[2], "There was a problem loading request detail(s). "
                             "(RADIOLOGY..spRadio_LoadRequest_Byitem '2', '101')");
    // Two rows, the charge and the one reversal by the other workstation. A second reversal would
    // leave "-350.00/3".
    EXPECT_EQ(postings(QStringLiteral("XR1")), "0.00/0 0.00/2");
    // The direct call ran a single procedure, and the window's attempt was rolled back, so neither
    // the revoked charge nor the return of supply S5 is on record.
    EXPECT_EQ(count("SELECT COUNT(*) FROM radiology.tbRadioRevokedCharges"), 0);
    EXPECT_EQ(stock(QStringLiteral("S5")), "");
    // Nothing is left to list.
    EXPECT_EQ(w.grdExams->Rows(), 1);
    // The procedures refuse a cancelled line by themselves too.
    for (const auto &[procedure, values] : std::vector<std::pair<QString, QStringList>>{
             {"RADIOLOGY..spRadio_CashCancellation", {"2", "101", "V1B", "XR1", "350.00", "C1X"}},
             {"RADIOLOGY..spRadio_InCancellation2",
              {"2", "101", "V1B", "XR1", "350.00", "C1X", "CLERK", "XR"}}})
        EXPECT_THROW(conn().call(procedure, values), db::DbError) << procedure.toStdString();
}

// Here the two cancellations overlap: the first is done but not committed when the second starts.
// The second has to wait for the first one's outcome and then refuse, instead of reading the old
// state and reversing again.
TEST_P(CancellationTest, TwoWorkstationsCancellingAtOnceReverseOnce)
{
    // The overlap needs two writing transactions open at the same time, so the test runs on
    // PostgreSQL alone.
    if (engine() != db::Engine::Postgres)
        GTEST_SKIP() << "SQLite lets one workstation write at a time";
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    const QStringList values{"2", "101", "V1B", "XR1", "350.00", "C1X", "CLERK", "XR"};
    std::unique_ptr<db::Connection> first = openAnother();
    // Left open on purpose: until held.commit() the first workstation keeps its lock on the
    // request line.
    db::Transaction held(*first);
    first->call(QStringLiteral("RADIOLOGY..spRadio_OutCancellation2"), values);
    // The second workstation's cancellation waits on the line the first holds.
    std::atomic<bool> finished = false;
    // Written by the thread and read here only after join(), which orders the two, so a plain
    // QString will do. finished is read while the thread is still running and therefore is atomic.
    QString outcome;
    std::thread second([&] {
        // The second workstation has its own connection, opened, used and closed inside its
        // thread. A shared one would put both calls in the same session, and nothing would wait.
        std::unique_ptr<db::Connection> c = db::Connection::open(settings());
        try {
            db::Transaction t(*c);
            c->call(QStringLiteral("RADIOLOGY..spRadio_OutCancellation2"), values);
            t.commit();
            outcome = QStringLiteral("cancelled");
        } catch (const db::DbError &e) {
            outcome = e.description();
        }
        // Closes the connection before the thread reports itself finished.
        c.reset();
        finished = true;
    });
    // Gives the second workstation time to reach the held line. It must still be waiting after
    // this pause, or the procedure did not wait for the first one's transaction.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(finished);
    held.commit();
    second.join();
    EXPECT_EQ(outcome, "This line has already been cancelled.");
    EXPECT_EQ(postings(QStringLiteral("XR1")), "0.00/0 0.00/2");
}

// Walks the load's checks through their combinations: the billing date, the late-charge flag, a
// release row for the account, and the user's right 29. Each case states whether the account
// counts as billed, whether Proceed is enabled, whether the window empties itself, and the exact
// messages.
TEST_P(CancellationTest, TheLoadRefusesBilledAccountsUnlessReleasedForRight29)
{
    const struct {
        // billed is a distance in days from today: "-3" is three days ago, "0" is today, and an
        // empty string stores NULL, for an account not billed. A late-charge flag of "1" makes a
        // billed account count as open.
        const char *name, *slip, *billed, *lateCharge;
        // The right matters once a release row exists. The first case has neither and may proceed,
        // while "not billed, released, no right 29" is refused although the account was not
        // billed.
        bool released, right29;
        // closes is read from the patient's name being empty. An account billed today closes the
        // window, but the same date on an OR slip just blocks Proceed.
        bool billedFlag, proceed, closes;
        QStringList messages;
    } cases[] = {
        {"not billed", "C1X", "", "", false, false, false, true, false, {}},
        {"billed earlier",
         "C1X",
         "-3",
         "0",
         false,
         false,
         true,
         false,
         false,
         {"Cannot cancel request if patient is already billed."}},
        {"billed, open to late charges", "C1X", "-3", "1", false, false, false, true, false, {}},
        {"billed, released, right 29",
         "C1X",
         "-3",
         "0",
         true,
         true,
         true,
         true,
         false,
         {"Cannot cancel request if patient is already billed."}},
        {"billed, released, no right 29",
         "C1X",
         "-3",
         "0",
         true,
         false,
         true,
         false,
         false,
         {"Cannot cancel request if patient is already billed.",
          "You do not have right to cancel request! Please notify IT Department."}},
        {"not billed, released, no right 29",
         "C1X",
         "",
         "",
         true,
         false,
         false,
         false,
         false,
         {"You do not have right to cancel request! Please notify IT Department."}},
        {"billed today",
         "C1X",
         "0",
         "0",
         false,
         false,
         true,
         false,
         true,
         {"Cannot cancel request if patient is already billed.",
          "Cannot cancel this request. The patient's account was already closed. Please "
          "contact Billing Department for further instructions."}},
        {"an OR slip billed today",
         "OR5",
         "0",
         "0",
         false,
         false,
         true,
         false,
         false,
         {"Cannot cancel request if patient is already billed."}},
    };
    // The day is taken from the database server and not from this machine's clock, so the "0"
    // cases are billed on the server's today.
    const QDate today = conn().dialect().serverToday(conn());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Release, rights and request rows are removed because the next case may need them absent.
        // The visit itself stays, and its billing columns are overwritten by the update below.
        for (const char *table : {"radiology.tbRISRequestLine", "billing.tbBillCancelRelease",
                                  "radiology.tbRadioUserRights", "radiology.tbRadioUserRightItems",
                                  "radiology.tbRISPatientQueueNo", "billing.tbPARSCompanyPayment",
                                  "billing.tbBillOPDailyOut"})
            run(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"),
                QStringLiteral("V1B"), QStringLiteral("XR1"), "1", "350.00", QString(),
                QString::fromLatin1(c.slip));
        const QString billed = QString::fromLatin1(c.billed);
        // The visit V1B is the fixture's one out-patient row, so the update has no condition. At
        // 10:00 the date also carries a time, which the day comparison has to cope with.
        run(QStringLiteral("UPDATE patient_data.tbOutPatient SET BillingDate = ?, Latecharges = ?"),
            {billed.isEmpty() ? QVariant()
                              : QVariant(QDateTime(today.addDays(billed.toInt()), QTime(10, 0))),
             QString::fromLatin1(c.lateCharge)});
        if (c.released)
            run("INSERT INTO billing.tbBillCancelRelease (IDNum) VALUES ('V1B')");
        grantRight29(c.right29);
        frmCancellation &w = open(QStringLiteral("101"));
        // open() runs Form_Load alone, so the activation step is called here. The checks below
        // read the window after both steps.
        w.Form_Activate();
        EXPECT_EQ(w.IsBilled(), c.billedFlag);
        EXPECT_EQ(w.cmdSave->isEnabled(), c.proceed);
        EXPECT_EQ(w.txtSname->text().isEmpty(), c.closes);
        EXPECT_EQ(messages(), c.messages);
        // For an OR slip the window holds 1900-01-01 as billing date and not the account's, which
        // explains why this case is not treated as an account closed today.
        if (QByteArray(c.slip) == "OR5") {
            EXPECT_EQ(w.BillingDate(), QDate(1900, 1, 1));
        }
        // The next case must start from a window without this one's billed flag and disabled
        // button.
        frmCancellation::dropInstance();
    }
}

TEST_P(CancellationTest, TheWindowShowsTheRequestAndItsItemsPerItemOrPerSlip)
{
    // The amount is given as 350.5 so that the grid's "350.50" proves the two decimals come from
    // the window's formatting.
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.5");
    addLine(QStringLiteral("102"), QStringLiteral("MD"), QStringLiteral("F"), QStringLiteral("V1B"),
            QStringLiteral("D1"), "1", "150.00", QStringLiteral("101"));
    // Saved before any exam: listed only per charge slip.
    addLine(QStringLiteral("103"), QStringLiteral("CS"), QStringLiteral("R"), QStringLiteral("V1B"),
            QStringLiteral("S9"), "2", "45.00");
    frmCancellation &w = open(QStringLiteral("101"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(w.Label6->text(), "Request Cancellation - Per Item");
    EXPECT_EQ(w.txtTown->text(), "MARIKINAMETRO MANILA");
    EXPECT_EQ(w.txtBirth->text(), "02/03/1980");
    EXPECT_EQ(w.txtTransDate->text(), "03/07/2026");
    EXPECT_TRUE(w.optSex[1]->value());
    EXPECT_TRUE(w.optCivil[2]->value());
    // The heading, exam 101 and its fee. Supply 103 is on the same slip but has no ExamRequestNum,
    // so the per-item list leaves it out.
    ASSERT_EQ(w.grdExams->Rows(), 3);
    EXPECT_EQ(w.grdExams->TextMatrix(1, Col::colAmount), "350.50");
    EXPECT_EQ(w.grdExams->TextMatrix(2, Col::colRevenueID), "MD");
    // The exam's default supply sits under its row.
    EXPECT_EQ(w.grdSupplies->TextMatrix(1, 2), "S5");
    EXPECT_EQ(w.grdSupplies->TextMatrix(1, 8), "1");
    // Select all inverts each row; a double click inverts one.
    mark(w, QStringLiteral("102"));
    // Request 102 in row 2 was marked by the double click before. Inverting all rows marks row 1
    // and clears row 2; taking the check off again inverts once more, so row 2 ends up marked and
    // row 1 not.
    w.chkAll->setValue(1);
    EXPECT_TRUE(w.isMarked(1));
    EXPECT_FALSE(w.isMarked(2));
    // This is the colour of a marked row.
    EXPECT_EQ(w.grdExams->CellBackColor(1, Col::colCode), QColor(255, 192, 128));
    w.chkAll->setValue(0);
    EXPECT_FALSE(w.isMarked(1));
    EXPECT_TRUE(w.isMarked(2));
    frmCancellation::dropInstance();

    // The same three requests in per-slip mode: now supply 103 is listed as well, in row 3, with
    // the location and inventory code of its stock card.
    session().SetupCancelRequestBy = true;
    frmCancellation &slip = open(QStringLiteral("101"));
    EXPECT_EQ(slip.grdExams->Rows(), 4);
    EXPECT_EQ(slip.grdExams->TextMatrix(3, Col::colLocationID), "31");
    EXPECT_EQ(slip.grdExams->TextMatrix(3, Col::colInventoryCode), "CS");
}

TEST_P(CancellationTest, ProceedRefusesBadInputAndALoneItemNeedsNoMark)
{
    addLine(QStringLiteral("101"), QStringLiteral("XR"), QStringLiteral("E"), QStringLiteral("V1B"),
            QStringLiteral("XR1"), "1", "350.00");
    frmCancellation &w = open(QStringLiteral("101"));
    // An empty reason and a single blank are both refused, while two blanks pass further down.
    for (const char *reason : {"", " "}) {
        MsgBoxScript::clear();
        proceed(w, QString::fromLatin1(reason));
        EXPECT_EQ(messages(), QStringList{QStringLiteral(
                                  "Please Input a valid reason/remark before cancellation")});
    }
    EXPECT_EQ(state(QStringLiteral("101")), "X");
    // A billed account released for a user with right 29 asks first; No cancels nothing.
    run("UPDATE patient_data.tbOutPatient SET BillingDate = '2026-01-02 10:00:00', "
        "Latecharges = '0'");
    run("INSERT INTO billing.tbBillCancelRelease (IDNum) VALUES ('V1B')");
    grantRight29(true);
    // The billing date, the release and the right were written after the first load, so a new
    // window has to read them.
    frmCancellation::dropInstance();
    frmCancellation &billed = open(QStringLiteral("101"));
    EXPECT_TRUE(billed.cmdSave->isEnabled());
    MsgBoxScript::clear();
    // The answer must be set after the clear and before proceed(), which asks the question.
    MsgBoxScript::setNextAnswer(vbNo);
    proceed(billed, QStringLiteral("  "));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral(
                  "Are you sure you want to cancel charges? Patient is already billed?")});
    // After No the exam still has its starting state, so the question comes before anything is
    // written.
    EXPECT_EQ(state(QStringLiteral("101")), "X");
    // Yes, and the one item is cancelled unmarked; two blanks are a reason.
    MsgBoxScript::clear();
    MsgBoxScript::setNextAnswer(vbYes);
    proceed(billed, QStringLiteral("  "));
    EXPECT_EQ(state(QStringLiteral("101")), "C");
    // With its last item cancelled the window empties itself; when an item is left over, as in
    // AFailedItemLeavesNothingAndTheOthersStandCancelled, the patient stays on it.
    EXPECT_TRUE(billed.txtSname->text().isEmpty());
    frmCancellation::dropInstance();

    frmCancellation &missing = open(QStringLiteral("999"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Request '999' not found.")});
    EXPECT_FALSE(missing.cmdSave->isEnabled());
}

// Runs on the demo hospital's rows through the same session setup and helpers. The 260001 test in
// addLine() and the H1 values belong to the plain fixture, so tests here use the demo's request
// numbers instead.
class DemoCancellationTest : public CancellationTest {
protected:
    bool demo() const override { return true; }
};

TEST_P(DemoCancellationTest, TheDemoSlipsCancelItemByItemAndRefuseTheClosedAccount)
{
    frmCancellation &w = open(QStringLiteral("507701"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    // The heading, the exam, the doctor's fee and the supply.
    ASSERT_EQ(w.grdExams->Rows(), 4);
    EXPECT_EQ(w.grdExams->TextMatrix(2, Col::colRevenueID), "MD");
    EXPECT_EQ(w.grdExams->TextMatrix(3, Col::colInventoryCode), "CS");
    EXPECT_EQ(w.grdSupplies->TextMatrix(1, 2), "200204");
    // Marks the exam and the supply but leaves the fee between them, so the states read together
    // below must be "C-C": cancelled, still NULL, cancelled.
    mark(w, QStringLiteral("507701"));
    mark(w, QStringLiteral("507703"));
    proceed(w);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Record Successfully Cancelled.")});
    EXPECT_EQ(state(QStringLiteral("507701")) + state(QStringLiteral("507702")) +
                  state(QStringLiteral("507703")),
              "C-C");
    EXPECT_EQ(money(text("SELECT FundBalance FROM billing.tbPDAFAllocation WHERE HospNum = "
                         "'100051'")),
              "1000.00");
    frmCancellation::dropInstance();

    frmCancellation &released = open(QStringLiteral("507801"));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Cannot cancel request if patient is already billed.")});
    // The account is billed, yet Proceed is enabled. That is the combination the plain fixture
    // calls "billed, released, right 29".
    EXPECT_TRUE(released.cmdSave->isEnabled());
    frmCancellation::dropInstance();

    frmCancellation &today = open(QStringLiteral("507802"));
    // The activation step is needed for this one, as in the plain fixture's case of an account
    // billed today, where the window empties itself.
    today.Form_Activate();
    EXPECT_TRUE(today.txtSname->text().isEmpty());
    EXPECT_FALSE(today.cmdSave->isEnabled());
}

// Parameterized tests run only for a suite that is instantiated, and the instantiation of a base
// fixture does not cover a derived one. Each of the two therefore needs its own line.
RIS_DB_TEST_SUITE(CancellationTest);
RIS_DB_TEST_SUITE(DemoCancellationTest);

// Checks the static rules without a window or database, so it is a plain TEST. The rows pin the
// order of the rules as well as their results, because several of them satisfy more than one.
TEST(CancellationKinds, TheFirstRuleThatHoldsDecides)
{
    const struct {
        // revenue is compared with the window's section XR. An OR slip outranks the patient type,
        // so " OR12" for an in-patient is a cash line, blank in front included. Revenue MD
        // outranks the slip, so MD on OR12 is a doctor's charge. For other sections the inventory
        // code decides: CS and PH are supplies, C2-SUP is invalid, and a blank location gives
        // nothing to do.
        const char *revenue, *slip, *patientType, *location, *inventory;
        Kind kind;
    } cases[] = {
        {"XR", "OR12", "O", "", "", Kind::CashLine},
        {"XR", " OR12", "I", "", "", Kind::CashLine},
        {"XR", "C1X", "O", "", "", Kind::OutPatientCharge},
        {"XR", "C1X", "I", "31", "CS", Kind::InPatientCharge},
        {"MD", "OR12", "O", "", "", Kind::DoctorCharge},
        {"CS", "C1X", "O", "31", "CS", Kind::OtherSupply},
        {"PH", "C1X", "I", "20", "PH", Kind::OtherSupply},
        {"C2", "C1X", "O", "33", "C2-SUP", Kind::InvalidInventory},
        {"LB", "C1X", "O", " ", "CS", Kind::Nothing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmCancellation::itemKindOf(
                      QString::fromLatin1(c.revenue), QStringLiteral("XR"),
                      QString::fromLatin1(c.slip), QString::fromLatin1(c.patientType),
                      QString::fromLatin1(c.location), QString::fromLatin1(c.inventory)),
                  c.kind)
            << c.revenue << " " << c.slip;
    using S = frmCancellation::Step;
    // The steps are compared as ordered lists. A cash line is a single step, while a fee is
    // reversed first, then its line is cancelled, then the fund is paid back. The failed-item test
    // relies on this order when it makes the second step find no line.
    EXPECT_EQ(frmCancellation::stepsOf(Kind::CashLine), std::vector<S>{S::CashCancellation});
    EXPECT_EQ(frmCancellation::stepsOf(Kind::DoctorCharge),
              (std::vector<S>{S::DoctorCharge, S::CancelRequestOnly, S::FundReversal}));
}

} // namespace
} // namespace ris
