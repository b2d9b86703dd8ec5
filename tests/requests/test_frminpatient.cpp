/*
 * Exercises the in-patient request window by seeding database rows, typing or handing over a
 * request, and reading back the grid, the boxes, the recorded messages and the stored charges. The
 * base fixture seeds sections, rooms, admissions and exams and fills the session; the derived
 * fixture adds mark-ups and a fixed server clock. The window is one shared instance, so a test
 * closes it with done() before opening it again, and teardown drops it before the session's search
 * components. MsgBoxScript answers and records the message boxes, and its record keeps growing
 * until it is started or cleared again. One test calls a database function directly, without the
 * window.
 */
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/sections.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/inpatiententry.h"
#include "database/money.h"
#include "platform/components/components.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/inpatient/inpatienthandover.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/sourcedir.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>
#include <vector>

namespace ris {
namespace {

using Col = frmInPatient::Column;

// Base fixture: one patient with four admissions, each in a room of a different class, and two
// exams, X1 with a fixed rate and X2 without. Tests reuse these codes and amounts, so changing a
// rate or a room here changes expected prices in many places below.
class InpatientWindowTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A fatal assertion inside a helper only leaves that helper. The wrapper makes arrange()
        // stop as well, so nothing is seeded after a failed log-in.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 3,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        // Regular hours the opening's clock check can read.
        const QMap<QString, QString> hours{{"BeyondRegHrsFrom", "2000-01-01 07:00:00"},
                                           {"BeyondRegHrsTo", "2000-01-01 17:00:00"}};
        // Both sections need readable hours. An unreadable one makes the opening show a message
        // and disable the grid, which would break the tests that count messages or expect none.
        test::addSetupRow(conn(), QStringLiteral("XR"), hours);
        test::addSetupRow(conn(), QStringLiteral("US"), hours);
        test::addPatient(conn(), "H1", "SANTOS", "ANA");
        // The rooms cover the ways a class leads to a price: 'c' in lower case still uses RateC,
        // 'H' finds no amount, NULL cannot be classified, and R-ICU has class 'B' but station ICU,
        // so only the station can explain its different rate.
        run("INSERT INTO build_file.tbCoRoom (RoomID, RoomClassID, stationID) VALUES "
            "('R-C', 'c', 'W1'), ('R-H', 'H', 'W1'), ('R-ICU', 'B', 'ICU'), ('R-X', NULL, 'W1')");
        // A1 is the only admission with an attending doctor. Tests that hand over a request
        // without a doctor rely on D1 coming from here.
        test::admit(conn(), "A1", "H1", {{"RoomID", "R-C"}, {"AttendingDR1", "D1"}});
        test::admit(conn(), "A2", "H1", {{"RoomID", "R-H"}});
        test::admit(conn(), "A3", "H1", {{"RoomID", "R-ICU"}});
        test::admit(conn(), "A4", "H1", {{"RoomID", "R-X"}});
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO", {{"MiddleName", "SANTOS"}});
        // No rate is repeated within or across the two exams, so the price on a line shows which
        // exam and which rate column was read: 400 can only be RateC of X1, 1600 only RateG of X2.
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"},
                       {"FixRate", "Y"},
                       {"RateA", 350},
                       {"RateC", 400},
                       {"RateG", 500}});
        test::addExam(conn(), "XR", "X2", "SKULL APL",
                      {{"Classification", "B"},
                       {"FixRate", "N"},
                       {"RateA", 600},
                       {"RateC", 1200},
                       {"RateG", 1600}});
        run("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
            "DepartmentCode, RecordStatus, risactive) VALUES ('XR', 'X-RAY', NULL, 'XR', 'A', "
            "'1'), ('US', 'ULTRASOUND', NULL, 'US', 'A', '1'), ('RD', 'RADIOLOGIST FEE', NULL, "
            "NULL, 'A', '1')");
        recordClerkLogIn();
        // The session is filled last because the sections it loads are among the rows inserted
        // above.
        Session &s = session();
        LoadRevenueSections(false);
        CopySectionEntry(1);
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CurrentRevenueID = QStringLiteral("XR");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.CodeSearch->SearchMode = true;
    }
    void TearDown() override
    {
        // The windows go first, while the search components held by the session still exist; the
        // components are released after them, and the base teardown runs last.
        dropAllSharedInstances();
        session().CodeSearch.reset();
        session().PatientSearch.reset();
        // An empty function replaces the listing callback. The surname test registers one that
        // captures its own local variables by reference, and it must not stay registered for a
        // later test once those are gone.
        components::RadiologySearchComponent::registerListings({});
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Opens the window as a plain entry. Admission and room are filled in before show(), so the
    // opening already finds them. The wait is needed because simulated keys go to an active
    // window, and it uses EXPECT because ASSERT cannot be used in a function that returns a value.
    // The reference is to the shared instance, so close it with done() before calling this again.
    frmInPatient &openFor(const char *admission, const char *room)
    {
        frmInPatient &w = frmInPatient::instance();
        w.txtAdmNo()->setText(QString::fromLatin1(admission));
        w.txtRoomNo()->setText(QString::fromLatin1(room));
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // Types an exam code on a line. The department is written straight into the grid, so the
    // checks of the Department cell do not run; the code is confirmed with Return, so its own
    // checks do. Row 0 holds the headings, and the grid grows only when needed: row 2 in a grid of
    // two rows makes it three.
    void enterCode(frmInPatient &w, int row, const char *code, const char *department = "XR")
    {
        FlexGrid *g = w.grdTable();
        if (g->Rows() <= row)
            g->setRows(row + 1);
        g->setTextMatrix(row, Col::colDepartment, QString::fromLatin1(department));
        g->moveTo(row, Col::colCode);
        w.txtEntry()->setText(QString::fromLatin1(code));
        QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    }
    // Reads the cells in the order the columns are given, not in grid order, so the expected list
    // must follow the same order.
    QStringList line(FlexGrid *g, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << g->TextMatrix(row, c);
        return out;
    }
    // A ward request for admission A1 as the nurse list hands it over. It carries codes rather
    // than texts, and the window is expected to show civil status "9" as "Single". No request
    // number or doctor is set here, so a test that finds them in the window knows they came from
    // the load.
    InpatientNurseRequest nurseRequest(const char *item)
    {
        InpatientNurseRequest r;
        r.idNum = QStringLiteral("A1");
        r.itemID = QString::fromLatin1(item);
        r.roomID = QStringLiteral("R-C");
        r.requestingNurse = QStringLiteral("N01");
        r.hospNum = QStringLiteral("H1");
        r.lastName = QStringLiteral("SANTOS");
        r.firstName = QStringLiteral("ANA");
        r.civilStatus = QStringLiteral("9");
        r.sex = QStringLiteral("F");
        return r;
    }
};

// X2 costs 1200 in class C and 1600 in the ICU room. The other two rooms give no usable price, so
// the exam is refused with a message instead of being entered at zero.
TEST_P(InpatientWindowTest, ExamsArePricedByTheAdmissionsRoomClass)
{
    // With this option on, the station ICU decides the rate of A3: its room is class B, yet the
    // expected 1600 is RateG.
    session().RisIcuRoomClass = true;
    struct Case {
        const char *admission, *room;
        const char *price; // "" when refused
        const char *message;
    };
    const Case cases[] = {
        {"A1", "R-C", "1200.00", ""},
        {"A3", "R-ICU", "1600.00", ""},
        {"A2", "R-H", "",
         "Cannot process Zero Amount.SKULL APL. Please Contact IT department for "
         "details."},
        {"A4", "R-X", "",
         "Unidentified Room Classification. Room:R-X\r\nPlease Contact IT "
         "Department."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.admission);
        MsgBoxScript::start();
        MsgBoxScript::clear();
        frmInPatient &w = openFor(c.admission, c.room);
        // The code is typed in lower case on purpose; the line must hold "X2".
        enterCode(w, 1, "x2");
        FlexGrid *g = w.grdTable();
        // This looks at the first character, not the pointer: "" begins with the terminator, so
        // refused cases take the else branch.
        if (*c.price) {
            EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
            // With quantity 1 and no mark-up, price, regular price and amount are all the same
            // figure. The last two columns both follow the exam's FixRate, "N" giving "N" and
            // "False".
            EXPECT_EQ(line(g, 1, {2, 3, 4, 10, 5, 6, 7, 9, 19}),
                      QStringList(
                          {"X2", "SKULL APL", c.price, c.price, "1", c.price, "B", "N", "False"}));
            EXPECT_EQ(w.txtTotal()->text(), c.price);
        } else {
            // This must be fatal, because last() may not be called on an empty list.
            ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
            EXPECT_EQ(MsgBoxScript::shown().last().text, c.message);
            // A refused exam leaves nothing of itself on its line.
            EXPECT_EQ(line(g, 1, {3, 4}), QStringList({"", ""}));
        }
        // Closing inside the loop makes the next case start from a fresh opening of the shared
        // window.
        w.done(QDialog::Rejected);
    }
}

TEST_P(InpatientWindowTest, APlainEntryIsPricedByItsOwnSectionAndADuplicateIsRefused)
{
    // A ward request of another section picked earlier in the session does not steer a plain
    // entry to the other-revenue search: the exam keeps its own classification.
    session().NurseRequestRevenueID = QStringLiteral("US");
    MsgBoxScript::start();
    frmInPatient &w = openFor("A1", "R-C");
    FlexGrid *g = w.grdTable();
    enterCode(w, 1, "X2");
    EXPECT_EQ(g->TextMatrix(1, Col::colClassification), "B");
    // The same code on a line of another department is still the same exam.
    g->setTextMatrix(1, Col::colDepartment, QStringLiteral("US"));
    enterCode(w, 2, "X2");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Exam already selected.");
    EXPECT_EQ(line(g, 2, {2, 3}), QStringList({"", ""}));
    // A fix-rate exam: editable, both Price and Quantity locked.
    enterCode(w, 3, "X1");
    EXPECT_EQ(line(g, 3, {2, 4, 9, 19}), QStringList({"X1", "400.00", "Y", "True"}));
    EXPECT_TRUE(w.ColumnLocked(Col::colPrice));
    // The sum is 1200 for X2 plus 400 for X1. The refused line between them adds nothing and does
    // not end the sum.
    EXPECT_EQ(w.txtTotal()->text(), "1600.00");
    w.done(QDialog::Rejected);
}

// Checks the rules of each column first, then how the cursor moves past the last cell, and last
// what typing and focus do to a cell. The parts share one opening, so each starts from the rows
// and texts the one before it left.
TEST_P(InpatientWindowTest, TheGridsColumnTablesMovesKeysAndFocusRules)
{
    session().SetupItemReader = true;
    frmInPatient &w = openFor("A1", "R-C");
    FlexGrid *g = w.grdTable();
    // Open columns are those the user can type in: department, code, quantity, reader and reader
    // fee. The look-up columns are a subset, because quantity and fee are plain amounts with no
    // list behind them.
    std::set<int> open{1, 2, 5, 34, 36}, lookUp{1, 2, 34};
    for (int col = 1; col < Col::ColumnCount; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(w.ColumnLocked(col), !open.count(col));
        EXPECT_EQ(w.ColumnLookUp(col), lookUp.count(col) == 1);
        // Filter 1 covers department and code and turns letters into capitals; filter 3 covers
        // price and quantity and drops letters and the minus sign; 0 leaves the keys alone. The
        // typing checks further down show the first on the department and the second on the
        // quantity.
        EXPECT_EQ(w.ColumnKeyFilter(col), col <= 2 ? 1 : (col == 4 || col == 5 ? 3 : 0));
    }
    EXPECT_EQ(g->TextMatrix(0, Col::colReader), "Reader");
    EXPECT_EQ(g->TextMatrix(0, Col::colPF), "");

    // Past the last open cell of the last row exactly one row is added; of an earlier row none.
    ASSERT_EQ(g->Rows(), 2);
    g->setTextMatrix(1, Col::colDepartment, QStringLiteral("XR"));
    g->moveTo(1, Col::colReaderFee);
    // The reader fee is the last open column, so moving on from it on row 1, the last row, has to
    // create row 2 and go to its department. The second call starts from row 1 again, but a row
    // now follows, so the count stays at 3.
    w.MoveToNextExamCell();
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), Col::colDepartment);
    g->moveTo(1, Col::colReaderFee);
    w.MoveToNextExamCell();
    EXPECT_EQ(g->Rows(), 3);

    // Letters are upper-cased in the Department; letters and "-" dropped in the Quantity.
    g->moveTo(2, Col::colDepartment);
    // The handler is called directly so that the entry box is set up for the new cell, and the box
    // is then cleared so that the typed keys are its whole text.
    w.grdTable_EnterCell();
    w.txtEntry()->clear();
    QTest::keyClicks(w.txtEntry(), QStringLiteral("us"));
    EXPECT_EQ(g->TextMatrix(2, Col::colDepartment), "US");
    g->moveTo(1, Col::colQuantity);
    w.grdTable_EnterCell();
    w.txtEntry()->clear();
    QTest::keyClicks(w.txtEntry(), QStringLiteral("1a-2"));
    // Of "1a-2" only the digits are kept, so the quantity is 12. That 12 is also what the focus
    // check below starts from.
    EXPECT_EQ(g->TextMatrix(1, Col::colQuantity), "12");
    // Every focus resets the quantity to 1, except in an MRI section.
    w.txtEntry_GotFocus();
    EXPECT_EQ(g->TextMatrix(1, Col::colQuantity), "1");
    session().SectionForm = QStringLiteral("MRI");
    // Setting the entry text also writes the cell, so the grid already holds 4 when the focus
    // arrives. In the MRI section the focus leaves it there instead of putting 1 back.
    w.txtEntry()->setText(QStringLiteral("4"));
    w.txtEntry_GotFocus();
    EXPECT_EQ(g->TextMatrix(1, Col::colQuantity), "4");
    w.done(QDialog::Rejected);
}

// Tests the database function alone, without a window. The seeded flags alternate 0 and 1 across
// the seven columns, so a modality type read from the neighbouring column gives the wrong answer.
// Only a stored 0 yields "0": a NULL, an admission without a row, an unknown admission, an empty
// type and type 8 all yield "1".
TEST_P(InpatientWindowTest, TheCashBasisFlagOfTheSectionsModality)
{
    run("INSERT INTO patient_data.tbPatient2 (IDNum, OkeyCT, OkeyXRay, OkeyUltra, OkeyMRI, OkeyMM, "
        "OkeyOB, OkeyNU) VALUES ('A1', 0, 1, 0, 1, 0, 1, 0), ('A2', NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL)");
    struct Case {
        const char *admission, *gtype, *flag;
    };
    const Case cases[] = {
        {"A1", "1", "0"}, {"A1", "2", "1"}, {"A1", "3", "0"}, {"A1", "4", "1"},
        {"A1", "5", "0"}, {"A1", "6", "1"}, {"A1", "7", "0"}, {"A1", "8", "1"},
        {"A1", "", "1"},  {"A2", "1", "1"}, {"A3", "1", "1"}, {"NOSUCH", "1", "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::cashBasisFlag(conn(), QString::fromLatin1(c.admission),
                                    QString::fromLatin1(c.gtype)),
                  c.flag)
            << c.admission << "/" << c.gtype;
}

TEST_P(InpatientWindowTest, TheDepartmentCellsChecks)
{
    // Only the X-ray flag is 0, so the cash basis message can come from the XR section and not
    // from US.
    run("INSERT INTO patient_data.tbPatient2 (IDNum, OkeyXRay, OkeyUltra) VALUES ('A1', 0, 1)");
    session().RisExamRevenueCheck = true;
    MsgBoxScript::start();
    frmInPatient &w = openFor("A1", "R-C");
    FlexGrid *g = w.grdTable();
    g->setRows(3);
    // Another section on a later row is refused silently; on the first row it goes on to the
    // revenue codes, which do not list it for this section.
    g->moveTo(2, Col::colDepartment);
    // Unlike enterCode, this test types the department itself and confirms it with Return, because
    // the checks under test belong to that cell.
    w.grdTable_EnterCell();
    w.txtEntry()->setText(QStringLiteral("US"));
    QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), Col::colDepartment);
    g->moveTo(1, Col::colDepartment);
    w.grdTable_EnterCell();
    w.txtEntry()->setText(QStringLiteral("US"));
    QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    // The messages are not cleared between the steps, so the counts run 0, 1, 2 and each step is
    // seen to add at most one.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Item does not exists.");
    // An unlisted department refuses only the cell, and saving stays possible. The cash basis
    // refusal below is the stronger one: it disables both Save and Print.
    EXPECT_TRUE(w.cmdSave()->isEnabled());
    // Back in the X-ray section the admission is under cash basis.
    g->moveTo(1, Col::colDepartment);
    w.grdTable_EnterCell();
    w.txtEntry()->setText(QStringLiteral("XR"));
    QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[1].text,
              "Patient has been placed under cash basis. Please contact the credit and "
              "collections officer.\r\n Unable to continue.");
    EXPECT_FALSE(w.cmdSave()->isEnabled());
    EXPECT_FALSE(w.cmdPrint()->isEnabled());
    w.done(QDialog::Rejected);
}

// Follows a ward request through its whole life: loaded by the hand-over, cleared by closing,
// absent from a plain opening, and finally revoked by a double-click. Both exams are in request
// NR1, so the number of lines shows whether one item or the whole request was loaded.
TEST_P(InpatientWindowTest, TheNurseListsHandOverLoadsTheRequestAndUnloadClearsIt)
{
    run("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, "
        "Stat, Reason, RecordStatus, isPortable) VALUES ('A1', 'NR1', 'X1', 'XR', '', "
        "'R/O O''NEIL SIGN', NULL, '1'), ('A1', 'NR1', 'X2', 'XR', '', '', NULL, '1')");
    for (const bool allCodes : {false, true}) {
        SCOPED_TRACE(allCodes);
        session().RisNurseRequestAllCodes = allCodes;
        MsgBoxScript::start();
        frmInPatient &w = frmInPatient::instance();
        EXPECT_TRUE(handOverNurseRequest(w, nurseRequest("X1")));
        FlexGrid *g = w.grdTable();
        // The heading row counts too: 2 rows mean that only the item handed over was loaded, 3
        // that both exams of NR1 were.
        EXPECT_EQ(g->Rows(), allCodes ? 3 : 2);
        EXPECT_EQ(line(g, 1, {1, 2, 4, 29}), QStringList({"XR", "X1", "400.00", "NR1"}));
        EXPECT_EQ(w.LoadedRequestNum(), "NR1");
        // The request names no doctor, so D1 is the attending doctor of admission A1.
        EXPECT_EQ(w.txtDoctorID()->text(), "D1");
        EXPECT_EQ(w.chkPortable()->value(), vbChecked);
        // The doubled quote in the insert is SQL escaping, so a single apostrophe is stored. The
        // window shows it as a backquote.
        EXPECT_EQ(w.txtReason()->text(), "R/O O`NEIL SIGN");
        EXPECT_EQ(w.txtCivil()->text(), "Single");
        EXPECT_EQ(w.RoomClassID(), "c");
        EXPECT_FALSE(w.txtAdmNo()->isEnabled());
        EXPECT_TRUE(w.cmdSave()->isEnabled());
        w.done(QDialog::Rejected);
        // Closing has to clear the request flag, the item, the loaded number and the admission ID
        // kept in the session. Because the window is shared, whatever was left would turn the next
        // plain opening into this request.
        EXPECT_FALSE(w.isLoaded());
        EXPECT_FALSE(w.NursingRequest());
        EXPECT_EQ(session().InPatientIdNum, "");
        EXPECT_EQ(w.ItemID(), "");
        EXPECT_EQ(w.LoadedRequestNum(), "");
    }
    // A plain opening afterwards starts with nothing of the request.
    MsgBoxScript::start();
    frmInPatient &plain = frmInPatient::instance();
    EXPECT_EQ(plain.grdTable()->TextMatrix(1, Col::colCode), "");
    EXPECT_EQ(plain.LoadedRequestNum(), "");
    // A double-click outside a nurse entry does nothing.
    plain.grdTable_DblClick();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    plain.done(QDialog::Rejected);

    // In a nurse entry No keeps the request, Yes revokes it and closes the window.
    frmInPatient &w = frmInPatient::instance();
    handOverNurseRequest(w, nurseRequest("X1"));
    // The answer is set before the double-click because the question is asked and answered inside
    // that call.
    MsgBoxScript::setNextAnswer(vbNo);
    w.grdTable_DblClick();
    EXPECT_TRUE(w.isLoaded());
    MsgBoxScript::setNextAnswer(vbYes);
    w.grdTable_DblClick();
    EXPECT_FALSE(w.isLoaded());
    // The row stays in the table: revoking changes its status from NULL to "R" instead of deleting
    // it.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT RecordStatus FROM station.tbNurseCommunicationFile "
                                        "WHERE ItemID = 'X1'"))
                  .text(QStringLiteral("RecordStatus")),
              "R");
}

// Hands over an appointment whose values partly disagree with the stored row, to show which source
// wins for each box.
TEST_P(InpatientWindowTest, TheScheduleListsHandOverLoadsTheAppointment)
{
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, HospNum, IDNum, ItemID, DoctorID, "
        "Status) VALUES ('XR', 'H1', 'A1', 'X2', 'D1', '')");
    MsgBoxScript::start();
    frmInPatient &w = frmInPatient::instance();
    InpatientSchedule r;
    r.idNum = QStringLiteral("A1");
    r.itemID = QStringLiteral("X2");
    r.hospNum = QStringLiteral("H1");
    r.lastName = QStringLiteral("SANTOS");
    r.civilStatus = QStringLiteral("Married");
    r.gender = QStringLiteral("Female");
    // D9 differs from the D1 in the appointment row and from A1's attending doctor, so the doctor
    // box shows whose value was kept.
    r.doctorID = QStringLiteral("D9");
    // The capital "C" is a marker. After the hand-over the class reads "c", as the room has it,
    // which proves that the value set here was replaced.
    w.setRoomClassID(QStringLiteral("C"));
    handOverSchedule(w, r);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_TRUE(w.SchedRequest());
    EXPECT_EQ(line(w.grdTable(), 1, {1, 2, 3}), QStringList({"XR", "X2", "SKULL APL"}));
    // The test sets no number for the appointment, so it can only check that the load supplied
    // one.
    EXPECT_FALSE(w.LoadedRequestNum().isEmpty());
    // The list's own values stand over the load's: the doctor, the texts as the schedule keeps
    // them; the room class is the admission's own, which the pricing reads.
    EXPECT_EQ(w.txtDoctorID()->text(), "D9");
    EXPECT_EQ(w.txtCivil()->text(), "Married");
    EXPECT_EQ(w.RoomClassID(), "c");
    EXPECT_EQ(w.chkPortable()->value(), vbUnchecked);
    EXPECT_FALSE(w.txtSname()->isEnabled());
    w.done(QDialog::Rejected);
    EXPECT_FALSE(w.SchedRequest());
}

// Types two exams by hand, then brings the same two in through each hand-over and expects
// identical lines and totals. It also saves each time, so the screen, the hand-overs and the
// posted charges are all held to one set of figures.
TEST_P(InpatientWindowTest, EveryHandOverPricesItsLinesAsATypedLine)
{
    // The loads bring each exam in at its out-patient rate; the room's class is C. X3 has no
    // out-patient rate at all.
    test::addExam(conn(), "XR", "X3", "PELVIS AP",
                  {{"Classification", "A"}, {"FixRate", "N"}, {"RateC", 700}});
    run("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, ItemID, RevenueID, "
        "RecordStatus) VALUES ('A1', 'NR1', 'X1', 'XR', NULL), ('A1', 'NR1', 'X3', 'XR', NULL)");
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, HospNum, IDNum, ItemID, DoctorID, "
        "Status) VALUES ('XR', 'H1', 'A1', 'X1', 'D1', ''), ('XR', 'H1', 'A1', 'X3', 'D1', '')");
    // Without this option the ward request would bring in only the item handed over, X1, and could
    // not match the two typed lines.
    session().RisNurseRequestAllCodes = true;
    const std::initializer_list<int> priced{Col::colCode,     Col::colPrice,  Col::colRegular,
                                            Col::colQuantity, Col::colAmount, Col::colCanEdit,
                                            Col::colFixRate};
    MsgBoxScript::start();
    // The same two exams typed into a plain entry.
    QStringList typed;
    {
        frmInPatient &w = openFor("A1", "R-C");
        enterCode(w, 1, "X1");
        enterCode(w, 2, "X3");
        // Three strings are kept, one for each line and one for the total, so a later comparison
        // checks everything at once.
        typed << line(w.grdTable(), 1, priced).join('|') << line(w.grdTable(), 2, priced).join('|')
              << w.txtTotal()->text();
        w.done(QDialog::Rejected);
    }
    // The typed lines are checked against fixed figures first, and fatally. Otherwise a mistake
    // shared by typing and hand-over would pass as agreement. The total is 400 + 700 = 1100.
    ASSERT_EQ(typed, QStringList({"X1|400.00|400.00|1|400.00|Y|True",
                                  "X3|700.00|700.00|1|700.00|N|False", "1100.00"}));
    struct Case {
        const char *path;
        std::function<bool(frmInPatient &)> handOver;
    };
    const Case cases[] = {
        {"ward request",
         [this](frmInPatient &w) { return handOverNurseRequest(w, nurseRequest("X1")); }},
        {"appointment",
         [](frmInPatient &w) {
             InpatientSchedule r;
             r.idNum = QStringLiteral("A1");
             r.hospNum = QStringLiteral("H1");
             r.lastName = QStringLiteral("SANTOS");
             r.doctorID = QStringLiteral("D1");
             return handOverSchedule(w, r);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Removes the charges posted by the previous path, so the query after the save sees only
        // this one's.
        run("DELETE FROM billing.tbBillDailyBill");
        MsgBoxScript::clear();
        frmInPatient &w = frmInPatient::instance();
        EXPECT_TRUE(c.handOver(w));
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        FlexGrid *g = w.grdTable();
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(QStringList({line(g, 1, priced).join('|'), line(g, 2, priced).join('|'),
                               w.txtTotal()->text()}),
                  typed);
        EXPECT_TRUE(w.cmdSave()->isEnabled());
        // What is charged is what the screen shows.
        w.cmdSave_Click();
        EXPECT_FALSE(w.isLoaded());
        QStringList charged;
        // Amounts are parsed and written again with two decimals, so the comparison does not
        // depend on how the database prints them: 400 and 400.0000 both become 400.00. An
        // unreadable amount turns into 0.00 and fails the check.
        for (db::RecordSet rs = conn().query(QStringLiteral(
                 "SELECT ItemID, Amount FROM billing.tbBillDailyBill ORDER BY ItemID"));
             !rs.eof(); rs.moveNext())
            charged << rs.field(0).text() + '|' +
                           db::Money::parse(rs.field(1).text()).value_or(db::Money()).toText(2);
        EXPECT_EQ(charged, QStringList({"X1|400.00", "X3|700.00"}));
        // The save has already closed the window; dropping the shared instances gives the next
        // path a new one.
        dropAllSharedInstances();
    }
    session().RisNurseRequestAllCodes = false;
}

// No appointment is stored for A1, so the load comes back empty. The user is told once, with the
// call and its arguments in the text, and is left with a window holding the headings and one blank
// line.
TEST_P(InpatientWindowTest, ALoadThatFindsNothingSaysSoAndTheWindowStillOpens)
{
    MsgBoxScript::start();
    frmInPatient &w = frmInPatient::instance();
    w.setSchedRequest(true);
    w.setIdNum(QStringLiteral("A1"));
    EXPECT_TRUE(w.isLoaded() || w.txtHospNo());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "There was a problem retrieving request data. "
              "(RADIOLOGY..spRadio_SchedRequestByIdNum_AllSecs 'A1', '0', 'XR'). Please contact "
              "IT Department.");
    EXPECT_EQ(w.grdTable()->Rows(), 2);
    w.done(QDialog::Rejected);
}

TEST_P(InpatientWindowTest, TheSurnameSearchFillsThePatientAndRefusesAnAccountClosedToday)
{
    // The search component is real, but the callback registered on it stands in for the list, so
    // no dialog has to be answered.
    session().PatientSearch = components::createComponent<components::RadiologySearchComponent>();
    session().PatientSearch->setInitConnection(&conn());
    QString billingDate;
    components::RadiologySearchComponent::registerListings(
        [&](components::RadiologySearchComponent &c, const QString &text, int kind, bool) {
            // The text arrives in capitals although "san" is typed below. The callback then fills
            // in the patient and returns true, as if the user had chosen a row.
            EXPECT_EQ(kind, 205);
            EXPECT_EQ(text, "SAN");
            db::AdmittedPatient p;
            p.Idnumber = QStringLiteral("A1");
            p.HospitalNumber = QStringLiteral("H1");
            p.LastName = QStringLiteral("SANTOS");
            p.FirstName = QStringLiteral("ANA");
            p.RoomID = QStringLiteral("R-C");
            p.Town = QStringLiteral("BAGUIO");
            p.Province = QStringLiteral("BENGUET");
            p.CivilStatus = QStringLiteral("2");
            p.Sex = QStringLiteral("M");
            p.AccountNum = QStringLiteral("AC1");
            p.company = QStringLiteral("ACME");
            p.BillingDate = billingDate;
            c.Inpatient = p;
            return true;
        });
    for (const bool closedToday : {false, true}) {
        SCOPED_TRACE(closedToday);
        // The callback holds billingDate by reference, so changing it here changes what the next
        // search returns. A date equal to the server's today refuses the patient, while a past one
        // is accepted.
        billingDate = closedToday ? GetServerDate().toString(QStringLiteral("MM/dd/yyyy"))
                                  : QStringLiteral("01/02/2020");
        MsgBoxScript::start();
        frmInPatient &w = frmInPatient::instance();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtSname()->setFocus();
        QTest::keyClicks(w.txtSname(), QStringLiteral("san"));
        QTest::keyClick(w.txtSname(), Qt::Key_Return);
        if (closedToday) {
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            EXPECT_EQ(MsgBoxScript::shown()[0].text,
                      "Cannot post charges. The patient's account has been already closed. "
                      "Please contact billing for further instructions.");
            // The refusal closes the window by itself, so this case leaves the loop without
            // calling done().
            EXPECT_FALSE(w.isLoaded());
            continue;
        }
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        EXPECT_EQ(w.txtAdmNo()->text(), "A1");
        EXPECT_EQ(w.txtTown()->text(), "BAGUIO, BENGUET");
        // The search returned the codes "2" and "M", and the window has to show them as texts.
        EXPECT_EQ(w.txtCivil()->text(), "Married");
        EXPECT_EQ(w.txtGender()->text(), "Male");
        // No attending doctor: an outside one.
        EXPECT_EQ(w.txtDoctorID()->text(), "0");
        EXPECT_EQ(w.txtAccountName()->text(), "AC1 ACME");
        w.done(QDialog::Rejected);
    }
}

TEST_P(InpatientWindowTest, FeeLinesReaderCellsAndTheTotal)
{
    session().SetupItemReader = true;
    MsgBoxScript::start();
    frmInPatient &w = openFor("A1", "R-C");
    FlexGrid *g = w.grdTable();
    g->setRows(3);
    // The total is what the save charges: a line's amount, and a fee only where a doctor takes
    // it; a line without a code and a fee nobody takes count nothing.
    g->setTextMatrix(1, Col::colDepartment, QStringLiteral("XR"));
    g->setTextMatrix(1, Col::colCode, QStringLiteral("X1"));
    g->setTextMatrix(1, Col::colAmount, QStringLiteral("100.50"));
    g->setTextMatrix(1, Col::colReader, QStringLiteral("D1"));
    g->setTextMatrix(1, Col::colReaderFee, QStringLiteral("20"));
    g->setTextMatrix(1, Col::colPF, QStringLiteral("0"));
    g->setTextMatrix(1, Col::colPFFee, QStringLiteral("75"));
    g->setTextMatrix(2, Col::colAmount, QStringLiteral("40"));
    g->setTextMatrix(2, Col::colPFFee, QStringLiteral("abc"));
    w.ComputeTotal();
    EXPECT_EQ(w.txtTotal()->text(), "120.50");
    g->setTextMatrix(1, Col::colReader, QStringLiteral("0"));
    w.ComputeTotal();
    EXPECT_EQ(w.txtTotal()->text(), "100.50");
    g->setTextMatrix(1, Col::colCode, QString());
    // "RD" and a doctor's code make a fee line; an unknown code says so and changes nothing.
    enterCode(w, 2, "D1", "RD");
    // A fee line takes the doctor's name as its description and quantity 1, but price and amount
    // stay empty.
    EXPECT_EQ(line(g, 2, {2, 3, 4, 5, 6, 9}),
              QStringList({"D1", "DR. GARCIA, PEDRO", "", "1", "", "Y"}));
    // The unknown code opens a list that blocks inside the simulated key press, so its rejection
    // has to be arranged beforehand or the test would hang. It is invoked by name because the
    // helper passes a plain QWidget.
    test::answerNextModal([](QWidget *list) { QMetaObject::invokeMethod(list, "reject"); });
    enterCode(w, 1, "NOSUCH", "RD");
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Invalid Code.");
    EXPECT_EQ(g->TextMatrix(1, Col::colExam), "");
    // "0" in the Reader column clears the reader and the fee.
    g->setTextMatrix(1, Col::colReaderName, QStringLiteral("DR. X"));
    g->moveTo(1, Col::colReader);
    QString zero = QStringLiteral("0");
    EXPECT_TRUE(w.ValidateReaderDoctor(zero));
    // The line still held fee 20 and a reader name, so both are seen to be reset: the name to
    // empty, the fee to "0".
    EXPECT_EQ(line(g, 1, {34, 35, 36}), QStringList({"0", "", "0"}));
    w.done(QDialog::Rejected);
}

RIS_DB_TEST_SUITE(InpatientWindowTest);

// ---- Mark-ups, exam type, diagnosis, supplies, doctor and file number ----------------------

class InpatientMarkUpTest : public InpatientWindowTest {
protected:
    // The base set-up runs first because the update below needs the XR setup row it inserts. A
    // skip or fatal failure there returns only from the base function, so it is checked here
    // before the database is used again.
    void SetUp() override
    {
        InpatientWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // STAT "+" 150, ER "*" 0.5, holiday "+" 100, portable "+" 50, a limit "+" 300 and
        // beyond regular hours "+" 80, between 08:00 and 17:00.
        run("UPDATE radiology.tbRadioSetup SET HighestMarkUpLimit = '300', "
            "HMarkUpLimitOperator = '+', Markup = '150', MarkUpOperator = '+', "
            "ERPatientMarkUp = '0.5', ERPatientOperator = '*', HolidayMarkUp = '100', "
            "HolidayOperator = '+', PMarkUp = '50', Operator = '+', BeyondRegHrsMarkUp = '80', "
            "BeyondRegHrsMarkUpOperator = '+', BeyondRegHrsFrom = '2000-01-01 08:00:00', "
            "BeyondRegHrsTo = '2000-01-01 17:00:00' WHERE RevenueID = 'XR'");
        // Fixing the clock keeps prices independent of the day and hour the tests run. At this
        // moment neither the Sunday rule nor the beyond-hours mark-up applies.
        at(QDate(2026, 12, 30), QTime(10, 0)); // a Wednesday, regular hours
    }
    void TearDown() override
    {
        // Clears the session values that tests of this fixture set, so they do not reach the next
        // test.
        session().HolidayMarkUp = false;
        session().SiteCode.clear();
        InpatientWindowTest::TearDown();
    }
    // Sets the date and time the connection reports as the server's. Call it before opening the
    // window, because the holiday and hours checks are made at the opening.
    void at(const QDate &d, const QTime &t)
    {
        conn().dialect().setFixedServerTime(QDateTime(d, t));
    }
};

// One mark-up is added by itself: 1200 + 100 = 1300 for a holiday, 1200 + 80 = 1280 beyond regular
// hours. When both apply, the limit replaces their sum: 1200 + 300 = 1500, not 1380. Both ends of
// the regular hours already count as beyond, so 08:00:00 is marked up and 08:00:01 is not. The
// session flag matters only when a fixed holiday row exists, even one for another date.
TEST_P(InpatientMarkUpTest, TheOpeningChecksTickTheHolidayBoxAndSetTheClock)
{
    const QDate sunday(2026, 12, 27), wednesday(2026, 12, 30);
    struct Case {
        const char *name;
        QDate day;
        QTime time;
        std::vector<QDate> fixed;
        bool sessionFlag;
        bool holiday, beyond;
        const char *amount; // of X2, 1200 in a class C room
    };
    const Case cases[] = {
        {"a Sunday", sunday, QTime(10, 0), {}, false, true, false, "1300.00"},
        {"a Sunday that is a fixed holiday: one mark-up",
         sunday,
         QTime(10, 0),
         {sunday},
         false,
         true,
         false,
         "1300.00"},
        {"the second of two fixed holidays",
         wednesday,
         QTime(10, 0),
         {QDate(2026, 12, 25), wednesday},
         false,
         true,
         false,
         "1300.00"},
        {"no fixed holiday row: the session flag is not read",
         wednesday,
         QTime(10, 0),
         {},
         true,
         false,
         false,
         "1200.00"},
        {"a fixed holiday row and the session flag",
         wednesday,
         QTime(10, 0),
         {QDate(2026, 12, 25)},
         true,
         true,
         false,
         "1300.00"},
        {"at the start of regular hours",
         wednesday,
         QTime(8, 0),
         {},
         false,
         false,
         true,
         "1280.00"},
        {"just after it", wednesday, QTime(8, 0, 1), {}, false, false, false, "1200.00"},
        {"just before the end", wednesday, QTime(16, 59, 59), {}, false, false, false, "1200.00"},
        {"at the end", wednesday, QTime(17, 0), {}, false, false, true, "1280.00"},
        {"after hours on a Sunday: the limit",
         sunday,
         QTime(19, 0),
         {},
         false,
         true,
         true,
         "1500.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Holidays of the previous case would otherwise still be in force, and a single leftover
        // row is enough to make the session flag count.
        run("DELETE FROM build_file.tbcoHolidays");
        for (const QDate &d : c.fixed)
            conn().execute(QStringLiteral("INSERT INTO build_file.tbcoHolidays (HolidayDate, "
                                          "isFixed, HolidayName) VALUES (?, '1', 'H')"),
                           {d.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))});
        session().HolidayMarkUp = c.sessionFlag;
        at(c.day, c.time);
        MsgBoxScript::start();
        frmInPatient &w = openFor("A1", "R-C");
        EXPECT_EQ(w.chkHoliday()->value() == vbChecked, c.holiday);
        EXPECT_EQ(w.BeyondRegularHours(), c.beyond);
        // A line added after the opening carries the mark-ups that apply.
        enterCode(w, 1, "X2");
        EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colAmount), c.amount);
        EXPECT_EQ(w.txtTotal()->text(), c.amount);
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
        w.done(QDialog::Rejected);
    }
    // Regular hours in reverse order: every time of day is beyond them.
    run("UPDATE radiology.tbRadioSetup SET BeyondRegHrsFrom = '2000-01-01 17:00:00', "
        "BeyondRegHrsTo = '2000-01-01 08:00:00' WHERE RevenueID = 'XR'");
    at(wednesday, QTime(12, 0));
    frmInPatient &w = openFor("A1", "R-C");
    // Noon is neither after 17:00 nor before 08:00, so it cannot lie inside the reversed hours.
    EXPECT_TRUE(w.BeyondRegularHours());
    w.done(QDialog::Rejected);
}

TEST_P(InpatientMarkUpTest, UnreadableRegularHoursStopTheEntry)
{
    // One missing end is enough to make the hours unreadable; the start is still set.
    run("UPDATE radiology.tbRadioSetup SET BeyondRegHrsTo = NULL WHERE RevenueID = 'XR'");
    MsgBoxScript::start();
    frmInPatient &w = openFor("A1", "R-C");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "Please provide setup for XRAY. Please contact IT department for details.");
    // Everything that could enter, save or print a charge is disabled, and only Close is left, so
    // the user can still leave the window.
    EXPECT_FALSE(w.grdTable()->isEnabled());
    EXPECT_FALSE(w.cmdSave()->isEnabled());
    EXPECT_FALSE(w.cmdPrint()->isEnabled());
    EXPECT_TRUE(w.cmdClose()->isEnabled());
    w.done(QDialog::Rejected);
}

// A request marked STAT ticks the STAT box and nothing else, even from station ER. Without STAT,
// station ER ticks the holiday box, and only under one of the two site codes tried. The ER box
// stays clear in all four cases, although the station is named ER.
TEST_P(InpatientMarkUpTest, AWardRequestsStatAndStationTickTheirBoxes)
{
    struct Case {
        const char *stat, *station, *site;
        bool statBox, holidayBox, erBox;
    };
    const Case cases[] = {
        {"Y", "ER", "QIR", true, false, false},
        {"", "ER", "QIR", false, true, false},
        {"", "ER", "DEMO", false, false, false},
        {"", "4S", "QIR", false, false, false},
    };
    for (const Case &c : cases) {
        // The first part is made a std::string because two character pointers cannot be joined
        // with +.
        SCOPED_TRACE(std::string(c.stat) + "/" + c.station + "/" + c.site);
        run("DELETE FROM station.tbNurseCommunicationFile");
        conn().execute(QStringLiteral("INSERT INTO station.tbNurseCommunicationFile (IDNum, "
                                      "RequestNum, ItemID, RevenueID, Stat, StationID, "
                                      "RecordStatus) VALUES ('A1', 'NR1', 'X2', 'XR', ?, ?, "
                                      "NULL)"),
                       {QString::fromLatin1(c.stat), QString::fromLatin1(c.station)});
        session().SiteCode = QString::fromLatin1(c.site);
        MsgBoxScript::start();
        frmInPatient &w = frmInPatient::instance();
        ASSERT_TRUE(handOverNurseRequest(w, nurseRequest("X2")));
        EXPECT_EQ(w.chkStat()->value() == vbChecked, c.statBox);
        EXPECT_EQ(w.chkHoliday()->value() == vbChecked, c.holidayBox);
        EXPECT_EQ(w.chkERPatient()->value() == vbChecked, c.erBox);
        // The loaded line is priced by the room's class (1200) with what the boxes say: STAT
        // 150 alone.
        if (c.statBox) {
            EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colAmount), "1350.00");
            // The cell shows the operator and the figure of the section's STAT mark-up, not the
            // word "Stat".
            EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colRoutine), "+ 150");
        }
        w.done(QDialog::Rejected);
    }
}

// Changes the boxes and one line's type step by step and checks both lines and the total after
// each change. Prices are worked out afresh from 1200 and 400 each time, so no mark-up builds up
// on an earlier one.
TEST_P(InpatientMarkUpTest, TheBoxesAndAStatLinePriceEveryLineAndTheTotal)
{
    MsgBoxScript::start();
    frmInPatient &w = openFor("A1", "R-C");
    FlexGrid *g = w.grdTable();
    enterCode(w, 1, "X2"); // 1200
    enterCode(w, 2, "X1"); // 400
    // The operator "*" adds that share of the price instead of multiplying the price by it: 1200 +
    // 0.5 x 1200 = 1800, and 400 + 200 = 600.
    w.chkERPatient()->setValue(vbChecked);
    EXPECT_EQ(line(g, 1, {6, 40}), QStringList({"1800.00", "Routine"}));
    EXPECT_EQ(line(g, 2, {6, 40}), QStringList({"600.00", "Routine"}));
    EXPECT_EQ(w.txtTotal()->text(), "2400.00");

    // "Stat" for the second line: its own STAT with ER makes two, so the limit.
    g->moveTo(2, Col::colRoutine);
    w.grdTable_EnterCell();
    w.cmbType()->setCurrentText(QStringLiteral("Stat"));
    int key = 13;
    w.cmbType_KeyPress(key);
    EXPECT_EQ(line(g, 2, {6, 28, 40}), QStringList({"700.00", "Y", "+ 150"}));
    EXPECT_EQ(w.txtTotal()->text(), "2500.00");
    // Entering the cell again offers "Stat" and keeps the STAT text.
    g->moveTo(2, Col::colRoutine);
    w.grdTable_EnterCell();
    EXPECT_EQ(w.cmbType()->currentText(), "Stat");
    // The box now says "Stat" while the cell says "+ 150". Leaving the cell without a choice must
    // not copy the word over the mark-up text.
    w.grdTable_LeaveCell();
    EXPECT_EQ(g->TextMatrix(2, Col::colRoutine), "+ 150");

    // Clearing ER: the STAT line keeps its STAT text and its STAT mark-up.
    w.chkERPatient()->setValue(vbUnchecked);
    EXPECT_EQ(line(g, 1, {6, 40}), QStringList({"1200.00", "Routine"}));
    // With ER gone only STAT is left on this line, so the limit no longer applies: 400 + 150 =
    // 550.
    EXPECT_EQ(line(g, 2, {6, 40}), QStringList({"550.00", "+ 150"}));
    EXPECT_EQ(w.txtTotal()->text(), "1750.00");
    // The STAT box on every line; clearing it leaves the typed line as it was.
    w.chkStat()->setValue(vbChecked);
    EXPECT_EQ(line(g, 1, {6, 40}), QStringList({"1350.00", "+ 150"}));
    w.chkStat()->setValue(vbUnchecked);
    EXPECT_EQ(line(g, 1, {6, 40}), QStringList({"1200.00", "Routine"}));
    EXPECT_EQ(line(g, 2, {6, 40}), QStringList({"550.00", "+ 150"}));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    w.done(QDialog::Rejected);
}

// A STAT mark-up of 0 disables the general box, but a line can still be chosen as STAT. It is
// flagged "Y" and shows the word "Stat", because there is no figure to show, and its price stays
// 1200.
TEST_P(InpatientMarkUpTest, AStatChoiceWithoutAStatMarkUpAndTheTotalToTheLastExam)
{
    run("UPDATE radiology.tbRadioSetup SET Markup = '0' WHERE RevenueID = 'XR'");
    frmInPatient &w = openFor("A1", "R-C");
    EXPECT_FALSE(w.chkStat()->isEnabled());
    FlexGrid *g = w.grdTable();
    enterCode(w, 1, "X2");
    g->setRows(5);
    // This amount has no exam code beside it and comes after an empty line, so the total must stay
    // at 1200.
    g->setTextMatrix(3, Col::colAmount, QStringLiteral("999.00")); // after a line without code
    g->moveTo(1, Col::colRoutine);
    w.grdTable_EnterCell();
    w.cmbType()->setCurrentText(QStringLiteral("Stat"));
    int key = 13;
    w.cmbType_KeyPress(key);
    EXPECT_EQ(line(g, 1, {6, 28, 40}), QStringList({"1200.00", "Y", "Stat"}));
    EXPECT_EQ(w.txtTotal()->text(), "1200.00");
    w.done(QDialog::Rejected);
}

TEST_P(InpatientMarkUpTest, TheDiagnosisOfTheAdmission)
{
    run("INSERT INTO patient_data.tbPatientHistory (IDNum, ChiefComplaint, AdmDiagnosis) VALUES "
        "('A1', 'COUGH', 'PNEUMONIA'), ('A2', 'FALL', NULL)");
    run("INSERT INTO radiology.tbRadioBriefHistory (IdNum, Reason, SurgicalReason) VALUES "
        "('A1', 'R/O EFFUSION', 'APPENDECTOMY 2019')");
    // A2 is the admission handed in through the session, used while the admission box is empty. It
    // has a complaint but neither a diagnosis nor a stored brief history, so the load can empty
    // one box and has nothing to put in the other.
    session().InPatientIdNum = QStringLiteral("A2");
    frmInPatient &w = frmInPatient::instance();
    w.txtBriefKo()->setText(QStringLiteral("TYPED"));
    w.txtDiagnosis()->setText(QStringLiteral("OLD"));
    // The handed-in admission while the box is empty: no history, the diagnosis emptied.
    w.GetDiagnosis();
    EXPECT_EQ(w.txtDiagnosis()->text(), "");
    EXPECT_EQ(w.txtBriefKo()->text(), "TYPED");
    // The typed admission wins (a typed history would be stored for it first).
    w.txtBriefKo()->clear();
    w.txtAdmNo()->setText(QStringLiteral("A1"));
    w.GetDiagnosis();
    EXPECT_EQ(w.txtDiagnosis()->text(), "PNEUMONIA");
    // The history box takes the surgical reason of the stored row. The other reason in that row is
    // not loaded into the reason box, which stays empty.
    EXPECT_EQ(w.txtBriefKo()->text(), "APPENDECTOMY 2019");
    EXPECT_EQ(w.txtReason()->text(), "");
    w.done(QDialog::Rejected);
}

TEST_P(InpatientMarkUpTest, ASupplyLineIsPricedFromTheDrugList)
{
    // The supply section has its own stock location, LOC1, which decides the item's price and is
    // also written to the line. The two selling prices differ, so 1450 shows that the in-patient
    // price was used and not 1200.50.
    run("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, RecordStatus, "
        "risactive) VALUES ('C2', 'CONTRAST MEDIA', 'LOC1', 'A', '1')");
    run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES "
        "('1001', 'IOHEXOL 300 50ML', 0, 1), ('1002', 'SYRINGE 10CC', 0, 1)");
    run("INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, "
        "SellingPriceOut) VALUES ('LOC1', '1001', 1450, 1200.5), ('LOC1', '1002', 30, 25)");
    Session &s = session();
    s.DrugListComponent = components::createComponent<components::DrugListComponent>();
    s.DrugListComponent->InitConnection(&conn());
    s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
    s.DrugInfoComponent->InitConnect(&conn());
    // Enters a supply as a user would, with Return in the Department cell first. The check on the
    // column proves that the department was accepted and the cursor moved to Code; being fatal, it
    // stops this helper but not the test.
    auto supply = [&](frmInPatient &w, int row, const char *typed) {
        FlexGrid *g = w.grdTable();
        if (g->Rows() <= row)
            g->setRows(row + 1);
        g->moveTo(row, Col::colDepartment);
        w.grdTable_EnterCell();
        w.txtEntry()->setText(QStringLiteral("C2"));
        QTest::keyClick(w.txtEntry(), Qt::Key_Return);
        ASSERT_EQ(g->Col(), Col::colCode);
        w.txtEntry()->setText(QString::fromLatin1(typed));
        QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    };
    MsgBoxScript::start();
    for (const bool zero : {false, true}) {
        SCOPED_TRACE(zero);
        s.SetupZeroSupply = zero;
        frmInPatient &w = openFor("A1", "R-C");
        // STAT is ticked before the supply is entered, and the price column is still expected to
        // hold the plain selling price.
        w.chkStat()->setValue(vbChecked);
        // A number skips the list.
        supply(w, 1, "1001");
        FlexGrid *g = w.grdTable();
        EXPECT_EQ(line(g, 1, {1, 2, 3, 4, 20}), QStringList({"C2", "1001", "IOHEXOL 300 50ML",
                                                             zero ? "0.00" : "1450.00", "LOC1"}));
        EXPECT_FALSE(w.ColumnLocked(Col::colQuantity));
        w.done(QDialog::Rejected);
    }
    s.SetupZeroSupply = false;
    frmInPatient &w = openFor("A1", "R-C");
    QString title;
    // Letters open a list instead of finding the item directly. The answer has to be arranged
    // before supply() is called, because the list blocks inside the key press; Return takes the
    // row it has selected.
    test::answerNextModal([&](QWidget *list) {
        title = list->windowTitle();
        QTest::keyClick(list->focusWidget(), Qt::Key_Return);
    });
    supply(w, 1, "syr");
    EXPECT_EQ(title, "Contrast Media");
    EXPECT_EQ(line(w.grdTable(), 1, {2, 3, 4}), QStringList({"1002", "SYRINGE 10CC", "30.00"}));
    // Not stocked there: told, and the typed code stays.
    supply(w, 2, "9999");
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Supply not found on file.");
    EXPECT_EQ(w.grdTable()->TextMatrix(2, Col::colCode), "9999");
    w.done(QDialog::Rejected);
    // The base teardown does not release these two, so the test does it itself before the
    // connection they were given goes away.
    s.DrugListComponent.reset();
    s.DrugInfoComponent.reset();
}

// Covers three separate checks in one opening: the doctor code, the e-mail address and the file
// number. Each checks a typed value when it is confirmed and either completes the related box or
// clears the bad entry.
TEST_P(InpatientMarkUpTest, TheDoctorBoxesAndTheFileNumberCheck)
{
    Session &s = session();
    MsgBoxScript::start();
    frmInPatient &w = openFor("A1", "R-C");
    // Without outside doctors the whole code "0" is refused at Enter; codes holding a 0 are not.
    for (const bool outside : {false, true}) {
        s.SetupOutsideDoctors = outside;
        w.txtDoctor()->setText(QStringLiteral("SOMEONE"));
        // The leading space shows that the code is compared without surrounding blanks. When
        // outside doctors are not allowed the code is emptied and the name kept; when they are,
        // the code stays and the name is emptied so that it can be typed.
        w.txtDoctorID()->setText(QStringLiteral(" 0"));
        int key = 13;
        w.txtDoctorID_KeyPress(key);
        EXPECT_EQ(w.txtDoctorID()->text(), outside ? " 0" : "");
        EXPECT_EQ(w.txtDoctor()->text(), outside ? "" : "SOMEONE");
        EXPECT_EQ(w.txtDoctor()->isReadOnly(), false);
    }
    s.SetupOutsideDoctors = false;
    w.txtDoctorID()->setText(QStringLiteral("D1"));
    int key = 13;
    w.txtDoctorID_KeyPress(key);
    EXPECT_EQ(w.txtDoctor()->text(), "GARCIA, PEDRO SANTOS");
    // A name found on file may not be edited, unlike the name of an outside doctor above.
    EXPECT_TRUE(w.txtDoctor()->isReadOnly());

    // An e-mail address that is not one is removed.
    w.txtEmailAdd(1)->setText(QStringLiteral("ana@"));
    key = 13;
    w.txtEmailAdd_KeyPress(1, key);
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Invalid Email address");
    EXPECT_EQ(w.txtEmailAdd(1)->text(), "");

    // The file number: the patient's own passes; another patient's is never kept silently.
    s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
    s.PatientSearch->setInitConnection(&conn());
    test::addFileNumber(
        conn(), "XR", "H1", "XR-0001",
        {{"LastName", "SANTOS"}, {"FirstName", "ANA"}, {"MiddleName", ""}, {"ControlNum", "40"}});
    test::addFileNumber(conn(), "XR", "H9", "XR-0041",
                        {{"LastName", "REYES"},
                         {"FirstName", "JOSE"},
                         {"MiddleName", "CRUZ"},
                         {"ControlNum", "41"}});
    MsgBoxScript::clear();
    w.txtHospNo()->setText(QStringLiteral("H1"));
    w.txtFileNumber()->setText(QStringLiteral("XR-0001"));
    EXPECT_TRUE(w.txtFileNumber_Validate());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    w.txtFileNumber()->setText(QStringLiteral("XR-0041"));
    MsgBoxScript::setNextAnswer(vbYes);
    w.txtFileNumber_Validate();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "The File Num. XR-0041 is assigned to REYES, JOSE CRUZ. Do you want to use a "
              "computer generated number?");
    // The highest control number on file is 41, so the generated number is 42, padded with zeros
    // to ten digits.
    EXPECT_EQ(w.txtFileNumber()->text(), "0000000042");
    w.txtFileNumber()->setText(QStringLiteral("XR-0041"));
    MsgBoxScript::setNextAnswer(vbNo);
    w.txtFileNumber_Validate();
    // Declining the generated number empties the box, so the other patient's number cannot be
    // saved with this one.
    EXPECT_EQ(w.txtFileNumber()->text(), "");
    w.done(QDialog::Rejected);
}

TEST_P(InpatientMarkUpTest, SavePrintsTheChargeSlipAndTheFormWithRight44)
{
    setProgramFolder(ris::test::sourceDir());
    QTemporaryDir out;
    int printed = 0;
    // Each printer the engine asks for writes its own PDF in the temporary folder and raises the
    // counter, so the counter tells how many documents were printed and no real printer is needed.
    report::ReportEngine::setPrinterFactory([&] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out.filePath(QStringLiteral("print%1.pdf").arg(++printed)));
        return p;
    });
    struct Case {
        bool right44, admForm, nurse;
        int prints;
    };
    // The charge slip is printed in each case. The request form is added only with the right, and
    // then only if the admission form option is on or the entry came from a ward request: the
    // first case has both of those but not the right, and the second has the right alone.
    const Case cases[] = {{false, true, true, 1},
                          {true, false, false, 1},
                          {true, true, false, 2},
                          {true, false, true, 2}};
    Session &s = session();
    s.SetupAutoPrintForms = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.right44 << c.admForm << c.nurse);
        printed = 0;
        s.RightPrintRequestForm = c.right44;
        s.SetupAdmRequestForm = c.admForm;
        MsgBoxScript::start();
        frmInPatient &w = frmInPatient::instance();
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.setNursingRequest(c.nurse); // as a ward request's entry is after its load
        w.txtAdmNo()->setText(QStringLiteral("A1"));
        w.PrintInPatientRequestForm(QStringLiteral("C000900X"));
        EXPECT_EQ(printed, c.prints);
        // value(0) gives an empty message when there is none, so building the failure text cannot
        // read past the list.
        EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
            << MsgBoxScript::shown().value(0).text.toStdString();
        w.done(QDialog::Rejected);
    }
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT Remarks FROM radiology.tbRadiology_UserLogin "
                                          "WHERE LogSequence = 7"))
                    .text(QStringLiteral("Remarks"))
                    .contains(QStringLiteral("Click Print Request Form from Communication; ")));
    // The factory refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    report::ReportEngine::setPrinterFactory({});
    s.SetupAutoPrintForms = s.RightPrintRequestForm = s.SetupAdmRequestForm = false;
    setProgramFolder(QString());
}

RIS_DB_TEST_SUITE(InpatientMarkUpTest);

} // namespace
} // namespace ris
