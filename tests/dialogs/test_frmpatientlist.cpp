// The patient list over the demo patients: the patient-type code of the combo and the check box,
// what a load takes from the caller's values, the picks (a visit, a walk-in, a number found in
// neither table), Close, "Add Walkin", the registry values, the grid's keys and widths, and the
// resizing.
#include "cashiering/frmwalkin.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/demodata.h"
#include "dialogs/frmpatientlist.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace ris;

namespace {

// The tests delete and read back the dialog's stored settings under this application name, so it
// must be the very name the dialog writes with.
const QString kApp = QStringLiteral("VORIVARIDIRAVAD");

// The dialog is one shared instance, so what one open() picks can still be read in the next.
// Several tests rely on that to show what a later opening keeps or empties.
class PatientListTest : public test::DbTest {
protected:
    // Both settings sections are deleted so that each test starts with nothing stored, whatever an
    // earlier run left behind.
    void arrange() override
    {
        db::loadDemoData(conn());
        DeleteSetting(kApp, QStringLiteral("CURRENTREGSETTINGS"));
        DeleteSetting(kApp, QStringLiteral("OPTIONSETTINGS"));
        // Makes the "Add Walkin" button visible; the load test changes this flag from case to
        // case.
        session().SetupWalkIn = true;
    }

    // Opens the dialog for `caller` and runs `inside` while it is shown.
    frmPatientList &open(const std::function<void(frmPatientList &)> &caller,
                         const std::function<void(frmPatientList &)> &inside, int modals = 1)
    {
        // The caller's values go in before exec() because the dialog takes them over when it
        // loads.
        frmPatientList &d = frmPatientList::instance();
        caller(d);
        int handled = test::answeredModals();
        // Queued ahead of exec(), which does not return until the dialog has closed. The lambda
        // holds references to the arguments, which is sound because it runs before open() returns.
        test::answerNextModal([&d, &inside](QWidget *) {
            inside(d);
            // A pick inside the callback has already closed the dialog. Otherwise it is closed
            // here, since exec() would wait for ever.
            if (d.isVisible())
                d.reject();
        });
        d.exec();
        // Counts the windows answered during this call only. The default of 1 is the list itself;
        // a test that opens a further window from it must pass 2, and a callback that never ran
        // shows up here.
        EXPECT_EQ(test::answeredModals(), handled + modals);
        return d;
    }

    // The caller's values most tests start from: option 3 selects combo item 0, field 3 selects
    // the last name button, and the combo stays free to change.
    static void ledger(frmPatientList &d)
    {
        d.setListOption(3);
        d.setSearchField(3);
        d.setSearchString(QString());
        d.setComboBoxEnable(true);
    }

    // Lists with the combo item and the box, then picks row `row`.
    static void searchAndPick(frmPatientList &d, int item, bool current, int row = 1)
    {
        d.cmbPatientCode->setCurrentIndex(item);
        d.chkCurrentt->setValue(current ? vbChecked : vbUnchecked);
        d.cmdSearch->click();
        // Row 0 holds the headings, so picking row 1 needs at least two rows. A failed ASSERT
        // returns from this helper only; the test that called it goes on.
        ASSERT_GT(d.flexMSHList->Rows(), row);
        d.flexMSHList->setRow(row);
        d.cmdOK->click();
    }
};

TEST_P(PatientListTest, TheComboAndTheBoxGiveThePatientType)
{
    struct Case {
        int item;
        bool current;
        int code;
        const char *first; // admission number in row 1
    };
    // Item 0 stands for codes 3 and 6, item 1 for 4 and 5, the first of each pair with the box
    // ticked. Item 1 with the box clear therefore gives 5. The first row is the same either way,
    // so the code is what tells the two listings apart.
    const Case cases[] = {{0, true, 3, "260001"},
                          {0, false, 6, "260001"},
                          {1, true, 4, "260011B"},
                          {1, false, 5, "260011B"}};
    for (const Case &c : cases) {
        frmPatientList &d = open(ledger, [&c](frmPatientList &d) {
            searchAndPick(d, c.item, c.current);
            EXPECT_FALSE(d.isVisible());
        });
        // The ledger values asked for option 3 each time, so a different code here comes from the
        // combo and the box as they stood at the pick.
        EXPECT_EQ(d.ListOption(), c.code);
        EXPECT_EQ(d.SearchField(), 3);
        EXPECT_EQ(d.SearchOption1(), QString::number(c.code));
        EXPECT_FALSE(d.isCancel());
        EXPECT_TRUE(d.SearchNow());
        EXPECT_EQ(d.Idnumber(), c.first);
    }
    // One more listing for the discharged admission of the whole list (after the current one).
    frmPatientList &d = open(ledger, [](frmPatientList &d) {
        // Choosing this button turns the search field from the ledger's 3 into 1, which is checked
        // after the pick.
        d.optHosp->setValue(true);
        d.txtSearch->setText("100003");
        searchAndPick(d, 0, false, 2);
    });
    EXPECT_EQ(d.SearchField(), 1);
    EXPECT_EQ(d.SearchString(), "100003");
    EXPECT_EQ(d.HospNumber(), "100003");
    EXPECT_EQ(d.Idnumber(), "250107");
}

TEST_P(PatientListTest, ALoadTakesTheCallersValues)
{
    struct Case {
        int listOption;
        int searchField;
        bool comboEnabled;
        bool walkIn;
        int item;
        QString option;
        bool addEnabled;
    };
    // Options 1 and 4 select item 1, while 3 and 7 select item 0. Fields 1 and 2 select the
    // hospital and admission buttons; 9, which has no button, falls back to the last name. "Add
    // Walkin" is enabled only in the first case, option 1 with the combo locked.
    const Case cases[] = {{1, 2, false, true, 1, "optAdm", true},
                          {4, 1, true, true, 1, "optHosp", false},
                          {7, 1, true, true, 0, "optHosp", false},
                          {3, 3, false, false, 0, "optLastName", false},
                          {3, 9, true, true, 0, "optLastName", false}};
    for (const Case &c : cases) {
        // Set before open() so that the load finds the value of this case.
        session().SetupWalkIn = c.walkIn;
        open(
            [&c](frmPatientList &d) {
                d.setListOption(c.listOption);
                d.setSearchField(c.searchField);
                d.setComboBoxEnable(c.comboEnabled);
                d.setSearchString("REY");
            },
            [&c](frmPatientList &d) {
                EXPECT_EQ(d.cmbPatientCode->currentIndex(), c.item) << c.listOption;
                EXPECT_EQ(d.cmbPatientCode->isEnabled(), c.comboEnabled);
                EXPECT_TRUE(d.chkCurrentt->isEnabled());
                EXPECT_TRUE(test::child<OptionButton>(&d, c.option)->value()) << c.listOption;
                EXPECT_EQ(d.cmdAddWalkIn->isEnabled(), c.addEnabled) << c.listOption;
                // isVisibleTo() asks whether the button itself is hidden within the dialog,
                // separately from whether it is enabled: in two cases it is shown but disabled.
                EXPECT_EQ(d.cmdAddWalkIn->isVisibleTo(&d), c.walkIn);
                EXPECT_EQ(d.txtSearch->text(), "REY");
                EXPECT_EQ(d.Label6->text(),
                          c.item == 1 ? "OutPatient List - (Currently Registered/Admitted) "
                                      : "InPatient List  - (Currently Registered/Admitted) ");
                // The one row is the headings. The text "REY" is put in the box, but a search has
                // to be asked for.
                EXPECT_EQ(d.flexMSHList->Rows(), 1) << "nothing is searched at load";
                EXPECT_EQ(d.flexMSHList->TextMatrix(0, 0), "Admission No. ");
                EXPECT_EQ(d.DrugID(), "");
            });
    }
}

TEST_P(PatientListTest, AWalkInRowPicksItsNumberTwice)
{
    conn().setRecordCalls(true);
    frmPatientList &d = open(ledger, [](frmPatientList &d) {
        // Lists directly instead of through the button, with "ROS" as the text. The row found
        // shows "CASH" where a visit shows its admission number.
        d.PatientList("ROS", 1, 3);
        ASSERT_EQ(d.flexMSHList->Rows(), 2);
        EXPECT_EQ(d.flexMSHList->TextMatrix(1, 0), "CASH");
        d.flexMSHList->setRow(1);
        // Return in the grid picks the current row just as the OK button does.
        QTest::keyClick(d.flexMSHList, Qt::Key_Return);
    });
    EXPECT_FALSE(d.isCancel());
    EXPECT_EQ(d.HospNumber(), "T00001");
    // A walk-in has no admission number of its own, so both results carry the same T number.
    EXPECT_EQ(d.Idnumber(), "T00001");
    EXPECT_EQ(d.SearchOption1(), "3");
}

TEST_P(PatientListTest, ANumberInNeitherTableIsNoPick)
{
    // A good pick comes first, with item 1 and the box ticked (code 4), so that there are values
    // for the failed pick to empty.
    open(ledger, [](frmPatientList &d) { searchAndPick(d, 1, true); });
    frmPatientList &d = frmPatientList::instance();
    ASSERT_EQ(d.Idnumber(), "260011B");
    // 260001 is the first row listed for item 0 with the box ticked. Without its tbPatient2 row
    // the number picked there can no longer be found.
    conn().execute(QStringLiteral("DELETE FROM patient_data.tbPatient2 WHERE IDNum = '260001'"));
    open(ledger, [](frmPatientList &d) {
        searchAndPick(d, 0, true);
        // The dialog closes even though nothing was found; the caller learns of it from
        // isCancel().
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(d.isCancel());
    // A failed pick empties both numbers, whereas Close leaves the earlier ones in place.
    EXPECT_EQ(d.Idnumber(), "");
    EXPECT_EQ(d.HospNumber(), "");
    EXPECT_EQ(d.SearchOption1(), "4") << "still the last real pick";
}

TEST_P(PatientListTest, CloseKeepsTheEarlierPickAndNothingInHandKeepsTheDialogOpen)
{
    // Item 1 with the box clear gives code 5, the value that must still stand after both ways of
    // leaving below.
    open(ledger, [](frmPatientList &d) { searchAndPick(d, 1, false, 2); });
    frmPatientList &d = frmPatientList::instance();
    const QString id = d.Idnumber();
    ASSERT_FALSE(id.isEmpty());
    for (const bool escape : {false, true}) {
        open(ledger, [escape](frmPatientList &d) {
            d.cmdOK->click(); // only the headings so far
            EXPECT_TRUE(d.isVisible());
            d.txtSearch->setText("ZZZ");
            d.cmdSearch->click(); // nobody: an empty list, no message
            EXPECT_EQ(d.flexMSHList->Rows(), 1);
            EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible());
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.cmdCancel->click();
            EXPECT_FALSE(d.isVisible());
        });
        // The numbers still hold the earlier pick after a Close, so a caller has to ask isCancel()
        // before using them.
        EXPECT_TRUE(d.isCancel());
        EXPECT_EQ(d.Idnumber(), id);
        // The ledger has set the list option to 3 again, yet this stays at 5: it changes with a
        // pick, not with a load.
        EXPECT_EQ(d.SearchOption1(), "5");
        EXPECT_TRUE(d.SearchNow());
        EXPECT_EQ(d.DrugID(), "");
    }
}

TEST_P(PatientListTest, AddWalkinWaitsForTheWalkInWindow)
{
    bool walkInShown = false;
    frmPatientList &d = open(
        [](frmPatientList &d) {
            // Option 1 with the combo locked is the combination in which "Add Walkin" is enabled.
            d.setListOption(1);
            d.setComboBoxEnable(false);
        },
        [&walkInShown](frmPatientList &d) {
            // The click below runs the walk-in window as a second modal, so its answer is queued
            // from inside the first one.
            test::answerNextModal([&d, &walkInShown](QWidget *w) {
                walkInShown = true;
                EXPECT_EQ(w, &frmWalkIn::instance());
                EXPECT_TRUE(frmWalkIn::instance().FromAssessment());
                // The list hides itself while the walk-in window is up.
                EXPECT_FALSE(d.isVisible());
                // What the walk-in window does once it has saved the new patient.
                d.setHospNumber("T00002");
                d.setIdnumber("T00002");
                frmWalkIn::instance().reject();
            });
            d.cmdAddWalkIn->click();
        },
        2);
    // Without this flag the checks inside the inner callback could be skipped unnoticed.
    EXPECT_TRUE(walkInShown);
    // The list itself picked nothing, so isCancel() is true although both numbers are filled. A
    // caller that offers walk-ins cannot go by isCancel() alone.
    EXPECT_TRUE(d.isCancel());
    EXPECT_EQ(d.HospNumber(), "T00002");
    EXPECT_EQ(d.Idnumber(), "T00002");
}

TEST_P(PatientListTest, TheRegistryKeepsTheBoxAndTheOption)
{
    open(ledger, [](frmPatientList &d) {
        EXPECT_EQ(d.chkCurrentt->value(), vbChecked) << "ticked when nothing is stored";
        // The click stores the new state at once and drops the "Currently Registered/Admitted"
        // part of the title.
        d.chkCurrentt->click();
        EXPECT_EQ(d.Label6->text(), "InPatient List ");
        d.optAdm->click();
    });
    EXPECT_EQ(GetSetting(kApp, "CURRENTREGSETTINGS", "ISENABLED"), "0");
    // 2 is the search field number of the admission button, the same number a caller passes to
    // setSearchField().
    EXPECT_EQ(GetSetting(kApp, "OPTIONSETTINGS", "HOSP/IDNUM/LASTNAME"), "2");
    frmPatientList::dropInstance(); // as at a new start of the program
    open(ledger, [](frmPatientList &d) {
        // A new instance has no state of its own, so the clear box can only come from the stored
        // "0".
        EXPECT_EQ(d.chkCurrentt->value(), vbUnchecked);
        EXPECT_EQ(d.Label6->text(), "InPatient List ");
    });
}

TEST_P(PatientListTest, TheGridsKeysMouseAndWidths)
{
    open(ledger, [](frmPatientList &d) {
        // QApplication::focusWidget() is null unless one of the program's windows is active, and
        // the focus checks below need it.
        QApplication::setActiveWindow(&d);
        d.txtSearch->clear();
        QTest::keyClicks(d.txtSearch, "s");
        EXPECT_EQ(d.txtSearch->text(), "S");
        d.cmbPatientCode->setCurrentIndex(1);
        d.chkCurrentt->setValue(vbUnchecked);
        // Removes the "S" so that Return searches on an empty text. That lists 14 visits below the
        // headings.
        QTest::keyClick(d.txtSearch, Qt::Key_Backspace);
        QTest::keyClick(d.txtSearch, Qt::Key_Return); // every visit, the billed ones too
        FlexGrid *g = d.flexMSHList;
        ASSERT_EQ(g->Rows(), 15);
        ASSERT_GE(g->Cols(), 17);
        // Each wide column takes a sixth of the grid less 300 twips. A grid 9000 twips wide gives
        // 1500 - 300 = 1200, and column 1 gets 600. Columns 8 and 11 are hidden by a width of 0.
        const int w = qRound(pxToTwips(g->width(), g) / 6.0 - 300);
        EXPECT_EQ(g->ColWidth(0), w);
        EXPECT_EQ(g->ColWidth(1), w - 600);
        EXPECT_EQ(g->ColWidth(7), w);
        EXPECT_EQ(g->ColWidth(8), 0);
        EXPECT_EQ(g->ColWidth(11), 0);
        EXPECT_EQ(g->ColWidth(12), 900);
        EXPECT_EQ(g->ColWidth(16), 900);

        // Down into the grid, onto row 2 and back up: row 1 then takes two more presses of Up.
        QTest::keyClick(d.txtSearch, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), g);
        g->setRow(2);
        // The current row is painted in the tooltip colour; leaving it must bring back the normal
        // base colour.
        const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
        EXPECT_EQ(g->CellBackColor(2, 0), tip);
        QTest::keyClick(g, Qt::Key_Up);
        EXPECT_EQ(g->Row(), 1);
        EXPECT_EQ(g->CellBackColor(2, 0), QApplication::palette().color(QPalette::Base));
        EXPECT_EQ(g->CellBackColor(1, 0), tip);
        // The first Up on row 1 keeps the focus in the grid, and the next one hands it to the
        // search box.
        QTest::keyClick(g, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), g);
        QTest::keyClick(g, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), d.txtSearch);

        // A click on a heading sorts; Select then has no row in hand.
        QHeaderView *headings = g->horizontalHeader();
        // The middle of the first heading in the header viewport's own coordinates, clear of the
        // edges where a press would start resizing a column.
        const QPoint first(headings->sectionViewportPosition(0) + headings->sectionSize(0) / 2,
                           headings->height() / 2);
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, first);
        EXPECT_TRUE(g->TextMatrix(0, 0).startsWith("> "));
        EXPECT_EQ(g->TextMatrix(1, 0), "250090B");
        // Sorting moves rows under the selection, so the current row goes back to the headings and
        // OK cannot pick a visit the user did not choose.
        EXPECT_EQ(g->Row(), 0);
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
    });
}

TEST_P(PatientListTest, TheListTakesWhatTheWindowGains)
{
    open(ledger, [](frmPatientList &d) {
        QGroupBox *side = test::child<QGroupBox>(&d, "fraSearch_0");
        FlexGrid *g = d.flexMSHList;
        const QSize before = g->size();
        const int sideWidth = side->width();
        d.resize(d.size() + QSize(150, 90));
        // Lets pending layout events run before the new sizes are read.
        QApplication::processEvents();
        EXPECT_EQ(side->width(), sideWidth);
        // The side panel keeps its width, so the grid must take the full 150 pixels across and 90
        // down.
        EXPECT_EQ(g->width(), before.width() + 150);
        EXPECT_EQ(g->height(), before.height() + 90);
    });
}

// TEST_P only describes cases; they run once their suite is instantiated, so each fixture needs a
// line like this.
RIS_DB_TEST_SUITE(PatientListTest);

} // namespace
