// The assessment's lines over the demo data: an exam priced for the patient type, the cash basis
// and the room class, its quantity and the cursor; supplies at their outside or inside price;
// fee lines and readers; the refusals; the cell rules of the entry box; the opening without a
// mark-up setup.
#include "cashiering/frmassess.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "platform/components/components.h"
#include "platform/search/codesearchcomponent.h"
#include "tests/support/dbtest.h"
#include "tests/support/qtprint.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace ris;

namespace {

using A = frmAssess;

class AssessLinesTest : public test::DbTest {
protected:
    void arrange() override
    {
        db::loadDemoData(conn());
        // A Wednesday within the regular hours: no mark-up applies by itself.
        conn().dialect().setFixedServerTime(QDateTime(QDate(2026, 5, 13), QTime(10, 0)));
        // The demo clerk's sections: pricing a line makes its section current.
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("CLERK"), QStringLiteral("clerk")));
        Session &s = session();
        s.CurrentEmployeeID = QStringLiteral("CLERK");
        SetCurrentRevenue(QStringLiteral("XR"));
        ASSERT_EQ(s.CurrentRevenueID, "XR");
        ASSERT_EQ(s.SectionForm, "XRAY");
        LoadRadioSetup(s.CurrentRevenueID);
        s.AllowWalkInEntry = QStringLiteral("True");
        s.AppointmentAlert = true;
        s.OptionEnableRadioPF = true;
        s.RisIcuRoomClass = true;
        s.RisExamRevenueCheck = false;
        s.SetupFilm = false;
        s.SetupFilmStockCard = false;
        s.SetupUnifiedSections = false;
        s.SetupZeroSupply = false;
        s.CodeSearch = components::createComponent<components::CodeSearchComponent>();
        s.CodeSearch->setConnection(&conn());
        s.DrugListComponent = components::createComponent<components::DrugListComponent>();
        s.DrugListComponent->InitConnection(&conn());
        s.DrugInfoComponent = components::createComponent<components::DrugInfoComponent>();
        s.DrugInfoComponent->InitConnect(&conn());
        MsgBoxScript::start();
    }
    void TearDown() override
    {
        Session &s = session();
        s.CodeSearch.reset();
        s.DrugListComponent.reset();
        s.DrugInfoComponent.reset();
        dropAllSharedInstances();
        DbTest::TearDown();
    }
    // Shows the window for a patient of the type and runs `steps`; it is then closed unasked.
    void open(OptionButton *A::*type, const char *idNum,
              const std::function<void(frmAssess &)> &steps)
    {
        frmAssess &w = frmAssess::instance();
        test::answerNextModal([&w, type, idNum, steps](QWidget *) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            (w.*type)->setValue(true);
            w.txtIDNum->setText(QString::fromLatin1(idNum));
            w.fraExams->setEnabled(true);
            steps(w);
            w.txtSname->clear();
            w.reject();
        });
        w.exec();
    }
    // The editor opened on the cell, the text typed as a whole and Enter.
    static void enter(frmAssess &w, int row, int col, const QString &text)
    {
        FlexGrid *g = w.grdTable;
        if (g->Rows() <= row)
            g->setRows(row + 1);
        g->moveTo(row, col);
        w.grdTable_EnterCell();
        ASSERT_TRUE(w.txtEntry->isVisible()) << row << "," << col;
        w.txtEntry->setText(text);
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
    }
    static QStringList cells(frmAssess &w, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << w.grdTable->TextMatrix(row, c);
        return out;
    }
    static QString lastMessage()
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
};

TEST_P(AssessLinesTest, AnExamPricedForTheAdmissionWithItsQuantityAndTheCursor)
{
    open(&A::optConfined, "260021", [this](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        // The ICU admission is class G; X-ray's cash basis 3 and setting 24 both give RateG.
        enter(w, 1, A::colCode, QStringLiteral("XR001"));
        EXPECT_EQ(cells(w, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                  QStringList({"XR", "XR001", "CHEST PA", "750.00", "1", "750.00", "750.00", "0.00",
                               "A", "N"}))
            << "the mark-up pass clears the portable price";
        EXPECT_EQ(g->Col(), A::colReaderID) << "a fixed quantity is passed over";
        EXPECT_TRUE(w.LockedColumns(A::colQuantity));

        enter(w, 2, A::colCode, QStringLiteral("XR030"));
        EXPECT_EQ(g->TextMatrix(2, A::colPrice), "260.00");
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colQuantity, 2)) << "an open quantity";
        w.txtEntry->setText(QStringLiteral("3"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(2, A::colAmount), "780.00");
        EXPECT_EQ(w.txtGross->text(), "1530.00");

        // The rate is not fixed: column 10 lets the Amount be typed.
        enter(w, 3, A::colCode, QStringLiteral("XR010"));
        EXPECT_EQ(cells(w, 3, {4, 9, 10}), QStringList({"1050.00", "B", "Y"}));

        // The same exam again is refused and its Code emptied; under "C2" it would be no
        // duplicate. An unknown code is refused where it is typed.
        enter(w, 4, A::colCode, QStringLiteral("XR001"));
        EXPECT_EQ(lastMessage(), "Exam already selected.");
        EXPECT_EQ(MsgBoxScript::shown().last().title, "Diagnostic Imaging System");
        EXPECT_EQ(g->TextMatrix(4, A::colCode), "");
        EXPECT_TRUE(w.IsExamSelected(4, QStringLiteral("XR001"), QStringLiteral("XR")));
        EXPECT_FALSE(w.IsExamSelected(4, QStringLiteral("XR001"), QStringLiteral("C2")));
        EXPECT_FALSE(w.IsExamSelected(4, QStringLiteral("xr001"), QStringLiteral("XR")));
        const int messages = MsgBoxScript::shown().size();
        test::answerNextModal([](QWidget *list) { static_cast<QDialog *>(list)->reject(); });
        enter(w, 4, A::colCode, QStringLiteral("ZZZ"));
        EXPECT_EQ(g->TextMatrix(4, A::colCode), "");
        ASSERT_EQ(MsgBoxScript::shown().size(), messages + 1);
        EXPECT_EQ(lastMessage(), "The exam code ZZZ is not in the section's exams.");

        // Portable ticked: the line is priced at its rate all the same; the portable surcharge
        // is the mark-up pass's, and unticking gives the plain rate back.
        w.chkPortable->setValue(vbChecked);
        enter(w, 5, A::colCode, QStringLiteral("XR002"));
        EXPECT_EQ(cells(w, 5, {4, 7}), QStringList({"980.00", "980.00"}));
        w.chkPortable->setValue(vbUnchecked);
        EXPECT_EQ(g->TextMatrix(5, A::colAmount), "980.00");
    });
}

TEST_P(AssessLinesTest, AnOutPatientPaysRateAUnlessTheEmergencyRateApplies)
{
    // X-ray does not evaluate the cash basis of out-patients; its emergency rate is on.
    open(&A::optReg, "260012B", [this](frmAssess &w) {
        enter(w, 1, A::colCode, QStringLiteral("XR001"));
        EXPECT_EQ(w.grdTable->TextMatrix(1, A::colPrice), "350.00");
    });
    open(&A::optReg, "260011B", [this](frmAssess &w) {
        enter(w, 1, A::colCode, QStringLiteral("XR001"));
        EXPECT_EQ(w.grdTable->TextMatrix(1, A::colPrice), "420.00") << "RateB";
    });
    // A cash basis that is no number, where it applies: the failure box with the error behind
    // it, and the line stays empty.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET CashBasis = 'X', "
                                  "EvaluCashBaseOPD = '1' WHERE RevenueID = 'XR'"));
    LoadRadioSetup(QStringLiteral("XR"));
    open(&A::optReg, "260012B", [this](frmAssess &w) {
        enter(w, 1, A::colCode, QStringLiteral("XR001"));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(lastMessage(), readFailureLine(QStringLiteral("exam's price")));
        EXPECT_EQ(MsgBoxScript::shown().last().style, vbCritical);
        EXPECT_EQ(MsgBoxScript::shown().last().details, "Type mismatch");
        EXPECT_EQ(cells(w, 1, {3, 4}), QStringList({"", ""}));
        EXPECT_EQ(w.grdTable->Col(), A::colCode);
    });
}

TEST_P(AssessLinesTest, SuppliesAtTheirPriceAndFeeLines)
{
    struct Case {
        OptionButton *A::*type;
        bool zero;
        const char *price;
    };
    for (const Case &c :
         {Case{&A::optReg, false, "1800.00"}, Case{&A::optWalkin, false, "1800.00"},
          Case{&A::optConfined, false, "1950.00"}, Case{&A::optReg, true, "0.00"}}) {
        session().SetupZeroSupply = c.zero;
        open(c.type, "260012B", [&](frmAssess &w) {
            FlexGrid *g = w.grdTable;
            g->moveTo(1, A::colDepartment);
            w.grdTable_EnterCell();
            QTest::keyClicks(w.txtEntry, QStringLiteral("c2"));
            EXPECT_EQ(g->TextMatrix(1, A::colDepartment), "C2");
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
            EXPECT_EQ(cells(w, 1, {3, 11}), QStringList({"RADIOLOGY SUPPLIES", "33"}));
            ASSERT_EQ(g->Col(), A::colCode);
            // A number is looked up as it stands.
            w.txtEntry->setText(QStringLiteral("100101"));
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
            EXPECT_EQ(cells(w, 1, {2, 4, 6}), QStringList({"100101", c.price, "0.00"}));
            EXPECT_EQ(g->Col(), A::colPrice) << "a supply's price is typed";
            EXPECT_FALSE(w.LockedColumns(A::colQuantity));
        });
    }
    session().SetupZeroSupply = false;
    open(&A::optReg, "260012B", [this](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        enter(w, 1, A::colDepartment, QStringLiteral("C2"));
        // A name opens the location's list, titled by the department.
        QString title;
        test::answerNextModal([&](QWidget *list) {
            title = list->windowTitle();
            QTest::keyClick(list->focusWidget(), Qt::Key_Return);
        });
        w.txtEntry->setText(QStringLiteral("BARIUM"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(title, "Radiology Supplies");
        EXPECT_EQ(cells(w, 1, {2, 4}), QStringList({"100103", "620.00"}));

        enter(w, 2, A::colDepartment, QStringLiteral("C2"));
        w.txtEntry->setText(QStringLiteral("999999"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(lastMessage(), "Supply not found on file.");
        EXPECT_EQ(g->TextMatrix(2, A::colCode), "999999");

        // A fee line: the doctor, then the typed price; the quantity is 1.
        enter(w, 3, A::colDepartment, QStringLiteral("RD"));
        w.txtEntry->setText(QStringLiteral("5001"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(cells(w, 3, {2, 3, 4, 5, 6, 10}),
                  QStringList({"5001", "PROF. FEE: DR. CASTILLO, ANTONIO", "", "1", "0.00", "Y"}));
        ASSERT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colPrice, 3));
        w.txtEntry->setText(QStringLiteral("500"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(3, A::colQuantity), "1");
        ASSERT_EQ(g->Col(), A::colQuantity);
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(3, A::colAmount), "500.00");
        EXPECT_EQ(w.txtGross->text(), "500.00") << "the supplies have no quantity yet";

        // A code that is no doctor.
        enter(w, 4, A::colDepartment, QStringLiteral("RD"));
        test::answerNextModal([](QWidget *list) { static_cast<QDialog *>(list)->reject(); });
        w.txtEntry->setText(QStringLiteral("NOBODY"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(lastMessage(), "Invalid Code.");
        EXPECT_EQ(MsgBoxScript::shown().last().style, vbExclamation);
    });
}

TEST_P(AssessLinesTest, RefusalsReadersAndTheSetupRow)
{
    session().RisExamRevenueCheck = true;
    open(&A::optReg, "260012B", [this](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        // Another section's department: the first line lets it through to the revenue look-up
        // (which knows only X-ray's codes here), a later line keeps it out without a word.
        enter(w, 1, A::colDepartment, QStringLiteral("CT"));
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(lastMessage(), "Item does not exists.");
        enter(w, 2, A::colDepartment, QStringLiteral("CT"));
        EXPECT_EQ(cells(w, 2, {1, 3}), QStringList({"CT", ""}));
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colDepartment, 2));
        EXPECT_EQ(MsgBoxScript::shown().size(), 1);
        // A code of its own section passes on any line.
        enter(w, 2, A::colDepartment, QStringLiteral("XR"));
        EXPECT_EQ(cells(w, 2, {1, 3}), QStringList({"XR", "X-RAY"}));
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colCode, 2));

        // A reader: the radiologist's name, the fee next; an unknown code is told.
        enter(w, 3, A::colDepartment, QStringLiteral("XR"));
        enter(w, 3, A::colCode, QStringLiteral("XR001"));
        ASSERT_EQ(g->Col(), A::colReaderID);
        w.txtEntry->setText(QStringLiteral("9999"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(lastMessage(), "Invalid Code.");
        w.txtEntry->setText(QStringLiteral("1005"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(3, A::colReader), "DR. DELA CRUZ, EMMANUEL");
        ASSERT_EQ(g->Col(), A::colReaderFee);
        w.txtEntry->setText(QStringLiteral("150"));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(w.txtGross->text(), "500.00");

        // A section without a setup row prices nothing.
        conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioSetup WHERE RevenueID = 'US'"));
        const int messages = MsgBoxScript::shown().size();
        g->setTextMatrix(4, A::colDepartment, QStringLiteral("US"));
        enter(w, 4, A::colCode, QStringLiteral("US001"));
        ASSERT_EQ(MsgBoxScript::shown().size(), messages + 1);
        EXPECT_TRUE(lastMessage().startsWith("Please contact IT Department for revenue settings."
                                             "\r\n*Revenue Markups"));
        EXPECT_EQ(g->TextMatrix(4, A::colParticular), "");
    });
}

TEST_P(AssessLinesTest, TheCellRulesOfTheEntryBox)
{
    session().SetupFilm = true;
    open(&A::optReg, "260012B", [this](frmAssess &w) {
        FlexGrid *g = w.grdTable;
        // 1: an empty line takes the section.
        g->moveTo(1, A::colDepartment);
        w.grdTable_EnterCell();
        EXPECT_EQ(w.txtEntry->text(), "XR");
        enter(w, 1, A::colCode, QStringLiteral("XR001"));
        EXPECT_EQ(g->Col(), A::colFilm) << "classification A counts films";
        EXPECT_TRUE(w.cmdFilm->isVisible());
        EXPECT_FALSE(w.txtEntry->isVisible());
        // 26: the cell reads "0" while the box keeps the code; the next key writes it back.
        g->setTextMatrix(1, A::colReaderID, QStringLiteral("1005"));
        g->moveTo(1, A::colReaderFee);
        g->moveTo(1, A::colReaderID);
        EXPECT_EQ(g->TextMatrix(1, A::colReaderID), "0");
        EXPECT_EQ(w.txtEntry->text(), "1005");
        QTest::keyClick(w.txtEntry, Qt::Key_End);
        EXPECT_EQ(g->TextMatrix(1, A::colReaderID), "1005");
        // 28: passed over while the reader is "0".
        g->setTextMatrix(1, A::colReaderID, QStringLiteral("0"));
        g->moveTo(1, A::colReaderFee);
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colDepartment, 2));

        // 5: an empty Quantity offers 1; letters are dropped.
        w.setLockedColumns(A::colQuantity, false);
        g->setTextMatrix(1, A::colQuantity, QString());
        g->moveTo(1, A::colQuantity);
        EXPECT_EQ(w.txtEntry->text(), "1");
        EXPECT_EQ(g->TextMatrix(1, A::colQuantity), "1");
        // The offered 1 is selected: what is typed replaces it, letters dropped.
        QTest::keyClicks(w.txtEntry, QStringLiteral("a2b"));
        EXPECT_EQ(g->TextMatrix(1, A::colQuantity), "2");
        // 6: the Amount of a fixed-rate exam is passed over.
        g->setTextMatrix(1, A::colQuantity, QStringLiteral("1"));
        w.setLockedColumns(A::colAmount, false);
        g->moveTo(1, A::colAmount);
        EXPECT_EQ(g->Col(), A::colFilm);
        g->setTextMatrix(1, A::colFixedPrice, QStringLiteral("Y"));
        g->moveTo(1, A::colAmount);
        EXPECT_EQ(g->Col(), A::colAmount);
        w.setLockedColumns(A::colAmount, true);

        // Up on the first line and Down on the last do nothing.
        g->moveTo(1, A::colCode);
        QTest::keyClick(w.txtEntry, Qt::Key_Up);
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colCode, 1));
        QTest::keyClick(w.txtEntry, Qt::Key_Down);
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(A::colCode, 2));
        QTest::keyClick(w.txtEntry, Qt::Key_Down);
        EXPECT_EQ(g->Row(), 2);
        QTest::keyClick(w.txtEntry, Qt::Key_Up);
        EXPECT_EQ(g->Row(), 1);

        // Typing a department empties the line but its fixed-price mark and films.
        g->setTextMatrix(1, A::colFilm1, QStringLiteral("2"));
        g->moveTo(1, A::colDepartment);
        QTest::keyClick(w.txtEntry, Qt::Key_C);
        EXPECT_EQ(cells(w, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}),
                  QStringList({"C", "", "", "", "", "", "", "", "", "Y", "", "2"}));
        g->setTextMatrix(1, A::colDepartment, QStringLiteral("XR"));
        // The film button: the counts come back however the dialog closes.
        enter(w, 1, A::colCode, QStringLiteral("XR002"));
        ASSERT_EQ(g->Col(), A::colFilm);
        ASSERT_TRUE(w.cmdFilm->isVisible());
        g->setTextMatrix(1, A::colFilm1, QStringLiteral("2"));
        test::answerNextModal([](QWidget *films) { static_cast<QDialog *>(films)->reject(); });
        w.cmdFilm->click();
        EXPECT_EQ(cells(w, 1, {13, 14, 19}), QStringList({"2", "0", "0"}));
        EXPECT_EQ(g->Col(), A::colReaderID);
    });
}

TEST_P(AssessLinesTest, NoMarkUpSetupClosesTheWindowAtOpening)
{
    conn().execute(QStringLiteral("DELETE FROM radiology.tbRadioSetup WHERE RevenueID = 'XR'"));
    frmAssess &w = frmAssess::instance();
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(lastMessage(), "There was a problem loading markup values under revenue 'XR' "
                             ".Please contact IT Department for setting assistance.");
}

RIS_DB_TEST_SUITE(AssessLinesTest);

} // namespace
