/*
 * Drives a FlexGrid in a shown window through its own calls and through simulated clicks and keys,
 * then reads back texts, colours, events and the current cell. Grid coordinates count the heading
 * row and heading column, while Qt's model and headers start behind them, so grid cell (1, 3) is
 * model index (0, 2). Sort tests first choose the column with Col and ColSel, put the row on the
 * heading and then call setSort. Sorting by heading click keeps its column and direction in the
 * session, so the fixture resets both before each test.
 */
#include "core/widgets/flexgrid.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/gridsort.h"
#include "database/recordset.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

using namespace ris;

namespace {

// A grid of `rows` data rows under a heading row, column 0 the fixed row-heading column.
void fill(FlexGrid &g, const std::vector<QStringList> &rows, int cols = 3)
{
    // The size is set before the texts because a write outside the grid is ignored. `cols`
    // includes the heading column, so the default 3 leaves room for two texts a row.
    g.setCols(cols);
    g.setRows(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
            g.setTextMatrix(r + 1, c + 1, rows[size_t(r)][c]);
}

// Starts below the fixed rows, so the heading is left out and the result compares directly with
// the data rows in their shown order.
QStringList column(const FlexGrid &g, int col)
{
    QStringList out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// Records LeaveCell and EnterCell with the current cell as each handler sees it.
struct EventLog {
    QStringList events;
    // The handlers hold references to this log and to the grid and are not disconnected, so the
    // grid must not change its current cell once the log is gone.
    explicit EventLog(FlexGrid &g)
    {
        QObject::connect(&g, &FlexGrid::LeaveCell, [this, &g] {
            events << QStringLiteral("leave %1,%2").arg(g.Row()).arg(g.Col());
        });
        QObject::connect(&g, &FlexGrid::RowColChange, [this] { events << QStringLiteral("move"); });
        QObject::connect(&g, &FlexGrid::EnterCell, [this, &g] {
            events << QStringLiteral("enter %1,%2").arg(g.Row()).arg(g.Col());
        });
    }
};

class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session outlives a single test; a sort column left over from an earlier one would
        // make the first heading click sort downwards.
        session().GridSortColumn = 0;
        session().GridSortDirection = 0;
        grid.resize(600, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    FlexGrid grid;
};

TEST_F(FlexGridTest, EveryMoveRunsLeaveCellMoveEnterCell)
{
    fill(grid, {{"a", "b"}, {"c", "d"}, {"e", "f"}});
    grid.setFocus();
    EventLog log(grid);

    // After the fill the current cell is (1, 1), the first one that is not fixed, so this is where
    // the first leave comes from.
    grid.setRow(2);
    EXPECT_EQ(log.events, QStringList({"leave 1,1", "move", "enter 2,1"}));
    log.events.clear();
    grid.setCol(2);
    grid.setCol(2); // no move, no events
    EXPECT_EQ(log.events, QStringList({"leave 2,1", "move", "enter 2,2"}));

    log.events.clear();
    // The click changes row and column together, from (2, 2) to (3, 1), yet gives one set of
    // events and not one for each direction.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellViewportRect(3, 1).center());
    EXPECT_EQ(log.events, QStringList({"leave 2,2", "move", "enter 3,1"}));
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 1);

    log.events.clear();
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(log.events, QStringList({"leave 3,1", "move", "enter 2,1"}));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(FlexGridTest, FixedCellsNeverBecomeCurrentFromTheMouseOrKeyboard)
{
    fill(grid, {{"a", "b"}, {"c", "d"}});
    grid.setFocus();
    // From the first data cell, Up and Left could lead only into the headings, so both keys must
    // leave the cell where it is.
    grid.moveTo(1, 1);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    // A click on a heading is mouse row 0 for the window's handler, and moves nothing.
    int ups = 0;
    QObject::connect(&grid, &FlexGrid::MouseUp, [&] { ++ups; });
    QHeaderView *h = grid.horizontalHeader();
    // Section 1 of Qt's header is grid column 2, since the heading column is not a section of it.
    // The point lies 3 pixels inside the section's left edge.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(1) + 3, h->height() / 2));
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(FlexGridTest, HiddenColumnsKeepTheirDataAndRowsKeepTextWhenColumnsChange)
{
    fill(grid, {{"keep", "x"}});
    // Grid column 1 is Qt's column 0. Width 0 hides it without touching its texts, which stay
    // readable through TextMatrix.
    grid.setColWidth(1, 0);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.TextMatrix(1, 1), "keep");
    EXPECT_EQ(grid.ColWidth(1), 0);
    grid.setColWidth(2, 1); // one twip shows no pixel: hidden as well
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(grid.cellRect(1, 2).isNull());
    grid.setColWidth(1, 1500);
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.ColWidth(1), 1500);

    grid.setCols(5);
    EXPECT_EQ(grid.TextMatrix(1, 1), "keep");
    EXPECT_EQ(grid.TextMatrix(1, 4), "");
    // The heading column is drawn by Qt's vertical header, so width 0 hides that header and not a
    // model column.
    grid.setColWidth(0, 0);
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
}

// Whole-row colours and single cells: whichever was set last shows, also after a sort.
TEST_F(FlexGridTest, RowColoursAndCellColoursTheLastSetWins)
{
    fill(grid, {{"b", "1", "x", "y"}, {"a", "2", "x", "y"}}, 5);
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
    grid.setCellBackColor(1, 3, red);
    // The last argument is the first column to colour; without an end column the run goes to the
    // last one. It covers the red set earlier on column 3 and leaves column 1 without colour.
    grid.setRowBackColor(1, blue, 2);
    EXPECT_EQ(grid.CellBackColor(1, 1), QColor());
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(grid.CellBackColor(1, c), blue) << c;
    const QModelIndex cell = grid.model()->index(0, 2);
    EXPECT_EQ(grid.model()->data(cell, Qt::BackgroundRole).value<QColor>(), blue);

    grid.setCellBackColor(1, 3, green);
    // An invalid colour is a setting too: it takes the blue off this one cell, where the row's
    // colour would otherwise show through.
    grid.setCellBackColor(1, 4, QColor());
    EXPECT_EQ(grid.CellBackColor(1, 2), blue);
    EXPECT_EQ(grid.CellBackColor(1, 3), green);
    EXPECT_EQ(grid.CellBackColor(1, 4), QColor());

    // This run covers columns 1 and 2 only. Were it to replace the whole row's colours, the green
    // of column 3 would be lost.
    grid.setRowBackColor(1, red, 1, 2);
    EXPECT_EQ(grid.CellBackColor(1, 1), red);
    EXPECT_EQ(grid.CellBackColor(1, 3), green) << "outside the new run";

    // The colours travel with their row.
    grid.setRow(0);
    grid.setCol(1);
    grid.setColSel(1);
    // Ascending order puts "a" before "b", so the coloured row moves from row 1 to row 2.
    grid.setSort(1);
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_EQ(grid.CellBackColor(2, 1), red);
    EXPECT_EQ(grid.CellBackColor(1, 1), QColor());
    // An invalid colour from column 0 on clears the whole row, the green single cell in column 3
    // included.
    grid.setRowBackColor(2, QColor(), 0);
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor());
    EXPECT_EQ(grid.CellBackColor(2, 3), QColor());
}

TEST_F(FlexGridTest, SortCodesOrderNumbersTextMixedAndBlanks)
{
    // Equal cells keep their order in both directions: "abc" and the blank both count as 0 under
    // the numeric codes, and "abc" stays ahead of the blank even when descending. Under the
    // generic codes "1a" is text, not the number 1, so it comes after 10.
    const struct {
        QStringList cells;
        int code;
        QStringList expected;
    } cases[] = {
        {{"10", "9", "100", "-1"}, flexSortGenericAscending, {"-1", "9", "10", "100"}},
        {{"10", "9", "100", "-1"}, flexSortGenericDescending, {"100", "10", "9", "-1"}},
        {{"beta", "Alpha", "gamma"}, flexSortGenericAscending, {"Alpha", "beta", "gamma"}},
        // Blanks first, then numbers by value, then text: one order, whatever the mix.
        {{"x", "2", "", "10", "1a"}, flexSortGenericAscending, {"", "2", "10", "1a", "x"}},
        {{"x", "2", "", "10", "1a"}, flexSortGenericDescending, {"x", "1a", "10", "2", ""}},
        // Numeric codes read each cell's leading number; text and blanks count as 0.
        {{"12 word", "3", "abc", "", "2.5"},
         flexSortNumericAscending,
         {"abc", "", "2.5", "3", "12 word"}},
        {{"12 word", "3", "abc", "", "2.5"},
         flexSortNumericDescending,
         {"12 word", "3", "2.5", "abc", ""}},
    };
    for (const auto &c : cases) {
        std::vector<QStringList> rows;
        for (const QString &t : c.cells)
            rows.push_back({t});
        fill(grid, rows);
        // Col and ColSel name the same column, so this column alone decides the order.
        grid.setCol(1);
        grid.setColSel(1);
        // Code may put the current row on the heading, which mouse and keys cannot. From there the
        // sort takes in every data row and leaves the heading in place.
        grid.setRow(0);
        grid.setRowSel(0);
        grid.setSort(c.code);
        EXPECT_EQ(column(grid, 1), c.expected)
            << "code " << c.code << " " << c.cells.join(",").toStdString();
    }
}

TEST_F(FlexGridTest, SortIsStableAndCarriesTheWholeRow)
{
    fill(grid, {{"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}});
    grid.setCellBackColor(1, 2, QColor(Qt::red));
    grid.setCellFontBold(1, 1, true);
    grid.setCol(1);
    grid.setColSel(1);
    grid.setRow(0);
    grid.setRowSel(0);
    grid.setSort(flexSortGenericAscending);
    // The two "a" rows keep their order (2, 4), as do the two "b" rows (1, 3). The row that was
    // first is now row 3, and its red cell and bold font must be found there.
    EXPECT_EQ(column(grid, 2), QStringList({"2", "4", "1", "3"}));
    EXPECT_EQ(grid.CellBackColor(3, 2), QColor(Qt::red));
    EXPECT_TRUE(grid.CellFontBold(3, 1));
    EXPECT_FALSE(grid.CellBackColor(1, 2).isValid());
}

TEST_F(FlexGridTest, BindFillsColumnsFromOneWithFieldNamesInRowZero)
{
    // The second record mixes in an integer and a null: the integer becomes the text "7" and the
    // null an empty cell.
    const auto rs = db::RecordSet::fromRows({"Code", "Name"}, {{"X1", "Chest"}, {7, QVariant()}});
    int bound = 0;
    QObject::connect(&grid, &FlexGrid::bound, [&] { ++bound; });
    grid.bind(rs);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Code");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Name");
    EXPECT_EQ(grid.TextMatrix(1, 2), "Chest");
    EXPECT_EQ(grid.TextMatrix(2, 1), "7");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(1, 0), "");

    // Without records the field names are still shown, so one heading row and two columns remain.
    // A set without fields leaves just the fixed row and column.
    grid.bind(db::RecordSet::fromRows({"Code"}, {}));
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 2);
    grid.bind(db::RecordSet());
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 1);
}

TEST_F(FlexGridTest, AGridWithoutAFixedColumnBindsFromColumnZero)
{
    // Without a heading column the fields shift one to the left: the first goes to column 0, and
    // the current cell starts at (1, 0). This has to be set before the bind, which places the
    // columns by it.
    grid.setFixedCols(0);
    grid.bind(db::RecordSet::fromRows({"Code", "Name"}, {{"X1", "Chest"}}));
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Code");
    EXPECT_EQ(grid.TextMatrix(1, 0), "X1");
    EXPECT_EQ(grid.TextMatrix(1, 1), "Chest");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
}

TEST_F(FlexGridTest, ALargeBindKeepsEveryRowInPlace)
{
    // Big enough to be turned into text on several threads.
    QStringList fields;
    for (int c = 0; c < 30; ++c)
        fields << QStringLiteral("F%1").arg(c);
    std::vector<QVariantList> rows;
    for (int r = 0; r < 3001; ++r) {
        QVariantList row;
        // Each cell's text tells its row and column, so a misplaced block of rows shows. Even
        // fields are texts and odd ones numbers: record 1500 holds "r1500c0" in grid column 1 and
        // 150029 in grid column 30.
        for (int c = 0; c < 30; ++c)
            row << (c % 2 ? QVariant(r * 100 + c)
                          : QVariant(QStringLiteral("r%1c%2").arg(r).arg(c)));
        rows.push_back(row);
    }
    grid.bind(db::RecordSet::fromRows(fields, rows));
    ASSERT_EQ(grid.Rows(), 3002);
    // First, middle and last records are looked at; grid row r + 1 holds record r because of the
    // heading.
    for (int r : {0, 1, 1500, 2999, 3000}) {
        EXPECT_EQ(grid.TextMatrix(r + 1, 1), QStringLiteral("r%1c0").arg(r));
        EXPECT_EQ(grid.TextMatrix(r + 1, 30), QString::number(r * 100 + 29));
    }
}

TEST_F(FlexGridTest, ASetOfTextsIsShownAsItIsAndWhatLeavesTheGridOutlivesIt)
{
    // Builds texts without row marks: three appends make a row, in the order of the field names.
    // The first column counts down, so 3000 rows begin with "first-3000", and the third counts up
    // by sevens from 0. The middle column alternates between empty and null, which both show as an
    // empty cell.
    auto texts = [](const QString &tag, int rows) {
        db::TextBlock block;
        for (int r = 0; r < rows; ++r) {
            block.append(QStringLiteral("%1%2").arg(tag).arg(rows - r));
            r % 2 ? block.appendNull() : block.append(u"");
            block.append(QString::number(r * 7));
        }
        return db::RecordSet::fromTexts({"Code", "Empty", "Number"}, std::move(block));
    };
    // Big enough to be laid out on several threads.
    grid.bind(texts(QStringLiteral("first-"), 3000));
    ASSERT_EQ(grid.Rows(), 3001);
    // Both values are read before the next bind and compared after it, one taken through
    // TextMatrix and one through the model. They must own their text, not point into the block
    // that the bind throws away.
    const QString kept = grid.TextMatrix(1, 1);
    const QVariant shown = grid.gridModel()->data(grid.gridModel()->indexOf(2, 1), Qt::DisplayRole);
    EXPECT_EQ(kept, "first-3000");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3000, 3), QString::number(2999 * 7));

    // A cell changed, a row added and a sort work on such rows as on any other.
    grid.setTextMatrix(1, 1, QStringLiteral("changed"));
    // Tabs separate the cells, beginning with the heading column, so the leading tab leaves that
    // one empty. The -1 in column 3 is below every number of the set.
    grid.AddItem(QStringLiteral("\tadded\t\t-1"));
    grid.setCol(3);
    grid.setColSel(3);
    grid.setRow(0);
    grid.setRowSel(0);
    // By number the order is -1, 0, 7: the added row, the changed one and then the record that was
    // second, "first-2999".
    grid.setSort(flexSortNumericAscending);
    EXPECT_EQ(grid.TextMatrix(1, 1), "added");
    EXPECT_EQ(grid.TextMatrix(2, 1), "changed");
    EXPECT_EQ(grid.TextMatrix(3, 1), "first-2999");

    // The next set replaces the first, whose texts are gone; what was read out stays.
    grid.bind(texts(QStringLiteral("second-"), 2));
    EXPECT_EQ(grid.TextMatrix(1, 1), "second-2");
    EXPECT_EQ(kept, "first-3000");
    EXPECT_EQ(shown.toString(), "first-2999");
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

TEST_F(FlexGridTest, OutOfRangeNeverCrashesAndChangesNothing)
{
    fill(grid, {{"a", "b"}});
    // The grid has rows 0 and 1 and columns 0 to 2, so each of these writes misses it; reading
    // outside gives an empty text.
    grid.setTextMatrix(9, 1, "x");
    grid.setTextMatrix(1, -1, "x");
    grid.setCellBackColor(5, 5, QColor(Qt::red));
    EXPECT_EQ(grid.TextMatrix(9, 1), "");
    EXPECT_EQ(grid.TextMatrix(-1, 0), "");
    // A row or column outside is ignored, not pulled to the nearest edge: the current cell stays
    // at (1, 1).
    grid.setRow(7);
    grid.setCol(-2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    grid.RemoveItem(42);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.cellRect(3, 3).isNull());

    // Shrinking under the current cell brings it back inside.
    grid.moveTo(1, 2);
    // The current cell (1, 2) loses its row and then its column. With one row and one column left
    // it can only be (0, 0), although that is a fixed cell.
    grid.setRows(1);
    grid.setCols(1);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 0);
    grid.setSort(flexSortGenericAscending); // nothing to sort
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(FlexGridTest, FormatStringSetsHeadingsAlignmentsAndWidths)
{
    // Bars separate the columns, the first being the heading column. A leading ^, > or < centres,
    // right-aligns or left-aligns the column and is not part of the heading; spaces after the
    // title are, since they widen the column.
    grid.setFormatString(QStringLiteral(" |^SOP Title |>Amount|<Remarks    |"));
    EXPECT_EQ(grid.Cols(), 5); // the trailing bar adds an untitled column
    EXPECT_EQ(grid.TextMatrix(0, 1), "SOP Title ");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Amount");
    EXPECT_EQ(grid.TextMatrix(0, 4), "");
    // Alignment is asked of a data cell, so a row must exist below the heading.
    grid.setRows(2);
    const auto align = [&](int c) {
        return grid.gridModel()
            ->data(grid.gridModel()->indexOf(1, c), Qt::TextAlignmentRole)
            .toInt();
    };
    // The role may hold vertical flags as well, so the horizontal one is tested by its bit, not by
    // equality.
    EXPECT_TRUE(align(1) & Qt::AlignHCenter);
    EXPECT_TRUE(align(2) & Qt::AlignRight);
    EXPECT_TRUE(align(3) & Qt::AlignLeft);
    // Padded headings give wider columns.
    EXPECT_GT(grid.ColWidth(3), grid.ColWidth(2));
}

TEST_F(FlexGridTest, AddItemRemoveItemAndClear)
{
    grid.setCols(3);
    grid.setRows(1);
    grid.AddItem(QStringLiteral("\tone\t1"));
    grid.AddItem(QStringLiteral("\ttwo\t2"));
    // With a row number the new row goes in there and pushes the others down; without one it is
    // added at the end. Cells the text does not supply stay empty.
    grid.AddItem(QStringLiteral("\tfirst"), 1);
    EXPECT_EQ(column(grid, 1), QStringList({"first", "one", "two"}));
    grid.RemoveItem(2);
    EXPECT_EQ(column(grid, 1), QStringList({"first", "two"}));
    grid.setTextMatrix(0, 1, "Heading");
    // Clear empties the texts, headings included, but keeps the number of rows; RemoveItem is what
    // takes rows away.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
}

TEST_F(FlexGridTest, RedrawNestsAndTopRowScrolls)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({QString::number(i)});
    fill(grid, rows);
    // Each "off" needs its own "on": after two offs the first "on" still leaves the grid frozen,
    // so a routine that calls another one does not get its redraw back too early.
    grid.setRedraw(false);
    grid.setRedraw(false);
    grid.setRedraw(true);
    EXPECT_FALSE(grid.Redraw());
    EXPECT_FALSE(grid.updatesEnabled());
    grid.setRedraw(true);
    grid.setRedraw(true); // one "on" too many changes nothing
    EXPECT_TRUE(grid.Redraw());
    EXPECT_TRUE(grid.updatesEnabled());

    grid.setTopRow(120);
    EXPECT_EQ(grid.TopRow(), 120);
}

TEST_F(FlexGridTest, ModelPassesTheItemModelTester)
{
    // The tester listens to the model's signals during the calls below and aborts on the first
    // inconsistency, so the test needs no checks of its own. The steps cover inserting, removing,
    // sorting, a new bind and a grid without any row, not even the heading.
    QAbstractItemModelTester tester(grid.gridModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    fill(grid, {{"3", "c"}, {"1", "a"}, {"2", "b"}});
    grid.setFixedCols(2);
    grid.setFixedCols(1);
    grid.AddItem("\t4\td");
    grid.RemoveItem(1);
    grid.setCellPicture(1, 0, QPixmap(8, 8));
    grid.setCol(1);
    grid.setRow(0);
    grid.setSort(flexSortNumericDescending);
    grid.bind(db::RecordSet::fromRows({"A"}, {{1}, {2}}));
    grid.setRows(0);
    grid.setCols(4);
    grid.setRows(3);
    SUCCEED();
}

// The sort by heading click shares one column and direction across all grids.
class HeaderSortTest : public FlexGridTest {
protected:
    void SetUp() override
    {
        FlexGridTest::SetUp();
        // A failed sort shows a message box; scripted, it is recorded and does not wait for a
        // user.
        MsgBoxScript::start();
        for (FlexGrid *g : {&grid, &other}) {
            g->setCols(5);
            g->setRows(4);
            for (int c = 1; c < 5; ++c)
                g->setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
            // Each column gets three different values, so its order is unambiguous: column 2 holds
            // 4, 1, 3 from top to bottom.
            for (int r = 1; r < 4; ++r)
                for (int c = 1; c < 5; ++c)
                    g->setTextMatrix(r, c, QString::number((r * 7 + c) % 5));
        }
    }
    void TearDown() override { MsgBoxScript::stop(); }
    FlexGrid other;
};

TEST_F(HeaderSortTest, MarksFollowTheSortedColumnAndItsDirection)
{
    // The first sort of a column is ascending and marked ">", the next turns it over and marks it
    // "<". Going to another column gives the old heading its plain text back and starts ascending
    // again.
    SortGridColumn(2, &grid);
    EXPECT_EQ(grid.TextMatrix(0, 2), "> H2");
    EXPECT_EQ(column(grid, 2), QStringList({"1", "3", "4"}));
    SortGridColumn(2, &grid);
    EXPECT_EQ(grid.TextMatrix(0, 2), "< H2");
    EXPECT_EQ(column(grid, 2), QStringList({"4", "3", "1"}));
    SortGridColumn(4, &grid);
    EXPECT_EQ(grid.TextMatrix(0, 2), "H2");
    EXPECT_EQ(grid.TextMatrix(0, 4), "> H4");
    EXPECT_EQ(session().GridSortColumn, 4);
    EXPECT_EQ(session().GridSortDirection, 1);
}

TEST_F(HeaderSortTest, TheSameColumnOfAnotherGridTurnsTheDirectionOver)
{
    SortGridColumn(3, &grid);
    // The session already names column 3 as sorted ascending, so the first sort of this second
    // grid is descending. The first grid keeps its mark, as only the grid being sorted has its
    // headings rewritten.
    SortGridColumn(3, &other);
    EXPECT_EQ(other.TextMatrix(0, 3), "< H3");
    EXPECT_EQ(grid.TextMatrix(0, 3), "> H3");
    for (int c : {1, 2, 4})
        EXPECT_EQ(other.TextMatrix(0, c), QStringLiteral("H%1").arg(c));
}

TEST_F(HeaderSortTest, AFailureIsShownAndTheGridComesBack)
{
    session().GridSortColumn = 1;
    // The grid has columns 0 to 4, so 9 fails inside the sort. Redraw must be back on afterwards,
    // and the session keeps the column it had.
    SortGridColumn(9, &grid);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().at(0).text, "There was a problem sorting the list.");
    EXPECT_EQ(MsgBoxScript::shown().at(0).details, "Invalid Col value");
    EXPECT_EQ(MsgBoxScript::shown().at(0).title, "Diagnostic Imaging System");
    EXPECT_EQ(MsgBoxScript::shown().at(0).style, vbCritical);
    EXPECT_TRUE(grid.Redraw());
    EXPECT_EQ(session().GridSortColumn, 1);
}

TEST_F(FlexGridTest, TypeAheadFindsTheFirstRowByItsTrimmedStart)
{
    fill(grid, {{"  ADMIN"}, {"clerk"}, {"CLERK2"}});
    // Case and leading spaces do not count, and the first match wins: "cl" fits rows 2 and 3 and
    // gives 2. No match and a column outside the grid both give -1.
    EXPECT_EQ(TypeAheadFind(grid, 1, "cl"), 2);
    EXPECT_EQ(TypeAheadFind(grid, 1, "adm"), 1);
    EXPECT_EQ(TypeAheadFind(grid, 1, "zz"), -1);
    EXPECT_EQ(TypeAheadFind(grid, 7, "a"), -1);
    // "clerk" is shorter than the text sought and does not match, so row 3 is chosen, selected up
    // to the last column. A failed search leaves the selection's row alone.
    EXPECT_TRUE(TypeAheadSelect(grid, 1, "CLERK2"));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);
    EXPECT_FALSE(TypeAheadSelect(grid, 1, "nobody"));
    EXPECT_EQ(grid.Row(), 3);
}

} // namespace
