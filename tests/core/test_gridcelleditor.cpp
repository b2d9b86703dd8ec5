/*
 * Drives a cell editor laid over a grid with simulated keys and clicks, then checks the grid's
 * text, the current cell and which overlay is visible. The fixture gives the columns different
 * roles: 1 upper-cases, 2 takes codes, 3 is locked and 4 takes numbers. Moving the grid to another
 * cell opens or hides the editor, while showEditor() opens it where the grid already stands. Typed
 * text reaches the grid at once, so leaving the box needs no separate commit.
 */
#include "core/widgets/gridcelleditor.h"

#include "core/widgets/flexgrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace ris;

namespace {

class GridCellEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setObjectName("grdTable");
        grid.setCols(6);
        grid.setRows(3);
        grid.resize(700, 240);
        grid.show();
        // isVisible() is true only while the parents are shown too, so the visibility checks need
        // the grid on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        editor.setColLocked(3, true);
        editor.setColKeyFilter(1, gridKeyUpperCase);
        editor.setColKeyFilter(4, gridKeyNumber);
        editor.setColCodeEntry(2, true);
        editor.setCodeHandler([this](int r, int c, const QString &t) {
            codes << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(t);
        });
    }
    QLineEdit *box() { return editor.textBox(); }

    FlexGrid grid;
    // Declared after grid, whose address it takes, so it is built second and destroyed first.
    GridCellEditor editor{&grid};
    QStringList codes;
};

TEST_F(GridCellEditorTest, OpensOverTheCurrentCellAndWritesEveryKeystroke)
{
    grid.setTextMatrix(1, 2, "old");
    grid.moveTo(1, 2);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->geometry(), grid.cellViewportRect(1, 2));
    EXPECT_EQ(box()->text(), "old");
    QStringList changes;
    QObject::connect(&editor, &GridCellEditor::Change,
                     [&](int, int, const QString &t) { changes << t; });
    box()->clear();
    QTest::keyClicks(box(), "ab");
    EXPECT_EQ(grid.TextMatrix(1, 2), "ab");
    EXPECT_EQ(changes.last(), "ab");
}

TEST_F(GridCellEditorTest, EnterMovesOnPastLockedColumnsAndWrapsToANewRow)
{
    grid.moveTo(1, 1); // already current: no move, so the editor is opened by hand
    editor.showEditor();
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 2);
    // Column 2 is a code-entry column: Enter hands the code over and stays.
    QTest::keyClicks(box(), "XR1");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(codes, QStringList({"1,2=XR1"}));
    EXPECT_EQ(grid.Col(), 2);
    editor.moveNext();
    EXPECT_EQ(grid.Col(), 4); // 3 is locked
    // Row 2 and column 5 are the last of 3 rows and 6 columns, so Enter must append row 3 and
    // start it at column 1, passing over column 0.
    grid.moveTo(2, 5);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(box()->isVisible());
}

TEST_F(GridCellEditorTest, EscapeOnlyHidesAndLockedColumnsGetNoEditor)
{
    grid.moveTo(1, 4);
    QTest::keyClicks(box(), "12");
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(editor.isEditing());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 4);
    // Escape takes nothing back: the digits went into the grid as they were typed.
    EXPECT_EQ(grid.TextMatrix(1, 4), "12");
    grid.moveTo(1, 3);
    EXPECT_FALSE(editor.isEditing());
    grid.setEnabled(false);
    grid.moveTo(1, 1); // already current: no move, so the editor is opened by hand
    editor.showEditor();
    EXPECT_FALSE(editor.isEditing());
}

TEST_F(GridCellEditorTest, ColumnKeyFiltersRefuseOrChangeKeysAndKeepTheCaret)
{
    grid.moveTo(1, 1); // already current: no move, so the editor is opened by hand
    editor.showEditor();
    QTest::keyClicks(box(), "ab-c");
    EXPECT_EQ(grid.TextMatrix(1, 1), "AB-C");
    grid.moveTo(1, 4);
    // The number filter drops x and the minus but lets the plus through, so seven keys leave
    // 12.5+.
    QTest::keyClicks(box(), "1x2.5-+");
    EXPECT_EQ(box()->text(), "12.5+");
    // The caret sits mid-text because rewriting the text with setText() would send it to the end,
    // which a refused key must not do.
    box()->setCursorPosition(2);
    QTest::keyClick(box(), Qt::Key_A);
    EXPECT_EQ(box()->text(), "12.5+");
    EXPECT_EQ(box()->cursorPosition(), 2);
}

TEST_F(GridCellEditorTest, LeaveCellHidesEveryOverlayAndEnterHandlersCanHoldTheMove)
{
    editor.setButtonColumn(5);
    editor.setComboColumn(1, {"Routine", "Stat"}, "Routine");
    int clicks = 0;
    QObject::connect(&editor, &GridCellEditor::buttonClicked, [&](int r, int c) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(c, 5);
        ++clicks;
    });
    grid.moveTo(1, 5);
    ASSERT_TRUE(editor.button()->isVisible());
    EXPECT_EQ(editor.button()->width(), editor.button()->height());
    QTest::mouseClick(editor.button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    grid.moveTo(1, 1); // already current: no move, so the editor is opened by hand
    editor.showEditor();
    EXPECT_FALSE(editor.button()->isVisible());
    ASSERT_TRUE(editor.combo()->isVisible());
    // The cell was empty, so the third argument of setComboColumn() has been written to the grid
    // just by opening the combo.
    EXPECT_EQ(grid.TextMatrix(1, 1), "Routine");
    editor.combo()->setCurrentIndex(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "Stat");

    // The handler's result decides the move: false keeps the cell current, true lets Enter go on.
    editor.setEnterHandler(4, [](int, int, const QString &t) { return !t.isEmpty(); });
    grid.moveTo(1, 4);
    EXPECT_FALSE(editor.combo()->isVisible());
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 4); // empty: held
    QTest::keyClicks(box(), "2");
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 5);
}

} // namespace
