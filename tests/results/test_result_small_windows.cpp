// The editor's small windows that no command opens: symbols, result formats, calcium scoring.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "results/editor/frmcalciumscoring.h"
#include "results/editor/frmresultformat.h"
#include "results/editor/frmsymbols.h"
#include "tests/support/builders.h"
#include "tests/support/dbtest.h"

#include <QDateTime>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Pointing at a label both sets Symbol and moves the highlight, so the window always has a current
// pick before a button is pressed. Select keeps that pick, Command1 drops it, and a double click
// picks and closes in one step.
TEST(Symbols, ThePickIsTheSymbolPointedAtOrNone)
{
    frmSymbols w;
    ASSERT_EQ(w.Label1.size(), 17u);
    w.show();
    w.Label1_MouseMove(2);
    EXPECT_EQ(w.Symbol, QStringLiteral("\u00BD"));
    // Navy under white text marks the label pointed at; the others stay white.
    EXPECT_EQ(w.Label1[2]->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(w.Label1[2]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(w.Label1[0]->palette().color(QPalette::Window), QColor(Qt::white));
    // Index 16 is the last of the 17 labels. Moving there must take the highlight off label 2, or
    // two symbols would look chosen.
    w.Label1_MouseMove(16);
    EXPECT_EQ(w.Label1[2]->palette().color(QPalette::Window), QColor(Qt::white));
    w.Label1_MouseMove(2);
    w.cmdSelect->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Symbol, QStringLiteral("\u00BD"));

    // The same window is shown again, so a pick left from the previous showing must not survive
    // Command1.
    w.show();
    w.Label1_MouseMove(2);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Symbol.isEmpty());

    w.show();
    // No move comes first here: the double click has to set the symbol from its own index.
    w.Label1_DblClick(9);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Symbol, QStringLiteral("\u00DF"));
}

class SmallWindows : public DbTest {};

TEST_P(SmallWindows, AFormatPickStaysInTheWindow)
{
    conn().execute(QStringLiteral("INSERT INTO radiology.tbRadioResultFormat (Format, "
                                  "Description) VALUES ('12', 'Two columns'), ('7', 'Narrative')"));
    // A type other than either format is set beforehand, so a pick that leaked into the session
    // would show as "7" instead of "1".
    session().CurrentGType = QStringLiteral("1");
    frmResultFormat w;
    w.show();
    FlexGrid &grid = *w.grdResultFormat;
    // Three rows are the heading and the two formats inserted above.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("Two columns"));
    EXPECT_EQ(grid.ColWidth(2), 4500);
    grid.setRow(2);
    w.grdResultFormat_DblClick();
    EXPECT_EQ(w.ResultFormat, QStringLiteral("7"));
    EXPECT_EQ(session().CurrentGType, QStringLiteral("1"));
    EXPECT_TRUE(w.isVisible());
}

TEST_P(SmallWindows, TheCalciumSheetsHeader)
{
    test::addRequestLine(conn(), "900001", "XR",
                         {{"SectionRevenueID", "XR"},
                          {"LineKind", "E"},
                          {"LineState", "X"},
                          {"RefNum", "R1"},
                          {"IdNum", "A1"},
                          {"HospNum", "H1"},
                          {"ItemID", "X1"},
                          {"Description", "CHEST PA"},
                          {"Amount", 100},
                          {"TransDate", QDateTime(QDate(2026, 12, 27), QTime(9, 0))},
                          {"LastName", "REYES"},
                          {"FirstName", "ANA"},
                          {"MiddleName", QVariant()},
                          {"Sex", ""},
                          {"Birthdate", QVariant()}});
    frmCalciumScoring w;
    // The request number goes in before show, because nothing else is called between showing the
    // window and reading its filled boxes.
    w.RequestNum = QStringLiteral("900001");
    w.show();
    EXPECT_EQ(w.txtSname->text(), QStringLiteral("REYES"));
    EXPECT_EQ(w.txtFname->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(w.txtMname->text().isEmpty());
    EXPECT_EQ(w.txtTransNo->text(), QStringLiteral("900001"));
    EXPECT_EQ(w.txtAdmNo->text(), QStringLiteral("A1"));
    EXPECT_EQ(w.txtTransDate->text(), QStringLiteral("12/27/2026"));
    EXPECT_TRUE(w.txtBirth->text().isEmpty());
    // An empty civil status reads as single; an empty sex selects neither.
    EXPECT_TRUE(w.optCivil[1]->isChecked());
    EXPECT_FALSE(w.optSex[0]->isChecked());
    EXPECT_FALSE(w.optSex[1]->isChecked());
    EXPECT_EQ(w.txtResult.size(), 18u);

    // A request number with no line behind it gives a blank sheet: no text in the line edits, no
    // civil status chosen and no message.
    frmCalciumScoring none;
    none.RequestNum = QStringLiteral("000000");
    none.show();
    for (QLineEdit *box : none.findChildren<QLineEdit *>())
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    for (const auto &[i, o] : none.optCivil)
        EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

// The TEST_P bodies above take a parameter, and this line supplies it for the fixture named.
RIS_DB_TEST_SUITE(SmallWindows);

} // namespace
} // namespace ris::test
