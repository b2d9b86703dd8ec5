// The late-charge entry: the patient header and its rate class, the checks before saving, the
// surgical-history check, the order of the cells of each kind of line, the key filters, the
// pricing of a line through the window and the mark-up pass on a change of a box.

#include "core/msgbox.h"
#include "core/sections.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/receivables.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "platform/search/codesearchdialog.h"
#include "receivables/entry/frmreceivableentry.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace ris {
namespace {

using E = frmReceivableEntry;

// Fixture that drives a real entry window over a seeded database. arrange fills the tables and the
// session, open builds the window for one visit or admission, enter types into one cell through
// the entry box, and cells reads a line back. The listing callback reads room and attending from
// the fixture, so a test steers what the next window is told about the patient by setting them
// before it calls open.
class ReceivableEntryTest : public test::DbTest {
protected:
    void arrange() override
    {
        // A failed login returns from arrange at once, so nothing below is seeded on top of a
        // missing clerk.
        ASSERT_NO_FATAL_FAILURE(logInClerk());
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2,
                         QStringLiteral("20"), true, QStringLiteral("X-RAY"));
        // STAT and ER mark-ups; no portable one (its box is hidden); a holiday mark-up of 0, so
        // a Sunday's ticked box adds nothing; no limit; hours that cannot be read.
        test::addSetupRow(conn(), QStringLiteral("XR"),
                          {{"Markup", "100"},
                           {"MarkUpOperator", "+"},
                           {"ERPatientMarkUp", "50"},
                           {"ERPatientOperator", "+"},
                           {"HolidayMarkUp", "0"},
                           {"PMarkUp", "0"}});
        run("INSERT INTO radiology.tbRadioMarkUpOptions (DepartmentID, Markup, Operator) VALUES "
            "('XR', 50, '+')");
        test::addPatient(conn(), "H1", "SANTOS", "ANA");
        // R-B is the one room with a class, and A1 lies in it. That is why A1 is priced from
        // RateB, and why a listing that names another room, such as R-X, ends with an empty rate
        // class.
        run("INSERT INTO build_file.tbCoRoom (RoomID, RoomClassID, stationID) VALUES ('R-B', "
            "'B', 'W1')");
        test::admit(conn(), "A1", "H1",
                    {{"RoomID", "R-B"}, {"AttendingDR1", "D1"}, {"Latecharges", "1"}});
        test::addVisit(conn(), "V1B", "H1", {{"AccountNum", "H1"}});
        test::addVisit(conn(), "V2B", "H1", {{"AccountNum", "CORP-1"}});
        test::addDoctor(conn(), "D1", "GARCIA", "PEDRO", {{"MiddleName", "SANTOS"}});
        // The rates climb by 100 from A to H, so a price tells which class it came from: 200.00 on
        // this exam can only be class B. XR001 climbs by 110 in the same way, which also keeps its
        // prices apart from these.
        test::addExam(conn(), "XR", "XR010", "SKULL APL",
                      {{"Classification", "B"},
                       {"FixRate", "N"},
                       {"RateA", 100},
                       {"RateB", 200},
                       {"RateC", 300},
                       {"RateD", 400},
                       {"RateE", 500},
                       {"RateF", 600},
                       {"RateG", 700},
                       {"RateH", 800}});
        test::addExam(conn(), "XR", "XR001", "CHEST PA",
                      {{"Classification", "A"},
                       {"FixRate", "Y"},
                       {"RateA", 110},
                       {"RateB", 220},
                       {"RateC", 330},
                       {"RateD", 440},
                       {"RateE", 550},
                       {"RateF", 660},
                       {"RateG", 770},
                       {"RateH", 880}});
        // Only RateA and RateB are given. Under class C this exam has no price, which the
        // zero-amount case relies on.
        test::addExam(conn(), "XR", "XR020", "ABDOMEN",
                      {{"Classification", "A"}, {"FixRate", "N"}, {"RateA", 120}, {"RateB", 240}});
        // The MD row is what lets a test type MD as a line's department; D1 entered under it is
        // then a doctor's fee line instead of an exam.
        run("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, LocationID, "
            "DepartmentCode, RecordStatus, risactive) VALUES ('XR', 'X-RAY', NULL, 'XR', 'A', "
            "'1'), ('MD', 'MEDICAL DOCTOR', NULL, 'XR', 'A', '1')");
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        LoadRevenueSections(false);
        // The current section is what a new line offers as its Department, so the cell test finds
        // XR in the entry box before anything is typed.
        SetCurrentRevenue(QStringLiteral("XR"));
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.PatientSearch = components::createComponent<components::RadiologySearchComponent>();
        s.PatientSearch->setInitConnection(&conn());
        components::RadiologySearchComponent::registerListings(
            [this](components::RadiologySearchComponent &c, const QString &text, int kind, bool) {
                // Counted before the text is looked at, so a search that finds nothing counts too.
                // A count of 0 after opening a visit therefore means that the window did not ask
                // for an admission at all.
                ++listings;
                EXPECT_EQ(kind, 205);
                if (text != QLatin1String("A1"))
                    return false;
                db::AdmittedPatient p;
                p.Idnumber = QStringLiteral("A1");
                p.HospitalNumber = QStringLiteral("H1");
                p.LastName = QStringLiteral("SANTOS");
                p.FirstName = QStringLiteral("ANA");
                // Read when the search runs, not when the callback is registered, so a change to
                // room or attending reaches the next lookup.
                p.RoomID = room;
                p.CivilStatus = QStringLiteral("2");
                p.Sex = QStringLiteral("F");
                p.Town = QStringLiteral("Pasig");
                p.AttendingDrID = attending;
                p.AttendingDr = attending.isEmpty() ? QString() : QStringLiteral("GARCIA, PEDRO");
                c.Inpatient = p;
                return true;
            });
    }
    // The window goes first, while the search components it works with still exist. The callback
    // captures this fixture and has to be unregistered before the fixture dies. The base comes
    // last because both components were handed a pointer to its connection.
    void TearDown() override
    {
        window.reset();
        dropAllSharedInstances();
        session().CodeSearch.reset();
        session().PatientSearch.reset();
        components::RadiologySearchComponent::registerListings({});
        DbTest::TearDown();
    }
    void run(const char *sql) { conn().execute(QString::fromLatin1(sql)); }
    // The entry as the search opens it for a visit or an admission, shown and active.
    E &open(const char *idNum)
    {
        // The former window is destroyed by this assignment, so a reference returned by an earlier
        // call must not be used afterwards.
        window = std::make_unique<E>();
        E &w = *window;
        // The boxes are filled before the window is shown, so the first activation already finds
        // the patient, the visit and the room. The same number goes into the OPD and the admission
        // box, which leaves it to the window to tell a visit from an admission.
        w.txtHospNo->setText(QStringLiteral("H1"));
        w.txtOPDNo->setText(QString::fromLatin1(idNum));
        w.txtAdmNo->setText(QString::fromLatin1(idNum));
        w.txtRoomNo->setText(QStringLiteral("R-B"));
        w.show();
        // Waiting here lets the activation run before the caller reads the rate class or the
        // doctor. A failure is recorded without stopping the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // Types text into one cell and confirms it with Return, as a clerk would. The grid grows when
    // the row is not there yet. A department, when given, is written straight into its cell, so a
    // test can start at Code without walking through Department; without one the cell keeps what
    // it holds.
    void enter(E &w, int row, int col, const char *text, const char *department = nullptr)
    {
        FlexGrid *g = w.grdTable;
        if (g->Rows() <= row)
            g->setRows(row + 1);
        if (department)
            g->setTextMatrix(row, E::colDepartment, QString::fromLatin1(department));
        g->moveTo(row, col);
        // Called directly so that the entry box stands on the cell just moved to. The text set
        // next replaces whatever it offered there.
        w.grdTable_EnterCell();
        w.txtEntry->setText(QString::fromLatin1(text));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        // Runs whatever the Return left queued, so the caller sees the grid and the current cell
        // after the move.
        QApplication::processEvents();
    }
    QStringList cells(E &w, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << w.grdTable->TextMatrix(row, c);
        return out;
    }

    std::unique_ptr<E> window;
    int listings = 0;
    QString room = QStringLiteral("R-B");
    QString attending = QStringLiteral("D1");
};

TEST_P(ReceivableEntryTest, TheRateClassOfAVisitOrAnAdmissionAndTheDoctorDefaults)
{
    struct Case {
        const char *idNum;
        const char *room;
        const char *attending;
        const char *rateClass;
        const char *doctorID;
        bool admissionListed;
    };
    const Case cases[] = {
        {"V1B", "R-B", "D1", "A", "", false}, // the visit's account is the patient's own
        {"V2B", "R-B", "D1", "H", "", false}, // another account
        {"V9B", "R-B", "D1", "", "", false},  // no such visit: no class
        {"A1", "R-B", "D1", "B", "D1", true}, // the room's class, the attending doctor
        {"A1", "R-X", "", "", "0", true},     // an unknown room; no attending doctor
    };
    // Each case gets its own window. The fixture's room and attending are set first because the
    // lookup reads them while the window opens, and the count is cleared so that it covers this
    // opening alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.idNum);
        room = QString::fromLatin1(c.room);
        attending = QString::fromLatin1(c.attending);
        listings = 0;
        E &w = open(c.idNum);
        EXPECT_EQ(w.PatientRateClass, c.rateClass);
        EXPECT_EQ(w.txtDoctorID->text(), c.doctorID);
        EXPECT_EQ(listings > 0, c.admissionListed);
        EXPECT_TRUE(w.FirstActivationDone);
        EXPECT_EQ(w.lblChargeType->text(), " CHARGE RATE");
    }
    // A doctor picked before the next activation is not replaced by the attending one.
    room = QStringLiteral("R-B");
    attending = QStringLiteral("D1");
    E &w = open("A1");
    w.txtDoctorID->setText(QStringLiteral("D7"));
    w.txtDoctor->setText(QStringLiteral("SOMEONE"));
    // Replays an activation on a window whose first one is done. D7 stays although the listing
    // still offers D1.
    w.Form_Activate();
    EXPECT_EQ(w.txtDoctorID->text(), "D7");
    EXPECT_EQ(w.txtTown->text(), "Pasig, ");
    // The listing gave civil status 2, which is the index of the option button that is ticked.
    EXPECT_TRUE(w.optCivil[2]->value());
}

TEST_P(ReceivableEntryTest, TheChecksBeforeSavingInTheirOrderAndNothingWritten)
{
    session().SetupImagingReason = true;
    E &w = open("V1B");
    // Drops anything shown during the opening, so the counts below cover the click alone.
    MsgBoxScript::clear();
    // One message and no more: the checks stop at the first failure, so the doctor code, also
    // empty at this point, is not reported yet.
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].title, "MESSAGE");
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith("No chief complaint or purpose"));
    EXPECT_FALSE(w.grdTable->isEnabled());

    // With the reason in, the doctor code comes next: empty and unknown codes fail, "0" passes.
    w.txtReason->setText(QStringLiteral("COUGH"));
    // Print is clicked here where Save was clicked above, which shows that both buttons go through
    // the same checks. X9 fails because no such doctor was seeded.
    for (const char *code : {"", "X9"}) {
        MsgBoxScript::clear();
        w.txtDoctorID->setText(QString::fromLatin1(code));
        w.cmdPrint->click();
        ASSERT_EQ(MsgBoxScript::shown().size(), 1) << code;
        EXPECT_EQ(MsgBoxScript::shown()[0].text, "Pls verify the doctor code.");
        EXPECT_EQ(MsgBoxScript::shown()[0].title, "Message");
    }
    MsgBoxScript::clear();
    w.txtDoctorID->setText(QStringLiteral("0"));
    // The checks are called by themselves here, so a pass can be told from the refusal for want of
    // lines that Save gives next.
    EXPECT_TRUE(w.ChecksBeforeSaving());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    // Without a line Save refuses: the window stays and no audit row is written.
    w.cmdSave->click();
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "There are no entries to be saved.");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM build_file.tbCoUserUpdateLog"))
                  .text(QStringLiteral("n")),
              "0");
    // The reason and history reached the brief history.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT Reason FROM radiology.tbRadioBriefHistory WHERE "
                                        "IdNum = 'V1B'"))
                  .text(QStringLiteral("Reason")),
              "COUGH");
}

TEST_P(ReceivableEntryTest, LeavingTheSurgicalHistoryEmptyKeepsTheEntryOpenToFinish)
{
    session().SetupImagingReason = true;
    E &w = open("V1B");
    MsgBoxScript::clear();
    // The handler is called directly, with both boxes empty. It reports the missing reason first
    // and the surgical history second, then puts the focus back on the reason, the first box to
    // fill.
    w.txtSurgical_LostFocus();
    ASSERT_EQ(MsgBoxScript::shown().size(), 2);
    EXPECT_TRUE(MsgBoxScript::shown()[0].text.startsWith(
        "No chief complaint or purpose of request is indicated.  Interpretations"));
    EXPECT_TRUE(MsgBoxScript::shown()[1].text.endsWith("If no surgical history, type-in NONE."));
    // Masked because the style may carry other flags besides the icon.
    EXPECT_EQ(MsgBoxScript::shown()[1].style & vbCritical, vbCritical);
    EXPECT_TRUE(w.Frame5->isEnabled());
    EXPECT_FALSE(w.Frame2->isEnabled());
    EXPECT_TRUE(w.txtReason->hasFocus());
    w.txtReason->setText(QStringLiteral("COUGH"));
    // One box alone does not open Frame2; it is enabled only once the reason and the surgical
    // history both have text.
    EXPECT_FALSE(w.Frame2->isEnabled());
    w.txtSurgical->setText(QStringLiteral("NONE"));
    EXPECT_TRUE(w.Frame2->isEnabled());
}

TEST_P(ReceivableEntryTest, TheCellsOfEachKindOfLineInOrder)
{
    // One walk along a line. An empty cells list means that Return on the code leads straight to
    // the next line.
    struct Case {
        const char *name;
        bool film;
        const char *department;
        const char *code;
        std::vector<int> cells; // the columns the entry box visits after Code, then the next line
    };
    const Case cases[] = {
        {"an ordinary exam", false, "XR", "XR010", {}},
        {"a fixed-rate exam taking films: Price passed over, Quantity confirmed",
         false,
         "XR",
         "XR001",
         {E::colAmount}},
        {"a fee line", false, "MD", "D1", {E::colPrice, E::colQuantity, E::colAmount}},
        {"film entry: a film exam's Film? cell", true, "XR", "XR020", {E::colFilm}},
        {"film entry: another exam passes it over", true, "XR", "XR010", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Entering a code loads the section's setup again, so the setting lives in its row.
        conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET Film = ? WHERE "
                                      "RevenueID = 'XR'"),
                       {c.film ? QStringLiteral("1") : QStringLiteral("0")});
        // Set in the session as well as in the setup row, so the window opens with the same value
        // that the reload on entering a code brings back.
        session().SetupFilm = c.film;
        session().SetupFilmStockCard = false;
        session().SetupCompany = QString();
        E &w = open("A1");
        FlexGrid *g = w.grdTable;
        // A new line's Department shows the current section as it is entered.
        g->moveTo(1, E::colDepartment);
        w.grdTable_EnterCell();
        EXPECT_EQ(w.txtEntry->text(), "XR");
        enter(w, 1, E::colDepartment, c.department);
        EXPECT_EQ(g->Col(), E::colCode);
        enter(w, 1, E::colCode, c.code);
        std::vector<int> visited;
        // Presses Return until the line is left and notes each column it stops at. The limit of 5
        // ends the walk if the cell stops moving on. For the fee line it notes Price, Quantity and
        // Amount, and the third Return lands on row 2.
        for (int i = 0; i < 5 && g->Row() == 1; ++i) {
            visited.push_back(g->Col());
            // At Film? the button takes over from the entry box, so the walk ends here without a
            // Return. The line is not left, and the check for row 2 below is skipped for this
            // case.
            if (g->Col() == E::colFilm) {
                EXPECT_TRUE(w.cmdFilm->isVisible());
                break;
            }
            // A fee has no rate to offer, so a price has to be typed. The other cells are
            // confirmed with what they already show.
            if (g->Col() == E::colPrice) {
                w.txtEntry->setText(QStringLiteral("500"));
                QTest::keyClick(w.txtEntry, Qt::Key_Return);
            } else {
                QTest::keyClick(w.txtEntry, Qt::Key_Return);
            }
            QApplication::processEvents();
        }
        EXPECT_EQ(visited, c.cells);
        if (c.cells.empty() || c.cells.back() != E::colFilm) {
            EXPECT_EQ(g->Row(), 2);
            EXPECT_EQ(g->Col(), E::colDepartment);
        }
    }
}

TEST_P(ReceivableEntryTest, TheKeysOfEachColumn)
{
    E &w = open("A1");
    GridCellEditor *e = w.editor;
    for (int col : {E::colDepartment, E::colCode})
        EXPECT_EQ(e->ColKeyFilter(col), gridKeyUpperCase);
    for (int col : {E::colPrice, E::colQuantity})
        EXPECT_EQ(e->ColKeyFilter(col), gridKeyNumber);
    EXPECT_EQ(e->ColKeyFilter(E::colAmount), gridKeyNone);
    EXPECT_TRUE(e->ColCodeEntry(E::colDepartment));
    EXPECT_TRUE(e->ColCodeEntry(E::colCode));
    EXPECT_FALSE(e->ColCodeEntry(E::colQuantity));

    FlexGrid *g = w.grdTable;
    g->moveTo(1, E::colDepartment);
    w.grdTable_EnterCell();
    w.txtEntry->clear();
    QTest::keyClicks(w.txtEntry, QStringLiteral("md"));
    // The cell follows the typing key by key: it reads MD, in capitals, before Return is pressed.
    EXPECT_EQ(g->TextMatrix(1, E::colDepartment), "MD");
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    enter(w, 1, E::colCode, "D1");
    ASSERT_EQ(g->Col(), E::colPrice);
    w.txtEntry->clear();
    // The letter and the minus are dropped, while digits, plus and point pass, so 1a2-+.5 leaves
    // 12+.5.
    QTest::keyClicks(w.txtEntry, QStringLiteral("1a2-+.5"));
    EXPECT_EQ(g->TextMatrix(1, E::colPrice), "12+.5");
}

TEST_P(ReceivableEntryTest, ExamsArePricedByClassAndDuplicatesAndZeroPricesRefused)
{
    E &w = open("A1");
    FlexGrid *g = w.grdTable;
    // A Sunday ticks the holiday box at the opening; the prices here are a working day's.
    w.chkHoliday->setValue(vbUnchecked);
    enter(w, 1, E::colCode, "XR010", "XR");
    // Class B gives 200.00, and a quantity of 1 makes the amount the same. The regular column
    // keeps the rate, the portable one is 0.00, and the line may not be edited because the exam
    // has no fixed rate.
    EXPECT_EQ(
        cells(w, 1,
              {E::colCode, E::colExam, E::colPrice, E::colQuantity, E::colAmount, E::colCanEdit,
               E::colRegular, E::colPortable, E::colFixedRate, E::colClassification}),
        (QStringList{"XR010", "SKULL APL", "200.00", "1", "200.00", "N", "200.00", "0.00", "False",
                     "B"}));
    // The same code typed on another line is refused and its cell emptied.
    MsgBoxScript::clear();
    enter(w, 2, E::colCode, "XR010", "XR");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Exam already selected.");
    EXPECT_EQ(cells(w, 2, {E::colCode, E::colExam, E::colPrice}), (QStringList{"", "", ""}));
    // So is the same exam picked by a part of its name.
    MsgBoxScript::clear();
    test::answerNextModal([](QWidget *list) {
        auto *codes = qobject_cast<components::CodeSearchDialog *>(list);
        ASSERT_NE(codes, nullptr);
        codes->cmdSelect->click();
    });
    enter(w, 2, E::colCode, "SKULL", "XR");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text, "Exam already selected.");
    EXPECT_EQ(g->TextMatrix(2, E::colExam), "");

    // A class without a rate: the zero-amount message, and nothing on the line.
    w.PatientRateClass = QStringLiteral("C");
    MsgBoxScript::clear();
    enter(w, 2, E::colCode, "XR020", "XR");
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              "Cannot process Zero Amount.ABDOMEN. Contact IT department for details.");
    EXPECT_EQ(cells(w, 2, {E::colCode, E::colExam, E::colPrice, E::colRegular}),
              (QStringList{"", "", "", ""}));
}

// The boxes count as they stand: a line entered while STAT is ticked carries STAT at once,
// whatever the order of ticking and entering, and the total is the lines' sum after each step.
TEST_P(ReceivableEntryTest, ALineTakesTheBoxesAsTheyStandWhenEnteredAndAfter)
{
    E &w = open("A1");
    EXPECT_FALSE(w.chkPortable->isVisible()); // no portable mark-up
    EXPECT_TRUE(w.chkStat->isVisible());
    w.chkHoliday->setValue(vbUnchecked);
    w.chkStat->setValue(vbChecked);
    // The class B rate of 200 plus the STAT mark-up of 100 gives 300. Ticking ER afterwards adds
    // its 50, for 350.
    enter(w, 1, E::colCode, "XR010", "XR");
    EXPECT_EQ(w.grdTable->TextMatrix(1, E::colAmount), "300.00");
    EXPECT_EQ(w.txtTotal->text(), "300.00");
    w.chkERPatient->setValue(vbChecked);
    EXPECT_EQ(w.grdTable->TextMatrix(1, E::colAmount), "350.00");
    EXPECT_EQ(w.txtTotal->text(), "350.00");
    // Clearing both boxes brings back exactly 200.00, so the mark-ups are worked out from the rate
    // again and not piled onto the last amount.
    w.chkStat->setValue(vbUnchecked);
    w.chkERPatient->setValue(vbUnchecked);
    EXPECT_EQ(w.grdTable->TextMatrix(1, E::colAmount), "200.00");
    EXPECT_EQ(w.txtTotal->text(), "200.00");
    // The holiday box at value 0 adds nothing; the line's price is its rate.
    w.chkHoliday->setValue(vbChecked);
    enter(w, 2, E::colCode, "XR001", "XR");
    EXPECT_EQ(w.grdTable->TextMatrix(2, E::colPrice), "220.00");
    EXPECT_EQ(w.grdTable->TextMatrix(2, E::colAmount), "220.00");
    EXPECT_EQ(w.txtTotal->text(), "420.00");
    // STAT ticked after the lines: the same amounts as ticked before.
    w.chkStat->setValue(vbChecked);
    // STAT is added to each line, not once to the total: 200 + 100 and 220 + 100 make 620.
    EXPECT_EQ(w.grdTable->TextMatrix(1, E::colAmount), "300.00");
    EXPECT_EQ(w.grdTable->TextMatrix(2, E::colAmount), "320.00");
    EXPECT_EQ(w.txtTotal->text(), "620.00");
}

// An amount typed on a line that may be edited is the line's: entering the next line works out
// that line alone.
TEST_P(ReceivableEntryTest, ATypedAmountSurvivesTheNextLine)
{
    E &w = open("A1");
    // Cleared so that no mark-up, nor the holiday box that a Sunday ticks, can touch the amounts
    // below.
    for (CheckBox *b : {w.chkStat, w.chkHoliday, w.chkERPatient, w.chkPortable})
        b->setValue(vbUnchecked);
    FlexGrid *g = w.grdTable;
    enter(w, 1, E::colCode, "XR001", "XR");
    // XR001 has a fixed rate, which is what opens its Amount to typing; XR010 on a like line gives
    // N.
    ASSERT_EQ(g->TextMatrix(1, E::colCanEdit), "Y");
    ASSERT_EQ(g->TextMatrix(1, E::colAmount), "220.00");
    enter(w, 1, E::colAmount, "150");
    ASSERT_EQ(g->TextMatrix(1, E::colAmount), "150.00");
    ASSERT_EQ(w.txtTotal->text(), "150.00");
    enter(w, 2, E::colCode, "XR010", "XR");
    ASSERT_EQ(g->TextMatrix(2, E::colAmount), "200.00");
    EXPECT_EQ(g->TextMatrix(1, E::colAmount), "150.00");
    // 150 + 200. Had the first line been priced again, its 220 would have returned and the total
    // would read 420.
    EXPECT_EQ(w.txtTotal->text(), "350.00");
}

RIS_DB_TEST_SUITE(ReceivableEntryTest);

} // namespace
} // namespace ris

namespace ris {
namespace {

// Needs only the database: these are plain queries, with no login, session or window behind them.
class ReceivableTypeNineTest : public test::DbTest {};

TEST_P(ReceivableTypeNineTest, TheAdmissionTypeAndTheRateFOfEachSectionsMaster)
{
    db::Connection &c = conn();
    c.execute(QStringLiteral("INSERT INTO patient_data.tbPatient2 (IDNum, AdmissionTypeID) "
                             "VALUES ('A9', '9'), ('A1', '1')"));
    EXPECT_TRUE(db::isAdmissionOfTypeNine(c, QStringLiteral("A9")));
    EXPECT_FALSE(db::isAdmissionOfTypeNine(c, QStringLiteral("A1")));
    // A7 has no row at all, and that answers false just as another admission type does.
    EXPECT_FALSE(db::isAdmissionOfTypeNine(c, QStringLiteral("A7")));
    // E1 stands in every master with a different RateF, so the amount that comes back tells which
    // table was read. E0 has a row with a null rate and E9 has no row; both have to come back
    // empty, not as zero.
    c.execute(QStringLiteral("INSERT INTO build_file.tbcoCTExam (CTExamID, RateF) VALUES "
                             "('E1', 100), ('E0', NULL)"));
    c.execute(QStringLiteral(
        "INSERT INTO build_file.tbcoXrayExam (XRAYExamID, RateF) VALUES ('E1', 200)"));
    c.execute(QStringLiteral(
        "INSERT INTO build_file.tbcoUltraExam (ULTRAExamID, RateF) VALUES ('E1', 300)"));
    // MR and NU share this table, so the section must take part in the lookup; the code E1 alone
    // would match two rows.
    c.execute(QStringLiteral("INSERT INTO build_file.tbcoOtherRevenue (OtherSectionID, "
                             "OtherRevenueID, RateF) VALUES ('MR', 'E1', 400), ('NU', 'E1', 500)"));
    // An empty rateF means that no rate is expected. The MRI form with department NU gives 500,
    // not 400: in the shared table the department picks the row, not the form. With XX nothing
    // matches and the result is empty.
    const struct {
        const char *form, *code, *department;
        std::optional<int> rateF;
    } cases[] = {
        {"CTSCAN", "E1", "CT", 100},  {"CTSCAN", "E0", "CT", {}}, {"CTSCAN", "E9", "CT", {}},
        {"XRAY", "E1", "XR", 200},    {"ULTRA", "E1", "US", 300}, {"MRI", "E1", "MR", 400},
        {"NUCLEAR", "E1", "NU", 500}, {"MRI", "E1", "NU", 500},   {"MRI", "E1", "XX", {}}};
    for (const auto &k : cases) {
        const std::optional<Money> f =
            db::examMasterRateF(c, QString::fromLatin1(k.form), QString::fromLatin1(k.code),
                                QString::fromLatin1(k.department));
        // Has to be an ASSERT: the comparison below dereferences both sides, and this is what
        // guarantees that k.rateF is filled whenever f is.
        ASSERT_EQ(f.has_value(), k.rateF.has_value()) << k.form << " " << k.department;
        if (f) {
            EXPECT_EQ(*f, wholeMoney(*k.rateF)) << k.form;
        }
    }
}

RIS_DB_TEST_SUITE(ReceivableTypeNineTest);

} // namespace
} // namespace ris
