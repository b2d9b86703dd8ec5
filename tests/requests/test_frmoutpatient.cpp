/*
 * Drives the out-patient request entry window through its widgets against a seeded database and
 * checks the cells, boxes, messages and stored rows that result. The fixtures form a chain: the
 * first seeds sections, visits, doctors and exams and logs a clerk in, and the later ones add
 * rates, then inventory, for the tests built on them. The window is a shared instance, so a test
 * hands its values in, touches a control to load it, works on it and closes it before the next
 * opening. Session flags are shared too and are set before the window loads. Message boxes and
 * modal lists have to be scripted before the step that opens them.
 */
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "dialogs/frmfilms.h"
#include "platform/search/codesearchcomponent.h"
#include "requests/outpatient/frmoutpatient.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <set>

namespace ris {
namespace {

using Col = frmOutPatient::Column;

// The log remark grows by appending, so the closing semicolon and space belong to the entry. Tests
// count these fragments, or compare the whole remark with the fragments joined.
const QString kOpen = QStringLiteral("Open Out-Patient Request Entry Form; ");
const QString kExit = QStringLiteral("Exit Out-Patient Request Entry Form; ");
// Compared letter for letter with both the message box and the notice label, so the missing space
// after "Fund." has to stay.
const QString kZeroFund = QStringLiteral(
    "Cannot post charges, CDF Balance is 0.00 or Cost Center is not applicable for the "
    "Fund.Contact Credit and Collection for Information");

// Holds the seed data and the opening sequences the tests share. The sequences matter because the
// window loads at the first access to one of its controls, and its start-up sees just what was
// handed in by then.
class OutpatientWindowTest : public test::DbTest {
protected:
    // Runs as part of the base fixture's set-up and leaves a clerk working in section XR. The
    // amounts seeded here are the ones the tests expect later, such as 350.00 for X1 and 600.50
    // for X2, so changing one changes many expectations.
    void arrange() override
    {
        // logInClerk() can fail fatally inside itself, which would not stop this method. The
        // wrapper makes such a failure end the set-up here.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 1,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        test::addSection(conn(), QStringLiteral("US"), QStringLiteral("ULTRA"), 2,
                         QStringLiteral("20"), true, QStringLiteral("ULTRASOUND"));
        test::addSetupRow(conn(), QStringLiteral("XR"));
        test::addSetupRow(conn(), QStringLiteral("US"));
        // The surname is stored with a backtick, the form the window gives to a typed apostrophe.
        test::addPatient(conn(), "H1", "O`NEIL", "MARY");
        // V1B carries doctor D1, whom the nurse-list test expects in the doctor boxes. V2B has no
        // doctor and carries the Brovask mark that the window title test looks for.
        test::addVisit(conn(), "V1B", "H1", {{"DoctorID1", "D1"}});
        test::addVisit(conn(), "V2B", "H1", {{"Brovask", "1"}});
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO", {{"MiddleName", "SANTOS"}});
        test::addDoctor(conn(), "D2", "REYES", "ANA", {{"MiddleName", "DIAZ"}});
        // FixRate decides where the cursor goes after the code: X1 has "Y" and skips Price, X2 has
        // "N" and stops there.
        test::addExam(conn(), "XR", "X1", "CHEST PA",
                      {{"Classification", "A"}, {"FixRate", "Y"}, {"RateA", 350}});
        test::addExam(conn(), "XR", "X2", "SKULL APL",
                      {{"Classification", "B"}, {"FixRate", "N"}, {"RateA", 600.5}});
        test::addExam(conn(), "US", "U1", "WHOLE ABDOMEN",
                      {{"Classification", ""}, {"FixRate", "N"}, {"RateA", 1200}});
        // The three revenue codes lead to three kinds of line. XR has a department and takes
        // exams, RD has neither department nor location and takes a doctor with a typed fee, and
        // C2 has location LOC1 and takes supplies stocked there.
        run("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
            "DepartmentCode, RecordStatus, risactive) VALUES ('XR', 'X-RAY', NULL, 'XR', 'A', "
            "'1'), ('RD', 'RADIOLOGIST FEE', NULL, NULL, 'A', '1'), ('C2', 'CONTRAST MEDIA', "
            "'LOC1', NULL, 'A', '1')");
        recordClerkLogIn();
        Session &s = session();
        LoadRevenueSections(false);
        CopySectionEntry(1);
        // The current section is kept in two places, the global set here and the session's
        // CurrentRevenueID on the next line, and both must name XR.
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CurrentRevenueID = QStringLiteral("XR");
        // Keeps the fund check out of tests that are not about it. Those that need it set "1"
        // before opening the window.
        s.PdafEnabled = QStringLiteral("0");
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        // As the log-in leaves it.
        s.CodeSearch->SearchMode = true;
    }
    // The windows go first, while the session and the connection they work with still exist. The
    // code search was given a pointer to the connection, so it is released before the base class
    // takes the database down.
    void TearDown() override
    {
        dropAllSharedInstances();
        session().CodeSearch.reset();
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // Reads the remark of log-in row 7. It covers the whole test, so counts taken from it add up
    // over the openings made so far.
    QString log()
    {
        return conn()
            .query(QStringLiteral(
                "SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE LogSequence = 7"))
            .text(QStringLiteral("Remarks"));
    }
    // A null status is stored as NULL, which stands for a request still waiting. The tests also
    // use "A" for one accepted earlier and "P" for one that can still be revoked.
    void addNurseLine(const char *request, const char *item, const char *stat,
                      const char *status = nullptr, const char *revenue = "XR")
    {
        // The doubled apostrophe is SQL quoting, so the stored reason holds a plain one and the
        // window has to turn it into a backtick. An empty QVariant is what binds NULL for the
        // status.
        conn().execute(
            QStringLiteral("INSERT INTO station.tbNurseCommunicationFile (IDNum, RequestNum, "
                           "ItemID, RevenueID, Stat, Reason, RecordStatus, isPortable) VALUES "
                           "('V1B', ?, ?, ?, ?, 'R/O O''NEIL SIGN', ?, '0')"),
            {QString::fromLatin1(request), QString::fromLatin1(item), QString::fromLatin1(revenue),
             QString::fromLatin1(stat),
             status ? QVariant(QString::fromLatin1(status)) : QVariant()});
    }
    // The main window's order: the numbers before the first touch, the boxes after it.
    frmOutPatient &openAsMainWindow(const char *id = "V1B")
    {
        frmOutPatient &w = frmOutPatient::instance();
        w.setIdNum(QString::fromLatin1(id));
        w.setHospNum(QStringLiteral("H1"));
        // The first control access, so the window loads here. IdNum and HospNum are already known
        // to the start-up, while the OPD box has not been filled by the caller yet.
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.txtOPDNo()->setText(QString::fromLatin1(id));
        // Account and company class arrive after the load, so the start-up does not see them.
        w.setAccount(QStringLiteral("MEDICARE"));
        w.setCompanyClassID(QStringLiteral("P"));
        return w;
    }
    // The pending nurse-request list's order.
    frmOutPatient &openAsNurseList(const char *item)
    {
        frmOutPatient &w = frmOutPatient::instance();
        w.setNursingRequest(true);
        w.setIdNum(QStringLiteral("V1B"));
        w.setItemID(QString::fromLatin1(item));
        // With this flag on, the button is the first control touched and the window loads before
        // the nurse is handed in. With it off, the load waits for txtHospNo() below and the
        // start-up already sees N01.
        if (session().RisSendForPayment)
            w.cmdSendPayment()->setVisible(true);
        // The repeated IdNum and, further down, NursingRequest belong to the sequence being
        // reproduced. Setting the same value again after the load must not disturb the lines
        // already loaded.
        w.setIdNum(QStringLiteral("V1B"));
        w.setRequestingNurse(QStringLiteral("N01"));
        w.setHospNum(QStringLiteral("H1"));
        w.txtHospNo()->setText(QStringLiteral("H1"));
        w.txtOPDNo()->setText(QStringLiteral("V1B"));
        w.setAccount(QString());
        w.setCashRequest(false);
        w.setNursingRequest(true);
        w.setNursingRemarks(QStringLiteral("PLEASE RUSH"));
        // Comes last because the history is looked up for the visit in the OPD box, which the
        // lines above have just filled.
        w.GetDiagnosis();
        return w;
    }
    // Needed before key clicks and isVisible() checks, since a widget counts as visible only when
    // its window is shown. ASSERT_TRUE requires a function returning void, which is why the helper
    // returns nothing.
    void show(frmOutPatient &w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Collects cells in the order the columns are named, not in grid order, so one comparison
    // covers a whole line and a mismatch prints it in full.
    QStringList line(FlexGrid *g, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << g->TextMatrix(row, c);
        return out;
    }
};

// Opens the window once for each combination of setup flags and compares locks, code-entry marks
// and widths column by column.
TEST_P(OutpatientWindowTest, ColumnTablesAndWidthsFollowTheSetupFlags)
{
    struct Case {
        bool film, stockCard, reader, pf;
        std::set<int> open; // columns the text box, film button or combo may take
        std::set<int> codeEntry;
        std::set<int> shownOptional;
    };
    // Columns 1, 2 and 5 are open in each case. Film column 8 needs the film flag with the stock
    // card off, as the second and third cases show. Reader adds 34 to 36 and PF adds 37 to 39, but
    // the middle column of each group, 35 and 38, is shown and stays locked.
    const Case cases[] = {
        {false, false, false, false, {1, 2, 5}, {1, 2}, {}},
        {true, false, false, false, {1, 2, 5, 8}, {1, 2}, {8}},
        {true, true, false, false, {1, 2, 5}, {1, 2}, {}},
        {false, false, true, false, {1, 2, 5, 34, 36}, {1, 2, 34}, {34, 35, 36}},
        {false, false, false, true, {1, 2, 5, 37, 39}, {1, 2, 37}, {37, 38, 39}},
        {true,
         false,
         true,
         true,
         {1, 2, 5, 8, 34, 36, 37, 39},
         {1, 2, 34, 37},
         {8, 34, 35, 36, 37, 38, 39}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.film << c.stockCard << c.reader << c.pf);
        Session &s = session();
        // The flags must be in place before openAsMainWindow(), because the column tables are set
        // up as the window loads.
        s.SetupFilm = c.film;
        s.SetupFilmStockCard = c.stockCard;
        s.SetupItemReader = c.reader;
        s.SetupItemPF = c.pf;
        frmOutPatient &w = openAsMainWindow();
        FlexGrid *g = w.grdTable();
        EXPECT_EQ(g->Cols(), 43);
        EXPECT_EQ(g->Rows(), 2);
        // Column 0 is left out, so the loop covers 1 to 42 of the 43 columns. A column missing
        // from a set is checked as well: it has to be locked, or without code entry.
        for (int col = 1; col < 43; ++col) {
            EXPECT_EQ(!w.ColLocked(col), c.open.count(col) == 1) << "locked " << col;
            EXPECT_EQ(w.ColCodeEntry(col), c.codeEntry.count(col) == 1) << "code " << col;
        }
        for (int col : {8, 34, 35, 36, 37, 38, 39})
            EXPECT_EQ(g->ColWidth(col) > 0, c.shownOptional.count(col) == 1) << "width " << col;
        // These widths do not depend on the flags: the first group is shown and the second hidden
        // in each case.
        for (int col : {2, 3, 4, 5, 6, 40})
            EXPECT_GT(g->ColWidth(col), 0) << col;
        for (int col : {7, 9, 10, 11, 19, 22, 23, 29, 41, 42})
            EXPECT_EQ(g->ColWidth(col), 0) << col;
        EXPECT_EQ(w.ColKeyFilter(1), gridKeyUpperCase);
        EXPECT_EQ(w.ColKeyFilter(2), gridKeyUpperCase);
        EXPECT_EQ(w.ColKeyFilter(4), gridKeyNumber);
        EXPECT_EQ(w.ColKeyFilter(5), gridKeyNumber);
        EXPECT_EQ(g->TextMatrix(0, 7), "Classifiction");
        EXPECT_EQ(g->TextMatrix(0, 40), "Routine");
        // The shared instance would otherwise stay loaded and the next case would be checked
        // against this one's column tables.
        w.Unload();
    }
}

// Walks two lines by keyboard, an exam and a professional fee, to pin where Enter goes next and
// which characters each cell lets through. A single text box serves the cells, so `box` stays
// valid while its place and text change.
TEST_P(OutpatientWindowTest, EnterMovesThroughTheOpenCellsWithTheirKeyFilters)
{
    Session &s = session();
    // Film and reader are turned on to open columns 8, 34 and 36. Without them Enter would have
    // fewer stops than this walk expects.
    s.SetupFilm = true;
    s.SetupItemReader = true;
    frmOutPatient &w = openAsMainWindow();
    show(w);
    FlexGrid *g = w.grdTable();
    QLineEdit *box = w.txtEntry();
    g->moveTo(1, Col::colDepartment);
    // Clicking the first line's Department fills in the section; the code takes its name.
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(g->TextMatrix(1, 1), "XR");
    EXPECT_EQ(box->text(), "XR");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, Col::colExam), "X-RAY");
    ASSERT_EQ(g->Col(), Col::colCode);
    // Typed in lower case on purpose: the cell's key filter turns it into X1 before the exam is
    // looked up.
    QTest::keyClicks(box, "x1");
    EXPECT_EQ(g->TextMatrix(1, 2), "X1");
    QTest::keyClick(box, Qt::Key_Return);
    // A fixed-rate exam: priced, and the cursor skips its Price.
    EXPECT_EQ(line(g, 1, {3, 4, 5, 6, 9, 10, 19}),
              QStringList({"CHEST PA", "350.00", "1", "350.00", "Y", "350.00", "True"}));
    EXPECT_EQ(w.txtTotal()->text(), "350.00");
    ASSERT_EQ(g->Col(), Col::colQuantity);
    // A minus, a letter or a comma is dropped, a space passes.
    EXPECT_EQ(box->text(), "1");
    // The box opens with the default quantity 1. It is emptied first, or the typed characters
    // would be added to it.
    box->clear();
    QTest::keyClicks(box, "2-a, ");
    EXPECT_EQ(g->TextMatrix(1, 5), "2 ");
    QTest::keyClick(box, Qt::Key_Return);
    // Two films' worth of the exam at 350.00 gives 700.00, so the trailing space left in "2 " does
    // not spoil the number.
    EXPECT_EQ(g->TextMatrix(1, Col::colAmount), "700.00");
    EXPECT_EQ(w.txtTotal()->text(), "700.00");
    // The exam uses films: the square film button over the film column.
    EXPECT_EQ(g->Col(), Col::colFilm);
    QToolButton *film = w.cmdFilm();
    EXPECT_TRUE(film->isVisible());
    EXPECT_FALSE(box->isVisible());
    // Square whatever the column width, so the button's size cannot simply follow the cell it lies
    // over.
    EXPECT_EQ(film->width(), film->height());
    // The reader is asked; "0" clears it and its fee is passed over.
    g->moveTo(1, Col::colReader);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "0");
    QTest::keyClick(box, Qt::Key_Return);
    // Id, name and fee of the reader. A "0" leaves the name empty and the fee at 0, and because
    // the fee cell is skipped the line is finished.
    EXPECT_EQ(line(g, 1, {34, 35, 36}), QStringList({"0", "", "0"}));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), Col::colDepartment);
    // The heading, the finished line and the new one that Enter appended.
    EXPECT_EQ(g->Rows(), 3);

    // A professional-fee line: the doctor by code, then the fee typed into Price.
    box->clear();
    QTest::keyClicks(box, "rd");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(g->Col(), Col::colCode);
    QTest::keyClicks(box, "d1");
    QTest::keyClick(box, Qt::Key_Return);
    // Price and Amount stay empty until a fee is typed, and the "Y" in column 9 does not make the
    // cursor skip Price here as it does for a fixed-rate exam.
    EXPECT_EQ(line(g, 2, {1, 2, 3, 4, 5, 6, 9}),
              QStringList({"RD", "D1", "PROF. FEE: DR. GARCIA, PEDRO", "", "1", "", "Y"}));
    ASSERT_EQ(g->Col(), Col::colPrice);
    QTest::keyClicks(box, "500");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(2, Col::colAmount), "500.00");
    // 700.00 for the exam and 500.00 for the fee.
    EXPECT_EQ(w.txtTotal()->text(), "1200.00");
    w.Unload();
}

// The request type is held twice, as text in colRequestType and as a mark in colStatFlag. The test
// shows that the mark follows the text to Stat but not back to Routine.
TEST_P(OutpatientWindowTest, ColumnFortyOffersRoutineOrStat)
{
    frmOutPatient &w = openAsMainWindow();
    show(w);
    FlexGrid *g = w.grdTable();
    g->moveTo(1, Col::colRequestType);
    QComboBox *type = w.cmbType();
    ASSERT_TRUE(type->isVisible());
    EXPECT_EQ(type->currentText(), "Routine");
    // The combo has to be wide enough for its longer entry even if the column is narrower.
    EXPECT_GE(type->width(), type->fontMetrics().horizontalAdvance(QStringLiteral("Routine")));
    type->setCurrentText(QStringLiteral("Stat"));
    // The choice reaches the cell at once. The mark in colStatFlag is looked at after Enter has
    // confirmed it.
    EXPECT_EQ(g->TextMatrix(1, Col::colRequestType), "Stat");
    QTest::keyClick(type, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, Col::colStatFlag), "Y");
    EXPECT_EQ(g->TextMatrix(1, Col::colRequestType), "Stat");
    EXPECT_FALSE(type->isVisible());
    // Back to Routine: the line keeps its STAT mark.
    g->moveTo(1, Col::colRequestType);
    type->setCurrentText(QStringLiteral("Routine"));
    // 13 is the carriage return, the code for Enter. This time the handler is called directly
    // instead of through a key event.
    int enter = 13;
    w.cmbType_KeyPress(enter);
    EXPECT_EQ(g->TextMatrix(1, Col::colRequestType), "Routine");
    EXPECT_EQ(g->TextMatrix(1, Col::colStatFlag), "Y");
    w.Unload();
}

// Covers the ways a line can end up blank, by Enter, by Delete and by a confirmed removal. The
// grid must keep its heading and at least one line, so Rows() does not fall below 2.
TEST_P(OutpatientWindowTest, EnterThroughTheLastLineAndDeleteLeaveNoLineBehind)
{
    MsgBoxScript::start();
    frmOutPatient &w = openAsMainWindow();
    show(w);
    FlexGrid *g = w.grdTable();
    QLineEdit *box = w.txtEntry();
    // Enter through an empty last line goes round it: no line piles up behind it.
    g->moveTo(1, Col::colQuantity);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), Col::colDepartment);

    // A priced line, then Enter on: a new line with the section's department.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "x1");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(g->Col(), Col::colQuantity);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->TextMatrix(2, Col::colDepartment), "XR");
    // Its department taken, its code left blank through the exam list: a line with a name and
    // no code, which Delete on the empty code cell takes out without asking.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(2, Col::colExam), "X-RAY");
    ASSERT_EQ(g->Col(), Col::colCode);
    // Scripted before the key press because the exam list is modal: the key click would not return
    // until something closed it.
    test::answerNextModal([](QWidget *list) { list->close(); });
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(g->Row(), 2);
    ASSERT_TRUE(box->text().isEmpty());
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->TextMatrix(1, Col::colCode), "X1");
    // Nothing was asked, although the line held a department name. A code on the line is what
    // calls for the question.
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // Clearing the department of a line without a code leaves nothing on it.
    g->setRows(3);
    g->moveTo(2, Col::colDepartment);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(g->TextMatrix(2, Col::colExam), "X-RAY");
    g->moveTo(2, Col::colDepartment);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(line(g, 2, {1, 2, 3}), QStringList({"", "", ""}));

    // A priced line is taken out only after a Yes; the only line left is emptied.
    g->setRows(2);
    g->moveTo(1, Col::colCode);
    // No must leave the line in place, or the second pass would find nothing to ask about. The two
    // recorded questions below prove that it does.
    for (const MsgResult answer : {vbNo, vbYes}) {
        MsgBoxScript::setNextAnswer(answer);
        QTest::keyClick(box, Qt::Key_Delete, Qt::ControlModifier);
    }
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Remove the line 'CHEST PA' from the entry?");
    // Still the heading and one line: the last line is emptied and not removed, and the total
    // falls back to 0.00.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(line(g, 1, {2, 3, 6}), QStringList({"", "", ""}));
    EXPECT_EQ(w.txtTotal()->text(), "0.00");
    MsgBoxScript::stop();
    w.Unload();
}

// Turns on the optional parts that take up room and measures the window in its two largest forms,
// with an empty fund and with money left.
TEST_P(OutpatientWindowTest, TheWindowFitsAScreen768PixelsHigh)
{
    // Everything the entry shows at most: the file number, the e-mail button, a company visit's
    // fund and section buttons, and either the save buttons or the empty fund's notice.
    run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES ('HMO-1', "
        "'MEDICARE', 'P')");
    run("UPDATE patient_data.tbOutPatient SET AccountNum = 'HMO-1' WHERE IDNum = 'V1B'");
    // Eleven sections: every section button shows.
    int gtype = 3;
    for (const char *id : {"CT", "CV", "MG", "MR", "NU", "OB", "PT", "RA", "RB"})
        test::addSection(conn(), QString::fromLatin1(id), QString::fromLatin1(id), gtype++);
    // Every section's setup unifies them, so the section switch of the fund check keeps it so.
    run("UPDATE radiology.tbRadioSetup SET UnifiedSections = '1'");
    Session &s = session();
    s.PdafEnabled = QStringLiteral("1");
    s.SetupUnifiedSections = true;
    s.RisFileNumber = true;
    s.RisPatientEmail = true;
    // A balance of 0 shows the notice and hides the save buttons, and 250 does the reverse, so
    // neither pass alone shows the tallest layout for certain.
    for (const int balance : {0, 250}) {
        SCOPED_TRACE(balance);
        // The row of the previous pass has to go, or two balances would exist for the same
        // account.
        run("DELETE FROM billing.tbPDAFAllocation");
        conn().execute(
            QStringLiteral("INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, "
                           "CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance) VALUES "
                           "('HMO-1', '1', 'H1', 'HMO-1', 'XR', 1000, ?, ?)"),
            {1000 - balance, balance});
        // The fund check may put up a message while the window opens. The script answers it, where
        // a real box would wait for a user.
        MsgBoxScript::start();
        frmOutPatient &w = openAsMainWindow();
        show(w);
        MsgBoxScript::stop();
        ASSERT_FALSE(w.frdepartment()->isHidden());
        ASSERT_FALSE(w.optDepartment()[11]->isHidden());
        ASSERT_EQ(w.lblFundNotice()->isHidden(), balance > 0);
        // A title bar of about 30 pixels above it.
        EXPECT_LE(w.minimumSizeHint().height(), 708);
        EXPECT_LE(w.height(), 708);
        EXPECT_LE(w.minimumSizeHint().width(), 1366);
        // Nothing is cut off: every command and notice lies inside the window.
        for (QWidget *c : std::initializer_list<QWidget *>{w.cmdSave(), w.cmdPrint(), w.cmdClose(),
                                                           w.lblFundNotice()}) {
            if (c->isHidden())
                continue;
            // The controls sit inside frames, so their corner is translated to window coordinates
            // before it is compared with the window's own rectangle.
            const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(w.rect().contains(r)) << c->objectName().toStdString();
        }
        w.done(QDialog::Rejected);
    }
}

// Follows a ward's request from the pending list into the grid, then checks that closing wipes
// what was handed in. That matters because the next caller gets the same window object.
TEST_P(OutpatientWindowTest, TheNurseListsSequenceLoadsItsLinesAndUnloadClearsEveryValue)
{
    // The request NR-1 is STAT through X1, and the item asked for is X2, which is not. This lets
    // the test tell the request's mark from the loaded line's. NR-2 belongs to another request and
    // section and must appear in neither pass.
    addNurseLine("NR-1", "X1", "Y");
    addNurseLine("NR-1", "X2", "N");
    addNurseLine("NR-0", "X2", "N", "A"); // accepted earlier: not loaded
    addNurseLine("NR-2", "U1", "N", nullptr, "US");
    // One flag pair drives both passes: with all codes off, just the item X2 is loaded, and with
    // it on, both waiting XR lines of NR-1.
    for (bool allCodes : {false, true}) {
        SCOPED_TRACE(allCodes ? "all codes" : "the item");
        session().RisNurseRequestAllCodes = allCodes;
        // With Send for Payment the list touches the window early, so the nurse comes after.
        session().RisSendForPayment = allCodes;
        frmOutPatient &w = openAsNurseList("X2");
        EXPECT_EQ(!w.cmdSendPayment()->isHidden(), allCodes);
        // A record of what the start-up saw, as opposed to the current values. It makes the moment
        // of loading testable: the nurse is missing from it when the window was loaded early.
        const frmOutPatient::StartUpValues &seen = w.startUpValues();
        EXPECT_TRUE(seen.NursingRequest);
        EXPECT_EQ(seen.ItemID, "X2");
        EXPECT_EQ(seen.IdNum, "V1B");
        EXPECT_EQ(seen.RequestingNurse, allCodes ? "" : "N01");
        FlexGrid *g = w.grdTable();
        // The values follow the order of `cols` below, not the grid's: columns 7 and 22 come
        // before 10, 11 and 19.
        const QStringList x2 = {"XR", "X2",   "SKULL APL", "600.50", "1", "600.50",
                                "B",  "NR-1", "600.50",    "0.00",   "Y"};
        const std::initializer_list<int> cols = {1, 2, 3, 4, 5, 6, 7, 22, 10, 11, 19};
        if (allCodes) {
            ASSERT_EQ(g->Rows(), 3);
            EXPECT_EQ(line(g, 1, cols),
                      QStringList({"XR", "X1", "CHEST PA", "350.00", "1", "350.00", "A", "NR-1",
                                   "350.00", "0.00", "Y"}));
            EXPECT_EQ(line(g, 2, cols), x2);
        } else {
            ASSERT_EQ(g->Rows(), 2);
            EXPECT_EQ(line(g, 1, cols), x2);
        }
        // The request is STAT (its first line), whichever of its lines is loaded.
        EXPECT_EQ(w.chkStat()->value(), vbChecked);
        EXPECT_EQ(w.LoadedRequestNum(), "NR-1");
        EXPECT_EQ(w.txtDoctorID()->text(), "D1");
        EXPECT_EQ(w.txtDoctor()->text(), "GARCIA, PEDRO SANTOS");
        // The ward's reason, its apostrophe stored as a backtick.
        EXPECT_EQ(w.txtReason()->text(), "R/O O`NEIL SIGN");
        // The nurse is known in both passes by now, since the setter ran after an early load too.
        EXPECT_EQ(w.RequestingNurse(), "N01");
        w.done(QDialog::Rejected);
        EXPECT_FALSE(w.isLoaded());
        for (const QString &v :
             {w.IdNum(), w.HospNum(), w.ItemID(), w.RequestingNurse(), w.NursingRemarks(),
              w.Account(), w.CompanyClassID(), w.LoadedRequestNum()})
            EXPECT_EQ(v, "");
        EXPECT_FALSE(w.NursingRequest() || w.CashRequest() || w.SchedRequest() || w.Activated());
    }
    // The next opening from the main window loads nothing and stamps nothing of the last one.
    frmOutPatient &w = openAsMainWindow();
    EXPECT_FALSE(w.startUpValues().NursingRequest);
    EXPECT_EQ(w.startUpValues().ItemID, "");
    EXPECT_EQ(w.LoadedRequestNum(), "");
    EXPECT_EQ(w.grdTable()->Rows(), 2);
    EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colCode), "");
    w.done(QDialog::Rejected);
    // The two nurse passes and the main-window opening leave one entry each, so a start-up run
    // twice or an exit logged twice would show here.
    EXPECT_EQ(log().count(kOpen), 3);
    EXPECT_EQ(log().count(kExit), 3);
}

// Opens an appointment in the schedule list's own order and checks when the grid becomes usable.
// The loaded line and the doctor come from the schedule row, not from the visit.
TEST_P(OutpatientWindowTest, TheScheduleListsSequenceOpensTheAppointmentDisabled)
{
    // X1 has status 'X' and must be left out, so one line is expected. Doctor D2 differs from the
    // visit's D1 to show which source fills the doctor boxes.
    run("INSERT INTO radiology.tbRadioSchedule (RevenueID, HospNum, IDNum, ItemID, DoctorID, "
        "Status) VALUES ('XR', 'H1', 'V1B', 'X2', 'D2', ''), ('XR', 'H1', 'V1B', 'X1', 'D2', "
        "'X')");
    for (bool addToRequests : {false, true}) {
        SCOPED_TRACE(addToRequests ? "lines may be added" : "as loaded");
        session().SetupAddNurseRequests = addToRequests;
        frmOutPatient &w = frmOutPatient::instance();
        w.setSchedRequest(true);
        w.setIdNum(QStringLiteral("V1B"));
        w.setIdNum(QStringLiteral("V1B"));
        w.setRequestingNurse(QStringLiteral("N01"));
        w.setHospNum(QStringLiteral("H1"));
        // The first control access, and so the load. SchedRequest, IdNum and the nurse are set
        // before it; the account and the repeated flags below come after it.
        w.txtOPDNo()->setText(QStringLiteral("V1B"));
        w.setAccount(QString());
        w.setCashRequest(false);
        w.setSchedRequest(true);
        w.setNursingRequest(false);
        FlexGrid *g = w.grdTable();
        ASSERT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(1, Col::colCode), "X2");
        // Disabled in both passes at this point. SetupAddNurseRequests takes effect when the
        // window is shown, which is why the check after show() differs.
        EXPECT_FALSE(g->isEnabled());
        EXPECT_EQ(w.txtDoctorID()->text(), "D2");
        EXPECT_EQ(w.txtDoctor()->text(), "REYES, ANA DIAZ");
        // The sequence number comes from the database, so the test does not fix its value and just
        // requires the window to report the same one.
        const QString sequence = g->TextMatrix(1, Col::colRequestRef);
        EXPECT_FALSE(sequence.isEmpty());
        EXPECT_EQ(w.LoadedRequestNum(), sequence);
        show(w);
        EXPECT_EQ(g->isEnabled(), addToRequests);
        // The column locks stay as in a normal entry. What holds the user back is the disabled
        // grid.
        for (int col : {Col::colDepartment, Col::colCode, Col::colQuantity})
            EXPECT_FALSE(w.ColLocked(col)) << col;
        for (int col : {Col::colExam, Col::colPrice, Col::colAmount})
            EXPECT_TRUE(w.ColLocked(col)) << col;
        EXPECT_TRUE(w.Activated());
        w.done(QDialog::Rejected);
    }
}

// The OR number box is the first control touched, so the window has loaded before CashRequest is
// set. The flag therefore has to take effect when the window is shown, where Print goes off and
// Save stays on.
TEST_P(OutpatientWindowTest, TheCashPickersOrNumberTurnsSaveAndPrintOff)
{
    frmOutPatient &w = frmOutPatient::instance();
    w.setIdNum(QStringLiteral("V1B"));
    w.setHospNum(QStringLiteral("H1"));
    w.txtORNo()->setText(QStringLiteral("OR-1001"));
    w.setCashRequest(true);
    w.setNursingRequest(false);
    show(w);
    EXPECT_FALSE(w.cmdPrint()->isEnabled());
    EXPECT_TRUE(w.cmdSave()->isEnabled());
    w.done(QDialog::Rejected);
}

// Four openings that go wrong in different ways: no request line, no appointment, no setup row and
// a failing statement. In each the user is told once the load has run, and the window remains
// usable enough to be closed.
TEST_P(OutpatientWindowTest, LoadsThatFindNothingOrFailSayWhyAndTheWindowOpens)
{
    MsgBoxScript::start();
    // A completed start-up would hide the e-mail button with this setting. Finding it still
    // unhidden further down proves that the start-up ended early.
    session().RisPatientEmail = false;
    frmOutPatient &w = openAsNurseList("X9");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    // The text names the request with its arguments: the visit, '0', the section and the item that
    // was asked for.
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "There was a problem retrieving request data. "
              "(RADIOLOGY..spRadio_NurseRequestByIdNum_AllSecs 'V1B', '0', 'XR', 'X9')");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Diagnostic Imaging System");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    // The start-up stopped there: the e-mail button keeps its design state.
    EXPECT_FALSE(w.cmdEmailDetails()->isHidden());
    w.done(QDialog::Rejected);

    // Stopping and starting empties the record, so index 0 below is the first message of the next
    // opening.
    MsgBoxScript::stop();
    MsgBoxScript::start();
    frmOutPatient &s = frmOutPatient::instance();
    s.setSchedRequest(true);
    s.setIdNum(QStringLiteral("V1B"));
    // The value is not used: asking for the control is what loads the window.
    s.txtOPDNo();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "There was a problem retrieving request data. "
              "(RADIOLOGY..spRadio_SchedRequestByIdNum_AllSecs 'V1B', '0', 'XR'). Please "
              "contact IT Department.");
    s.done(QDialog::Rejected);

    // A section without its setup row: the message, and saving stays off.
    MsgBoxScript::stop();
    MsgBoxScript::start();
    run("DELETE FROM radiology.tbRadioSetup WHERE RevenueID = 'XR'");
    frmOutPatient &n = openAsMainWindow();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "Please contact IT Department for revenue settings.\r\n*Revenue Markups\r\n"
              "*Request Settings\r\n*Result security preferences");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbInformation);
    EXPECT_FALSE(n.cmdSave()->isEnabled());
    EXPECT_FALSE(n.cmdPrint()->isEnabled());
    n.done(QDialog::Rejected);

    // A statement that fails shows the failure box, the engine's text behind it.
    MsgBoxScript::stop();
    MsgBoxScript::start();
    // The setup row is put back first, so the missing table is the one thing that can fail in this
    // opening.
    test::addSetupRow(conn(), QStringLiteral("XR"));
    run("DROP TABLE station.tbNurseCommunicationFile");
    frmOutPatient &f = openAsNurseList("X1");
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    // The box shows a general line about what could not be read, while the engine's wording goes
    // into the details. The table name is looked for there without regard to case.
    EXPECT_EQ(MsgBoxScript::shown()[0].text, readFailureLine(QStringLiteral("out-patient entry")));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbCritical);
    EXPECT_TRUE(
        MsgBoxScript::shown()[0].details.contains("tbNurseCommunicationFile", Qt::CaseInsensitive))
        << MsgBoxScript::shown()[0].details.toStdString();
    EXPECT_TRUE(f.isLoaded());
    f.done(QDialog::Rejected);
}

// Checks the save buttons, the CDF button and the notice for each state of the fund. The cases
// change just the allocation and the setup row.
TEST_P(OutpatientWindowTest, TheFundCheckGuardsCompanyVisits)
{
    run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES ('HMO-1', "
        "'MEDICARE', 'P')");
    run("UPDATE patient_data.tbOutPatient SET AccountNum = 'HMO-1' WHERE IDNum = 'V1B'");
    session().PdafEnabled = QStringLiteral("1");
    struct Case {
        const char *name;
        // Decides whether an allocation row is inserted. The visit keeps its HMO-1 account in all
        // four cases.
        bool company;
        double balance;
        bool setupRow;
        bool saveShown, saveEnabled, cdfShown;
    };
    // Hidden and disabled are separate effects: an empty fund hides Save but leaves it enabled,
    // while a missing setup row leaves it shown but disabled. With no allocation row the CDF
    // button stays hidden too.
    const Case cases[] = {
        {"not a company visit", false, 0, true, true, true, false},
        {"an empty fund", true, 0, true, false, true, true},
        {"money left", true, 250, true, true, true, true},
        {"money left, no setup row", true, 250, false, true, false, true},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are reset before each case, so neither a balance nor a setup row is carried
        // over or entered twice.
        run("DELETE FROM billing.tbPDAFAllocation");
        run("DELETE FROM radiology.tbRadioSetup WHERE RevenueID = 'XR'");
        if (c.setupRow)
            test::addSetupRow(conn(), QStringLiteral("XR"));
        if (c.company)
            conn().execute(
                QStringLiteral("INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, "
                               "CompanyID, DeptID, AllocatedFund, UtilizedFund, FundBalance) "
                               "VALUES ('HMO-1', '1', 'H1', 'HMO-1', 'XR', 1000, ?, ?)"),
                {1000 - c.balance, c.balance});
        // The fourth case has no setup row and puts up a message on loading, so the boxes must be
        // scripted before the window is touched.
        MsgBoxScript::start();
        frmOutPatient &w = frmOutPatient::instance();
        w.setIdNum(QStringLiteral("V1B"));
        w.setHospNum(QStringLiteral("H1"));
        // The check fills the empty numbers from the values handed in.
        EXPECT_EQ(w.txtOPDNo()->text(), "V1B");
        EXPECT_EQ(w.txtHospNo()->text(), "H1");
        EXPECT_EQ(!w.cmdSave()->isHidden(), c.saveShown);
        EXPECT_EQ(!w.cmdPrint()->isHidden(), c.saveShown);
        EXPECT_EQ(w.cmdSave()->isEnabled(), c.saveEnabled);
        EXPECT_EQ(!w.cmdCDF()->isHidden(), c.cdfShown);
        // No fund message at the first opening, but the window itself tells why it cannot be
        // saved.
        for (const auto &m : MsgBoxScript::shown())
            EXPECT_NE(m.text, kZeroFund);
        EXPECT_EQ(!w.lblFundNotice()->isHidden(), !c.saveShown);
        if (!c.saveShown) {
            EXPECT_EQ(w.lblFundNotice()->text(), kZeroFund);
        }
        // Unloads the shared instance, so that the next case runs the start-up and its fund check
        // afresh.
        w.done(QDialog::Rejected);
    }
}

// With unified sections the fund check selects a section button, and selecting one runs the
// start-up again. The test pins how often that happens, since a selection that kept triggering
// itself would not end.
TEST_P(OutpatientWindowTest, UnifiedSectionsSwitchOnceAndTheEmptyFundIsToldAfterASwitch)
{
    run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES ('HMO-1', "
        "'MEDICARE', 'P')");
    run("UPDATE patient_data.tbOutPatient SET AccountNum = 'HMO-1' WHERE IDNum = 'V1B'");
    // 100 allocated and 100 used leave a balance of 0, the state that has to be reported.
    run("INSERT INTO billing.tbPDAFAllocation (AccountNum, SeqNum, HospNum, CompanyID, DeptID, "
        "AllocatedFund, UtilizedFund, FundBalance) VALUES ('HMO-1', '1', 'H1', 'HMO-1', 'XR', "
        "100, 100, 0)");
    Session &s = session();
    s.PdafEnabled = QStringLiteral("1");
    s.SetupUnifiedSections = true;
    MsgBoxScript::start();
    frmOutPatient &w = openAsMainWindow();
    // The check listed the user's sections and chose the current one; the choice ran the
    // start-up once more (with the message), and that pass stopped.
    ControlArray<OptionButton> &buttons = w.optDepartment();
    // The user's sections in their list's order, by name.
    EXPECT_EQ(buttons[1]->text(), "US");
    EXPECT_EQ(buttons[1]->toolTip(), "ULTRASOUND");
    EXPECT_EQ(buttons.tag(2), "XR");
    EXPECT_FALSE(buttons[2]->isHidden());
    EXPECT_TRUE(buttons[3]->isHidden());
    EXPECT_TRUE(buttons[2]->value());
    EXPECT_FALSE(w.frdepartment()->isHidden());
    // One entry for the opening and one for the run caused by selecting the current section. A
    // third would mean that the second pass had selected again.
    EXPECT_EQ(log().count(kOpen), 2);
    int told = 0;
    // The comparison gives 1 or 0, so the sum is the number of fund messages. Just one of the two
    // passes may show it.
    for (const auto &m : MsgBoxScript::shown())
        told += m.text == kZeroFund;
    EXPECT_EQ(told, 1);

    // Another section: the lines go, the caption names the section and the start-up runs again.
    w.grdTable()->setTextMatrix(1, Col::colCode, QStringLiteral("X1"));
    // Setting the value acts like a user's click: it changes the session's section and logs one
    // more start-up.
    buttons[1]->setValue(true);
    EXPECT_EQ(s.CurrentRevenueID, "US");
    EXPECT_EQ(w.windowTitle(), "ULTRASOUND REQUESTS STATUS");
    EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colCode), "");
    EXPECT_EQ(w.grdTable()->TextMatrix(0, Col::colCode), "Code");
    EXPECT_EQ(log().count(kOpen), 3);
    w.done(QDialog::Rejected);
}

// The title depends on the visit found in the OPD box, so the same window gives two titles before
// and after that box is filled.
TEST_P(OutpatientWindowTest, AFoundationPatientTitlesTheWindow)
{
    frmOutPatient &w = openAsMainWindow("V2B");
    EXPECT_TRUE(w.isBrovaskPatient(QStringLiteral("V2B")));
    EXPECT_FALSE(w.isBrovaskPatient(QStringLiteral("V1B")));
    // A visit that is not on file counts as not being a foundation patient and is no error.
    EXPECT_FALSE(w.isBrovaskPatient(QStringLiteral("NOVISIT")));
    // The first start-up saw an empty OPD number and gave the section's caption; the next one
    // sees the box filled.
    EXPECT_EQ(w.windowTitle(), "X-RAY REQUESTS STATUS");
    // Runs the start-up again by hand, now with V2B in the box.
    w.InitRequestEntry(true);
    EXPECT_EQ(w.windowTitle(), "BROVASK PATIENT");
    w.done(QDialog::Rejected);
}

// Checks the exchange in an ordinary box and in the grid's text box. In the Code cell it works
// together with the upper-case filter, so a'b ends as A`B.
TEST_P(OutpatientWindowTest, AnApostropheTypedAnywhereBecomesABacktick)
{
    frmOutPatient &w = openAsMainWindow();
    show(w);
    QTest::keyClicks(w.txtReason(), "O'NEIL");
    EXPECT_EQ(w.txtReason()->text(), "O`NEIL");
    w.grdTable()->moveTo(1, Col::colCode);
    QTest::keyClicks(w.txtEntry(), "a'b");
    EXPECT_EQ(w.grdTable()->TextMatrix(1, Col::colCode), "A`B");
    w.done(QDialog::Rejected);
}

// Nothing has been entered and the question still comes. The next answer is set before each click,
// because the box is answered while click() is running.
TEST_P(OutpatientWindowTest, ExitAsksEveryTime)
{
    MsgBoxScript::start();
    frmOutPatient &w = openAsMainWindow();
    MsgBoxScript::setNextAnswer(vbNo);
    w.cmdClose()->click();
    EXPECT_TRUE(w.isLoaded());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Data is not saved. Abandon current entry?");
    EXPECT_EQ(MsgBoxScript::shown()[0].style, vbQuestion | vbYesNo);
    MsgBoxScript::setNextAnswer(vbYes);
    w.cmdClose()->click();
    EXPECT_FALSE(w.isLoaded());
    // After one No and one Yes, a single opening is followed by two exit entries. The comparison
    // is exact, so the order counts too.
    EXPECT_EQ(log(), kOpen + kExit + kExit);
}

// A revocation has to change two tables, the ward's request and its logbook, and then close the
// window. Status "P" keeps the request open to loading, and the logbook row starts with no status
// at all.
TEST_P(OutpatientWindowTest, ADoubleClickRevokesTheWardsRequestOnlyInANurseEntry)
{
    addNurseLine("NR-1", "X1", "Y", "P");
    run("INSERT INTO station.tbNurseLogbook (IDNum, RequestNum, ItemID, RevenueID, "
        "RecordStatus) VALUES ('V1B', 'NR-1', 'X1', 'XR', NULL)");
    // Joins status and user of both tables into one string, so a half-finished update shows at
    // once. COALESCE is needed because a single NULL would turn the whole concatenation into NULL.
    auto states = [this] {
        return conn()
            .query(QStringLiteral(
                "SELECT COALESCE(n.RecordStatus, '') || '/' || COALESCE(n.Revoke_UserID, "
                "'') || '/' || COALESCE(l.RecordStatus, '') || '/' || "
                "COALESCE(l.ProcessBy, '') AS S FROM station.tbNurseCommunicationFile n "
                "JOIN station.tbNurseLogbook l ON l.IDNum = n.IDNum AND l.RequestNum = "
                "n.RequestNum AND l.ItemID = n.ItemID"))
            .text(QStringLiteral("S"));
    };
    MsgBoxScript::start();
    // Not a nurse entry: nothing is asked.
    frmOutPatient &m = openAsMainWindow();
    m.grdTable_DblClick();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    m.done(QDialog::Rejected);

    frmOutPatient &w = openAsNurseList("X1");
    w.grdTable()->moveTo(1, Col::colCode);
    MsgBoxScript::setNextAnswer(vbNo);
    w.grdTable_DblClick();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Do you want to cancel request?");
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "Warning");
    // The two literals join to "P///": the request keeps its status and the other three fields
    // stay empty after a No.
    EXPECT_EQ(states(), "P//"
                        "/");
    EXPECT_TRUE(w.isLoaded());
    MsgBoxScript::setNextAnswer(vbYes);
    w.grdTable_DblClick();
    // Request and logbook both carry "R" and the clerk who revoked.
    EXPECT_EQ(states(), "R/CLERK/R/CLERK");
    EXPECT_FALSE(w.isLoaded());
    // Revoked, it is no longer waiting.
    frmOutPatient &again = openAsNurseList("X1");
    EXPECT_EQ(again.grdTable()->TextMatrix(1, Col::colCode), "");
    again.done(QDialog::Rejected);
}

// TEST_P bodies run only when their suite is instantiated, so each fixture with tests of its own
// needs such a line.
RIS_DB_TEST_SUITE(OutpatientWindowTest);

} // namespace
} // namespace ris

namespace ris {
namespace {

// Adds rates, free and unpriced exams and two visits to the window fixture. The base fixture's
// tests are not run again here, because they belong to its own suite.
class OutpatientPricingTest : public OutpatientWindowTest {
protected:
    void SetUp() override
    {
        OutpatientWindowTest::SetUp();
        // A skip or a fatal failure in the base set-up does not end this method, and without this
        // check the statements below would run on a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // X2 now has four prices, so the amount alone tells which rate was chosen: 600.50, 700,
        // 450 or 480.
        run("UPDATE radiology.tbBillExamListing SET RateB = 700, HMORateA = 450, HMORateB = 480 "
            "WHERE ItemID = 'X2'");
        // X0 and XZ both come without a price and differ in isFreeItem. That makes X0 acceptable
        // at zero and XZ a refusal.
        test::addExam(conn(), "XR", "X0", "FREE READING",
                      {{"Classification", "A"},
                       {"FixRate", "N"},
                       {"isFreeItem", "1"},
                       {"OpenQuantity", "1"},
                       {"ChargeCount", 4}});
        test::addExam(conn(), "XR", "XZ", "UNPRICED",
                      {{"Classification", "A"}, {"FixRate", "N"}, {"isFreeItem", "0"}});
        // SpecialHMO 'B' points at the second HMO rate. V3B belongs to this company, and V4B is
        // the emergency visit.
        run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class, SpecialHMO) VALUES "
            "('HMO-1', 'MEDICARE', 'P', 'B')");
        test::addVisit(conn(), "V3B", "H1", {{"AccountNum", "HMO-1"}});
        test::addVisit(conn(), "V4B", "H1", {{"ERPatient", "1"}});
    }
    // Types the code into the current line's Code cell and confirms it.
    void enterCode(frmOutPatient &w, int row, const char *code)
    {
        FlexGrid *g = w.grdTable();
        if (g->Rows() <= row)
            g->setRows(row + 1);
        // Writes the department straight into the cell, so a test can start at Code on whichever
        // row it needs without walking there by Enter.
        g->setTextMatrix(row, Col::colDepartment, session().CurrentRevenueID);
        g->moveTo(row, Col::colCode);
        // Replaces what the box holds and sends no key events. Enter below is what starts the
        // look-up.
        w.txtEntry()->setText(QString::fromLatin1(code));
        QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    }
};

// One exam priced for different visits and settings, to show that the rate needs both the right
// patient and the setting switched on.
TEST_P(OutpatientPricingTest, TheRateFollowsThePatientAndTheSectionsSettings)
{
    struct Case {
        const char *name;
        const char *visit;
        bool erRates, companyRates;
        const char *company;
        const char *price;
    };
    // The cash visit keeps 600.50 with both settings on. The emergency visit gets 700.00 only
    // while erRates is on. The company visit gets 480.00 through its company's SpecialHMO 'B', but
    // with the section's company setting "4" it gets 450.00 instead.
    const Case cases[] = {
        {"cash", "V1B", true, true, "", "600.50"},
        {"emergency", "V4B", true, false, "", "700.00"},
        {"emergency rates off", "V4B", false, false, "", "600.50"},
        {"special HMO", "V3B", false, true, "", "480.00"},
        {"HMO by the company setting", "V3B", false, true, "4", "450.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Session &s = session();
        s.SetupEROut = c.erRates;
        s.SetupCompanyRates = c.companyRates;
        s.SetupCompany = QString::fromLatin1(c.company);
        frmOutPatient &w = openAsMainWindow(c.visit);
        show(w);
        enterCode(w, 1, "x2");
        FlexGrid *g = w.grdTable();
        // The rate appears three times: as Price, in column 10 and, with quantity 1, as Amount.
        EXPECT_EQ(
            line(g, 1, {2, 3, 4, 10, 5, 6, 7, 9, 19}),
            QStringList({"X2", "SKULL APL", c.price, c.price, "1", c.price, "B", "N", "False"}));
        // Not fixed: the cursor stops at Price.
        EXPECT_EQ(g->Col(), Col::colPrice);
        EXPECT_EQ(w.txtTotal()->text(), c.price);
        w.done(QDialog::Rejected);
    }
}

// A refused code must leave no trace, because name, price or amount left behind would be counted
// in the total or written by a save. Zero price, duplicate and unknown code are tried in turn.
TEST_P(OutpatientPricingTest, ARefusedExamLeavesNothingOnItsLine)
{
    MsgBoxScript::start();
    frmOutPatient &w = openAsMainWindow();
    show(w);
    FlexGrid *g = w.grdTable();
    // A zero price of an exam that is not free.
    enterCode(w, 1, "XZ");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "Cannot process Zero Amount. Contact IT department for details.");
    // The cells are empty again and the cursor has not moved on, so the next code can be typed at
    // once.
    EXPECT_EQ(line(g, 1, {2, 3, 4, 6}), QStringList({"", "", "", ""}));
    EXPECT_EQ(g->Col(), Col::colCode);
    EXPECT_TRUE(w.txtEntry()->isVisible());

    // A free item at zero: taken, editable, its counter shown; its open quantity unlocks Quantity.
    enterCode(w, 1, "X0");
    // Column 9 reads "Y" although X0 was stored with FixRate "N".
    EXPECT_EQ(line(g, 1, {2, 4, 9}), QStringList({"X0", "0.00", "Y"}));
    EXPECT_EQ(session().ExamOpenQuantity, "1");
    EXPECT_FALSE(w.ColLocked(Col::colQuantity));
    auto *counter = w.findChild<QLabel *>(QStringLiteral("lblChargeCount"));
    EXPECT_EQ(counter->text(), " Exam (code : X0) Charge Counter : 4");

    // The same exam on a second line: refused, and it adds nothing to the total.
    enterCode(w, 2, "X1");
    const QString total = w.txtTotal()->text();
    EXPECT_EQ(total, "350.00");
    enterCode(w, 3, "X1");
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Exam already selected.");
    EXPECT_EQ(line(g, 3, {2, 3, 4, 6, 36}), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(w.txtTotal()->text(), total);
    // A code nothing matches (its pick list left) is refused where it was typed: said, and the
    // line keeps nothing of it, so a later Save neither asks for its quantity nor writes it.
    const int shown = MsgBoxScript::shown().size();
    test::answerNextModal([](QWidget *list) { QMetaObject::invokeMethod(list, "reject"); });
    enterCode(w, 3, "NOSUCH");
    ASSERT_EQ(MsgBoxScript::shown().size(), shown + 1);
    EXPECT_EQ(MsgBoxScript::shown().last().text,
              "The exam code NOSUCH is not in the section's exams.");
    EXPECT_EQ(line(g, 3, {2, 3}), QStringList({"", ""}));
    EXPECT_EQ(g->Col(), Col::colCode);
    w.done(QDialog::Rejected);
}

// Follows one amount through the mark-ups as boxes, clock and line type change. Each mark-up is
// worked out from the 600.50 base and added, and taking one away restores the former amount.
TEST_P(OutpatientPricingTest, TheBoxesTheClockAndAStatLineMoveTheAmounts)
{
    test::addSetupRow(conn(), QStringLiteral("CT"),
                      {{"Markup", "50"},
                       {"MarkUpOperator", "+"},
                       {"ERPatientMarkUp", "0.5"},
                       {"ERPatientOperator", "*"},
                       {"HolidayMarkUp", "100"},
                       {"HolidayOperator", "+"},
                       {"PMarkUp", "0"},
                       {"HighestMarkUpLimit", "0"}});
    // Holiday adds 100, beyond regular hours adds 25 and STAT adds 50, while the emergency mark-up
    // multiplies by 0.5. PMarkUp is 0, which is why the portable box is disabled.
    run("UPDATE radiology.tbRadioSetup SET Markup = '50', MarkUpOperator = '+', ERPatientMarkUp = "
        "'0.5', ERPatientOperator = '*', HolidayMarkUp = '100', HolidayOperator = '+', PMarkUp = "
        "'0', BeyondRegHrsMarkUp = '25', BeyondRegHrsMarkUpOperator = '+' WHERE RevenueID = 'XR'");
    // The 1900 dates are mere carriers: the clock in this test is in 2026, and the time of day
    // decides whether 19:30 lies outside 06:00 to 18:00.
    run("UPDATE radiology.tbRadioSetup SET BeyondRegHrsFrom = '1900-01-01 06:00:00', "
        "BeyondRegHrsTo = '1900-01-01 18:00:00' WHERE RevenueID = 'XR'");
    // A Sunday evening: the holiday box ticks itself and the clock is past regular hours.
    conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 12, 27), QTime(19, 30)));
    frmOutPatient &w = openAsMainWindow();
    show(w);
    EXPECT_EQ(w.chkHoliday()->value(), vbChecked);
    EXPECT_TRUE(w.BeyondRegularHours());
    EXPECT_FALSE(w.chkPortable()->isEnabled()); // no portable mark-up
    EXPECT_TRUE(w.chkStat()->isEnabled());
    enterCode(w, 1, "X2"); // 600.50 + holiday 100 + beyond 25
    FlexGrid *g = w.grdTable();
    EXPECT_EQ(g->TextMatrix(1, Col::colAmount), "725.50");
    w.chkHoliday()->setValue(vbUnchecked);
    EXPECT_EQ(g->TextMatrix(1, Col::colAmount), "625.50");
    w.chkERPatient()->setValue(vbChecked); // + 600.50 × 0.5
    // 625.50 + 300.25 = 925.75. Half is taken from the 600.50 base; half of the running 625.50
    // would give 312.75.
    EXPECT_EQ(g->TextMatrix(1, Col::colAmount), "925.75");
    EXPECT_EQ(w.txtTotal()->text(), "925.75");
    w.chkERPatient()->setValue(vbUnchecked);
    // The line set to Stat takes the STAT mark-up and shows it in column 40.
    g->moveTo(1, Col::colRequestType);
    w.cmbType()->setCurrentText(QStringLiteral("Stat"));
    int enter = 13;
    w.cmbType_KeyPress(enter);
    // The cell shows the mark-up's operator and value in place of the word Stat. The amount goes
    // from 625.50 to 675.50.
    EXPECT_EQ(g->TextMatrix(1, Col::colRequestType), "+ 50");
    EXPECT_EQ(g->TextMatrix(1, Col::colAmount), "675.50");
    EXPECT_EQ(w.txtTotal()->text(), "675.50");
    w.done(QDialog::Rejected);

    // A weekday morning within hours, with a fixed holiday today and one of last year.
    run("INSERT INTO build_file.tbcoHolidays (HolidayDate, isFixed, HolidayName) VALUES "
        "('2025-12-30 00:00:00', '1', 'RIZAL DAY'), ('2026-12-30 00:00:00', '1', 'RIZAL DAY')");
    // Two weekdays in a row, and just the 30th has a holiday row for its own year. Both are
    // checked at 9:00, inside regular hours.
    for (const QDate day : {QDate(2026, 12, 29), QDate(2026, 12, 30)}) {
        conn().dialect().setFixedServerTime(QDateTime(day, QTime(9, 0)));
        frmOutPatient &h = openAsMainWindow();
        EXPECT_EQ(h.chkHoliday()->value(), day.day() == 30 ? vbChecked : vbUnchecked);
        EXPECT_FALSE(h.BeyondRegularHours());
        h.done(QDialog::Rejected);
    }
}

RIS_DB_TEST_SUITE(OutpatientPricingTest);

} // namespace
} // namespace ris

namespace ris {
namespace {

// Adds two stocked items and the components that look them up, for lines whose revenue code has a
// location.
class OutpatientSupplyTest : public OutpatientPricingTest {
protected:
    void SetUp() override
    {
        OutpatientPricingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        run("INSERT INTO inventory.tbInvMaster (ItemID, ItemName, IsDrug, IsActive) VALUES "
            "('1001', 'IOHEXOL 300 50ML', 0, 1), ('1002', 'SYRINGE 10CC', 0, 1)");
        // The in and out prices differ for both items, so the price in the grid shows which column
        // was read.
        run("INSERT INTO inventory.tbInvLocationItems (LocationID, ItemID, SellingPriceIn, "
            "SellingPriceOut) VALUES ('LOC1', '1001', 1450, 1200.5), ('LOC1', '1002', 30, 25)");
        // Created after the base set-up, since both components are handed a pointer to its
        // connection.
        Session &s = session();
        s.DrugListComponent = components::createComponent<components::DrugListComponent>();
        s.DrugListComponent->InitConnection(&conn());
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
    }
    void TearDown() override
    {
        // Released before the base TearDown, which ends the connection they point to.
        session().DrugListComponent.reset();
        session().DrugInfoComponent.reset();
        OutpatientPricingTest::TearDown();
    }
    // A supply revenue code in Department, then the item typed into Code.
    void enterSupply(frmOutPatient &w, int row, const char *item)
    {
        FlexGrid *g = w.grdTable();
        if (g->Rows() <= row)
            g->setRows(row + 1);
        g->moveTo(row, Col::colDepartment);
        w.txtEntry()->setText(QStringLiteral("C2"));
        QTest::keyClick(w.txtEntry(), Qt::Key_Return);
        // Stops here if the revenue code was not accepted, since the item would otherwise be typed
        // into the wrong cell.
        ASSERT_EQ(g->Col(), Col::colCode);
        w.txtEntry()->setText(QString::fromLatin1(item));
        QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    }
};

// A number is looked up directly, a name opens a pick list. The price follows two settings: the
// out price 1200.50 by default, the in price 1450.00 with RisSellingPriceIn, and 0.00 with
// SetupZeroSupply, which is taken without the zero-amount refusal an exam gets.
TEST_P(OutpatientSupplyTest, ASupplyByNumberOrNameAtItsRevenuesLocation)
{
    MsgBoxScript::start();
    struct Case {
        bool priceIn, zero;
        const char *price;
    };
    for (const Case &c :
         {Case{false, false, "1200.50"}, Case{true, false, "1450.00"}, Case{false, true, "0.00"}}) {
        Session &s = session();
        s.RisSellingPriceIn = c.priceIn;
        s.SetupZeroSupply = c.zero;
        frmOutPatient &w = openAsMainWindow();
        show(w);
        enterSupply(w, 1, "1001");
        FlexGrid *g = w.grdTable();
        EXPECT_EQ(line(g, 1, {1, 2, 3, 4, 5, 20}),
                  QStringList({"C2", "1001", "IOHEXOL 300 50ML", c.price, "1", "LOC1"}));
        w.done(QDialog::Rejected);
    }
    // Session flags outlast the window, so they are put back before the next opening. The 25.00
    // expected below is the out price.
    session().SetupZeroSupply = false;
    session().RisSellingPriceIn = false;
    frmOutPatient &w = openAsMainWindow();
    show(w);
    // A name opens the location's list, titled by the revenue's name.
    QString title;
    // The title is read before Enter picks the row, because the list closes on the pick. "syr"
    // matches one item, so the first row is the right one.
    test::answerNextModal([&](QWidget *list) {
        title = list->windowTitle();
        QTest::keyClick(list->focusWidget(), Qt::Key_Return);
    });
    enterSupply(w, 1, "syr");
    EXPECT_EQ(title, "Contrast Media");
    EXPECT_EQ(line(w.grdTable(), 1, {2, 3, 4}), QStringList({"1002", "SYRINGE 10CC", "25.00"}));
    // An item the location does not stock.
    enterSupply(w, 2, "9999");
    EXPECT_EQ(MsgBoxScript::shown().last().text, "Supply not found on file.");
    // Unlike a refused exam code, the typed number stays in the cell, and the cursor stays on it
    // for correction.
    EXPECT_EQ(w.grdTable()->TextMatrix(2, Col::colCode), "9999");
    EXPECT_EQ(w.grdTable()->Col(), Col::colCode);
    w.done(QDialog::Rejected);
}

RIS_DB_TEST_SUITE(OutpatientSupplyTest);

} // namespace
} // namespace ris

namespace ris {
namespace {

// Adds no data of its own. It gives the tests of the side panels a suite name while they use the
// seeds of the three fixtures above.
class OutpatientPanelsTest : public OutpatientSupplyTest {};

// The supplies grid remembers for each row the exam and the entry line it came from. This lets a
// replaced exam clear its own rows without touching another line's.
TEST_P(OutpatientPanelsTest, EachExamsSuppliesAppendAndAReplacedExamBlanksItsRowsInPlace)
{
    session().SetupFilmStockCard = true;
    // COUNT(*) + 1 numbers the supplies within an exam: the first gets 1, because an aggregate
    // returns a row even when nothing matches, and X1's second gets 2. The exam is bound twice, as
    // a value and for the count.
    auto supply = [this](const char *exam, const char *item, const char *inventory) {
        conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, "
                                      "ExamCode, LineNo, DeptRevenueID, ItemID, ItemDesc, "
                                      "Quantity, Location, InventoryCode) SELECT 'XR', ?, "
                                      "COUNT(*) + 1, 'C2', ?, 'SUPPLY ' || ?, 2, 'LOC1', ? FROM "
                                      "radiology.tbRadioBuildSupplies WHERE ExamCode = ?"),
                       {QString::fromLatin1(exam), QString::fromLatin1(item),
                        QString::fromLatin1(item),
                        inventory ? QVariant(QString::fromLatin1(inventory)) : QVariant(),
                        QString::fromLatin1(exam)});
    };
    supply("X1", "1001", "INV-1");
    supply("X1", "1002", nullptr);
    supply("X2", "1002", "INV-2");
    supply("X0", "1001", "INV-1");
    frmOutPatient &w = openAsMainWindow();
    show(w);
    FlexGrid *s = w.grdSupplies();
    EXPECT_EQ(s->Cols(), 9);
    EXPECT_EQ(s->TextMatrix(0, 8), "Exam Row");
    // Shows each supply as item/exam/entry line. A row that was emptied reads "//".
    auto rows = [s] {
        QStringList out;
        for (int r = 1; r < s->Rows(); ++r)
            out << s->TextMatrix(r, 2) + "/" + s->TextMatrix(r, 7) + "/" + s->TextMatrix(r, 8);
        return out;
    };
    // The supplies of a line load as the cursor leaves it for the next line.
    auto finishLine = [&](int row) {
        // The number of stops depends on the exam, since X2 also halts at Price. Enter is
        // therefore pressed until the row changes, three times at the most.
        for (int i = 0; i < 3 && w.grdTable()->Row() == row; ++i)
            QTest::keyClick(w.txtEntry(), Qt::Key_Return);
    };
    enterCode(w, 1, "X1");
    finishLine(1);
    EXPECT_EQ(rows(), QStringList({"1001/X1/1", "1002/X1/1"}));
    enterCode(w, 2, "X2");
    finishLine(2);
    EXPECT_EQ(rows(), QStringList({"1001/X1/1", "1002/X1/1", "1002/X2/2"}));
    EXPECT_EQ(w.SupplyRowCount(), 3);
    // Line 2 takes another exam: its old rows are emptied where they stand.
    w.grdTable()->setTextMatrix(2, Col::colCode, QString());
    enterCode(w, 2, "X0");
    finishLine(2);
    // The emptied row keeps its place and the new one goes to the end, so rows of other lines do
    // not shift.
    EXPECT_EQ(rows(), QStringList({"1001/X1/1", "1002/X1/1", "//", "1001/X0/2"}));

    // The save posts every row of the exam with the row's item code; no inventory code is "CS".
    w.txtRoomNo()->setText(QStringLiteral("OPD"));
    w.SaveOutPatientSupplies(QStringLiteral("XR-0001"), QStringLiteral("X1"));
    QStringList posted;
    for (db::RecordSet rs = conn().query(QStringLiteral(
             "SELECT InventoryCode, HospNum, IDNum, ItemID, RefNum, Quantity, LocationID, RoomID "
             "FROM inventory.tbInvStockCard ORDER BY StockCardID"));
         !rs.eof(); rs.moveNext()) {
        QStringList v;
        for (int i = 0; i < rs.fieldCount(); ++i)
            v << rs.field(i).text();
        // Quantity is rewritten through a double, so 2 and 2.00 compare alike however the engine
        // prints the column.
        v[5] = QString::number(rs.field(5).toDouble());
        posted << v.join("|");
    }
    // Posted in the grid's order, each with quantity 2. The second row has no inventory code and
    // falls back to "CS".
    EXPECT_EQ(posted, QStringList({"INV-1|H1|V1B|1001|XR-0001|2|LOC1|OPD",
                                   "CS|H1|V1B|1002|XR-0001|2|LOC1|OPD"}));
    // The button shows and hides the frame.
    EXPECT_FALSE(w.fraSupplies()->isVisible());
    w.cmdSupplies()->click();
    EXPECT_TRUE(w.fraSupplies()->isVisible());
    w.cmdSupplies()->click();
    EXPECT_FALSE(w.fraSupplies()->isVisible());
    w.done(QDialog::Rejected);
}

// The diagnosis comes from the visit's stored complaint and replaces what was typed, while a typed
// reason is saved and comes back. The three openings show saving, reloading and a visit with
// nothing stored.
TEST_P(OutpatientPanelsTest, TheBriefHistoryFillsDiagnosisReasonAndHistory)
{
    run("INSERT INTO patient_data.tbOutPatientHistory (IDNum, ChiefComplaints) VALUES ('V1B', "
        "'COUGH FOR 2 WEEKS')");
    frmOutPatient &w = openAsMainWindow();
    // Typed reason and history are kept for the visit, trimmed.
    w.txtDiagnosis()->setText(QStringLiteral("typed"));
    w.txtReason()->setText(QStringLiteral("  R/O PNEUMONIA "));
    w.GetDiagnosis();
    EXPECT_EQ(w.txtDiagnosis()->text(), "COUGH FOR 2 WEEKS");
    EXPECT_EQ(w.txtReason()->text(), "R/O PNEUMONIA");
    EXPECT_EQ(w.txtBriefHistory()->text(), "");
    w.done(QDialog::Rejected);
    // The next opening finds them again once its OPD number is in.
    frmOutPatient &again = openAsMainWindow();
    // Called again explicitly, as the OPD number is filled in after the load and the boxes depend
    // on it.
    again.GetDiagnosis();
    EXPECT_EQ(again.txtReason()->text(), "R/O PNEUMONIA");
    EXPECT_EQ(again.ChiefComplaint(), "COUGH FOR 2 WEEKS");
    again.done(QDialog::Rejected);
    // A visit without any history leaves the boxes as typed.
    frmOutPatient &other = openAsMainWindow("V2B");
    other.txtDiagnosis()->setText(QStringLiteral("kept"));
    other.GetDiagnosis();
    EXPECT_EQ(other.txtDiagnosis()->text(), "kept");
    other.done(QDialog::Rejected);
}

// Checks the company look-up by code and by name, then the doctor code with and without outside
// doctors allowed.
TEST_P(OutpatientPanelsTest, CompanyDoctorAndTheDoctorCodesKeys)
{
    MsgBoxScript::start();
    run("INSERT INTO build_file.tbCoCompany (AccountNum, Company, Class) VALUES ('CORP-1', "
        "'PACIFIC POWER', 'C')");
    frmOutPatient &w = openAsMainWindow();
    show(w);
    // Lower case on purpose: the look-up finds the account and writes it back as stored.
    w.txtAccountNum()->setText(QStringLiteral("corp-1"));
    w.cmdAccount_Click();
    EXPECT_EQ(w.txtAccountNum()->text(), "CORP-1");
    EXPECT_EQ(w.txtAccount()->text(), "PACIFIC POWER");
    // A company list left without a pick says nothing and leaves the company as it was.
    w.txtAccountNum()->setText(QStringLiteral("PACIFIC"));
    MsgBoxScript::clear();
    test::answerNextModal([](QWidget *list) { QMetaObject::invokeMethod(list, "reject"); });
    // Counted so that the silence checked below means something. Without it the test would also
    // pass if the list had not opened.
    const int answered = test::answeredModals();
    w.cmdAccount_Click();
    EXPECT_EQ(test::answeredModals(), answered + 1) << "the list was shown";
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty())
        << MsgBoxScript::shown().value(0).text.toStdString();
    EXPECT_EQ(w.txtAccountNum()->text(), "PACIFIC");
    EXPECT_EQ(w.txtAccount()->text(), "PACIFIC POWER");

    // Enter on a doctor code looks it up; codes holding a 0 can be typed.
    test::addDoctor(conn(), "D10", "CRUZ", "JOSE", {{"MiddleName", "REYES"}});
    struct Case {
        bool outside;
        const char *code;
        const char *id, *name;
        bool nameOpen;
    };
    // "D10" is found and shows that a 0 inside a code is let through. A lone "0" stays and opens
    // the name box for typing when outside doctors are allowed, and is cleared when they are not.
    for (const Case &c : {Case{false, "D10", "D10", "CRUZ, JOSE REYES", false},
                          Case{true, "0", "0", "", true}, Case{false, "0", "", "", false}}) {
        SCOPED_TRACE(c.code);
        session().SetupOutsideDoctors = c.outside;
        // A name left from before, so the look-up has to replace or empty it and cannot pass by
        // doing nothing.
        w.txtDoctor()->setText(QStringLiteral("OLD"));
        w.txtDoctorID()->clear();
        QTest::keyClicks(w.txtDoctorID(), c.code);
        EXPECT_EQ(w.txtDoctorID()->text(), c.code);
        QTest::keyClick(w.txtDoctorID(), Qt::Key_Return);
        EXPECT_EQ(w.txtDoctorID()->text(), c.id);
        if (c.nameOpen) {
            EXPECT_EQ(w.txtDoctor()->text(), "");
            EXPECT_FALSE(w.txtDoctor()->isReadOnly());
        } else if (QString(c.id) == "D10") {
            EXPECT_EQ(w.txtDoctor()->text(), c.name);
        }
    }
    w.done(QDialog::Rejected);
}

// Covers the e-mail address panel and then the check that a charge slip has not been charged for
// e-mail already.
TEST_P(OutpatientPanelsTest, EmailDetailsAndTheChargeSlipCheck)
{
    MsgBoxScript::start();
    // Marks X2 as the e-mail charge. Slip 000123X holds X1 and X2 and counts as charged, while
    // 000124X holds X1 alone and does not.
    run("UPDATE radiology.tbBillExamListing SET isEmailCharge = '1' WHERE ItemID = 'X2'");
    run("UPDATE radiology.tbRadiologyRevenues SET RefNumSuffix = 'X' WHERE RevenueID = 'XR'");
    test::addRequestLine(conn(), "1", "XR",
                         {{"RefNum", "000123X"}, {"SlipNum", ""}, {"ItemID", "X1"}});
    test::addRequestLine(conn(), "2", "XR",
                         {{"RefNum", "000123X"}, {"SlipNum", ""}, {"ItemID", "X2"}});
    test::addRequestLine(conn(), "3", "XR",
                         {{"RefNum", "000124X"}, {"SlipNum", ""}, {"ItemID", "X1"}});
    frmOutPatient &w = openAsMainWindow();
    show(w);
    w.cmdEmailDetails()->click();
    ASSERT_TRUE(w.fraEmail()->isVisible());
    // Two invalid addresses: two messages, both emptied, the panel closes.
    w.txtEmailAdd(0)->setText(QStringLiteral("bad"));
    w.txtEmailAdd(1)->setText(QStringLiteral("mary@example.com"));
    w.txtEmailAdd(2)->setText(QStringLiteral("also bad"));
    w.findChild<QPushButton *>(QStringLiteral("cmdOkEmailAdds"))->click();
    EXPECT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Invalid Email Address");
    EXPECT_EQ(w.txtEmailAdd(0)->text(), "");
    EXPECT_EQ(w.txtEmailAdd(1)->text(), "mary@example.com");
    EXPECT_EQ(w.txtEmailAdd(2)->text(), "");
    EXPECT_FALSE(w.fraEmail()->isVisible());
    // Cancel empties boxes 1 and 2 only.
    w.cmdEmailDetails()->click();
    w.txtEmailAdd(0)->setText(QStringLiteral("a@example.com"));
    w.findChild<QPushButton *>(QStringLiteral("cmdCancelOK"))->click();
    EXPECT_EQ(w.txtEmailAdd(0)->text(), "a@example.com");
    EXPECT_EQ(w.txtEmailAdd(1)->text(), "");

    struct Case {
        const char *slip;
        QStringList messages;
        const char *left;
    };
    // An accepted slip number stays in its box; an unknown or already charged one is cleared after
    // its message. An empty box is passed over without a message.
    const Case cases[] = {
        {"", {}, ""},
        {"000999X", {"Chargeslip not found!"}, ""},
        {"000123X", {"Request has already charged with e-mail service fee."}, ""},
        {"000124X", {}, "000124X"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slip);
        // Starts a fresh record for each case, since the messages are compared as a complete list.
        MsgBoxScript::stop();
        MsgBoxScript::start();
        w.txtEmailChargeSlip()->setText(QString::fromLatin1(c.slip));
        w.txtEmailChargeSlip_Validate();
        QStringList shown;
        for (const auto &m : MsgBoxScript::shown())
            shown << m.text;
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(w.txtEmailChargeSlip()->text(), c.left);
    }
    w.done(QDialog::Rejected);
}

// The line's film counts are handed to the dialog and written back after it is accepted. Columns
// 12, 13 and 14 match films 1, 2 and 3.
TEST_P(OutpatientPanelsTest, ALinesFilmCountsGoThroughTheFilmDialog)
{
    frmOutPatient &w = openAsMainWindow();
    show(w);
    FlexGrid *g = w.grdTable();
    g->setTextMatrix(1, 12, QStringLiteral("2.5"));
    g->setTextMatrix(1, 13, QStringLiteral("3.5"));
    g->setTextMatrix(1, 14, QString());
    g->moveTo(1, Col::colCode);
    std::vector<int> seen;
    // Runs while the dialog is open: it first reads what the line handed in, then changes film 3
    // and accepts, as a user would.
    test::answerNextModal([&](QWidget *) {
        for (int i = 1; i <= 7; ++i)
            seen.push_back(frmFilms::instance().Film(i));
        frmFilms::instance().setFilm(3, 4);
        frmFilms::instance().accept();
    });
    w.cmdFilm_Click();
    // Must hold before the elements are read below, since it would fail if the dialog had not
    // opened and the vector were empty.
    ASSERT_EQ(seen.size(), 7u);
    // 2.5 becomes 2 and 3.5 becomes 4. Rounding halves upwards would give 3 for the first. An
    // empty cell counts as 0.
    EXPECT_EQ(seen[0], 2); // halves to the even neighbour
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(g->TextMatrix(1, 14), "4");
    w.done(QDialog::Rejected);
}

RIS_DB_TEST_SUITE(OutpatientPanelsTest);

} // namespace
} // namespace ris
