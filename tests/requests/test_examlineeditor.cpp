// The exam-line editor on a bare grid laid out as a cash entry: no reader or PF doctors, no
// film, no type combo and no mark-up boxes, the price taken from a fixed table. Then the same
// editor over a grid laid out from a window's own column table, with a reader, its own move
// locks and the options where such a window parts ways.

#include "entry/examlineeditor.h"

#include "core/money.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "entry/linepricing.h"

#include <QLineEdit>

#include <gtest/gtest.h>
#include <map>

namespace ris {
namespace {

enum Col {
    colDepartment = 1,
    colCode,
    colExam,
    colPrice,
    colQuantity,
    colAmount,
    colCanEdit,
    colDiscount,
    colNet,
    ColumnCount
};

// A cash price per code; any other code is refused.
class TablePricing : public LinePricing {
public:
    explicit TablePricing(FlexGrid *grid) : m_grid(grid) {}
    bool priceCode(QString &criteria) override
    {
        const auto it = prices.find(criteria);
        if (it == prices.end())
            return false;
        m_grid->setTextMatrix(m_grid->Row(), colPrice, it->second);
        return true;
    }
    bool priceLoadedLines(ExamLineEditor &lines) override { return lines.priceEveryLine(); }

    std::map<QString, QString> prices{{QStringLiteral("A"), QStringLiteral("10.00")},
                                      {QStringLiteral("B"), QStringLiteral("2.50")}};

private:
    FlexGrid *m_grid;
};

class ExamLineEditorTest : public ::testing::Test {
protected:
    ExamLineEditorTest()
    {
        session().CurrentRevenueID = QStringLiteral("XR");
        grid.setCols(ColumnCount);
        grid.setRows(2);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        ExamLineColumns cols;
        cols.department = colDepartment;
        cols.code = colCode;
        cols.exam = colExam;
        cols.price = colPrice;
        cols.quantity = colQuantity;
        cols.amount = colAmount;
        cols.canEdit = colCanEdit;
        cols.discount = colDiscount;
        cols.netAmount = colNet;
        cols.count = ColumnCount;
        ExamLineOptions o;
        o.quantityOpenOnEveryLine = true;
        o.newLineOnlyAfterCode = true;
        ExamLineHooks h;
        h.amountChanged = [this](int row) { repriced.push_back(row); };
        lines = new ExamLineEditor(&grid, cols, o, std::move(h));
        lines->setBoxes({&total, &discount, &net});
        lines->setPricing(&pricing);
        lines->setUpColumns();
    }
    ~ExamLineEditorTest() override { session().CurrentRevenueID.clear(); }
    void line(int r, const char *code, const char *quantity, const char *lineDiscount = "")
    {
        if (grid.Rows() <= r)
            grid.setRows(r + 1);
        grid.setTextMatrix(r, colDepartment, QStringLiteral("XR"));
        grid.setTextMatrix(r, colCode, QString::fromLatin1(code));
        grid.setTextMatrix(r, colQuantity, QString::fromLatin1(quantity));
        grid.setTextMatrix(r, colDiscount, QString::fromLatin1(lineDiscount));
    }
    QString cell(int r, int c) { return grid.TextMatrix(r, c); }

    FlexGrid grid;
    QLineEdit total, discount, net;
    TablePricing pricing{&grid};
    ExamLineEditor *lines = nullptr;
    std::vector<int> repriced;
};

TEST_F(ExamLineEditorTest, OnlyTheTypedCellsOfAGridWithoutFeeColumnsAreOpen)
{
    for (int col = 1; col < ColumnCount; ++col) {
        const bool open = col == colDepartment || col == colCode || col == colQuantity;
        EXPECT_EQ(lines->locked(col), !open) << col;
        EXPECT_EQ(lines->lookedUp(col), col == colDepartment || col == colCode) << col;
    }
    EXPECT_FALSE(lines->readerShown());
    EXPECT_FALSE(lines->pfShown());

    // Code to Quantity; past Quantity an empty last line is gone round again, a filled one
    // gets a new line after it.
    grid.moveTo(1, colCode);
    lines->moveNext();
    EXPECT_EQ(grid.Col(), colQuantity);
    lines->moveNext();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), colDepartment);
    EXPECT_EQ(grid.Rows(), 2);
    line(1, "A", "1");
    grid.moveTo(1, colQuantity);
    lines->moveNext();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), colDepartment);

    // The duplicate test compares only a line of the department given.
    EXPECT_TRUE(lines->isExamInGrid(2, QStringLiteral("A"), QString()));
    EXPECT_FALSE(lines->isExamInGrid(2, QStringLiteral("A"), QStringLiteral("XR")));
    grid.setTextMatrix(2, colDepartment, QStringLiteral("XR"));
    EXPECT_TRUE(lines->isExamInGrid(2, QStringLiteral("A"), QStringLiteral("XR")));
    EXPECT_FALSE(lines->isExamInGrid(1, QStringLiteral("A"), QStringLiteral("XR")));
}

TEST_F(ExamLineEditorTest, LoadedLinesArePricedAgainWithTheirDiscountsAndTotals)
{
    line(1, "A", "2", "1.00");
    line(2, "B", "0");
    line(3, "Z", "1");
    grid.setRows(5); // the empty line 4 is left alone

    EXPECT_FALSE(lines->priceLoadedLines()); // Z has no price
    EXPECT_EQ(cell(1, colAmount), QStringLiteral("20.00"));
    EXPECT_EQ(cell(1, colDiscount), QStringLiteral("2.00"));
    EXPECT_EQ(cell(2, colQuantity), QStringLiteral("1"));
    EXPECT_EQ(cell(2, colAmount), QStringLiteral("2.50"));
    EXPECT_EQ(cell(3, colAmount), QStringLiteral("0.00"));
    EXPECT_TRUE(cell(4, colAmount).isEmpty());
    EXPECT_EQ(repriced, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), colDepartment);
    EXPECT_EQ(total.text(), QStringLiteral("22.50"));
    EXPECT_EQ(discount.text(), QStringLiteral("2.00"));
    EXPECT_EQ(net.text(), QStringLiteral("20.50"));

    pricing.prices[QStringLiteral("Z")] = QStringLiteral("1.25");
    EXPECT_TRUE(lines->priceLoadedLines());
    EXPECT_EQ(total.text(), QStringLiteral("23.75"));
    // Worked out again, a line's discount is its discount for one times its quantity, never the
    // last result times the quantity once more.
    EXPECT_EQ(cell(1, colDiscount), QStringLiteral("2.00"));
    EXPECT_EQ(discount.text(), QStringLiteral("2.00"));
    grid.setTextMatrix(1, colQuantity, QStringLiteral("3"));
    lines->computeRowAmount(1);
    lines->computeRowAmount(1);
    EXPECT_EQ(cell(1, colDiscount), QStringLiteral("3.00"));
    // A new figure in the cell is the discount for one.
    grid.setTextMatrix(1, colDiscount, QStringLiteral("0.50"));
    lines->computeRowAmount(1);
    EXPECT_EQ(cell(1, colDiscount), QStringLiteral("1.50"));
    lines->showTotal();
    EXPECT_EQ(discount.text(), QStringLiteral("1.50"));
}

enum TableCol {
    tDepartment = 1,
    tCode,
    tExam,
    tPrice,
    tQuantity,
    tAmount,
    tCanEdit,
    tReader,
    tReaderName,
    tReaderFee,
    TableColumnCount
};

class TableLaidExamLinesTest : public ::testing::Test {
protected:
    TableLaidExamLinesTest()
    {
        session().CurrentRevenueID = QStringLiteral("XR");
        grid.setRows(3);
        ExamLineColumns cols;
        cols.department = tDepartment;
        cols.code = tCode;
        cols.exam = tExam;
        cols.price = tPrice;
        cols.quantity = tQuantity;
        cols.amount = tAmount;
        cols.canEdit = tCanEdit;
        cols.reader = tReader;
        cols.readerName = tReaderName;
        cols.readerFee = tReaderFee;
        cols.count = TableColumnCount;
        ExamLineOptions o;
        o.amountText = moneyCellText;
        o.departmentOnEveryCell = true;
        o.doctorZero = ExamLineOptions::DoctorZero::OnFocus;
        o.duplicatePerDepartment = true;
        o.leaveBeforeMove = true;
        o.enterAgainWhenStaying = true;
        ExamLineHooks h;
        h.mayMove = [this] { return mayMove; };
        // A supply's price is typed; nothing else opens it.
        h.moveLocks = [this](int row) {
            lines->setLocked(tPrice, grid.TextMatrix(row, tDepartment) != QLatin1String("C2"));
        };
        h.moved = [this] { ++moves; };
        h.editorShown = [this] { ++shown; };
        h.lockedCellEntered = [this](int row, int col) { lockedEntered.push_back({row, col}); };
        lines = new ExamLineEditor(&grid, cols, o, std::move(h));
        lines->setBoxes({&total});
        const EntryGridColumn table[] = {
            {0, "", 200, true, false, gridKeyNone},
            {tDepartment, "Department", 1000, false, true, gridKeyUpperCase},
            {tCode, "Code", 1000, false, true, gridKeyUpperCase},
            {tExam, "Exam", 3000, true, false, gridKeyNone},
            {tPrice, "Price", 1000, true, false, gridKeyNone},
            {tQuantity, "Quantity", 1000, false, false, gridKeySignedNumber},
            {tAmount, "Amount", 1000, true, false, gridKeyNone},
            {tReader, "Reader", 1000, false, true, gridKeyNone},
            {tReaderFee, "Reader's Fee", 1000, true, false, gridKeyNone},
        };
        lines->setUpColumns(table);
    }
    ~TableLaidExamLinesTest() override { session().CurrentRevenueID.clear(); }
    QString cell(int r, int c) { return grid.TextMatrix(r, c); }

    FlexGrid grid;
    QLineEdit total;
    ExamLineEditor *lines = nullptr;
    bool mayMove = true;
    int moves = 0;
    int shown = 0;
    std::vector<std::pair<int, int>> lockedEntered;
};

TEST_F(TableLaidExamLinesTest, TheTableLaysTheGridOutAndTheWindowsRulesTakeTheCursor)
{
    EXPECT_EQ(grid.Cols(), int(TableColumnCount));
    EXPECT_EQ(cell(0, tReaderFee), QStringLiteral("Reader's Fee"));
    EXPECT_EQ(grid.ColWidth(tCanEdit), 0);
    QString locked, looked, keys;
    for (int col = 1; col < TableColumnCount; ++col) {
        locked += lines->locked(col) ? QLatin1Char('L') : QLatin1Char('.');
        looked += lines->lookedUp(col) ? QLatin1Char('K') : QLatin1Char('.');
        keys += QString::number(lines->keyFilter(col));
    }
    EXPECT_EQ(locked, QStringLiteral("..LL.LL.LL"));
    EXPECT_EQ(looked, QStringLiteral("KK.....K.."));
    EXPECT_EQ(keys, QStringLiteral("1100200000"));

    // The window's locks decide the move: a supply's price opens, an exam's does not.
    grid.setTextMatrix(1, tDepartment, QStringLiteral("C2"));
    grid.moveTo(1, tCode);
    lines->moveNext();
    EXPECT_EQ(grid.Col(), tPrice);
    grid.setTextMatrix(2, tDepartment, QStringLiteral("XR"));
    grid.moveTo(2, tCode);
    lines->moveNext();
    EXPECT_EQ(grid.Col(), tQuantity);
    EXPECT_EQ(moves, 2);

    // A move that is refused enters the cell again.
    mayMove = false;
    shown = 0;
    lines->step();
    EXPECT_EQ(grid.Col(), tQuantity);
    EXPECT_EQ(shown, 1);
    mayMove = true;

    // Any cell of a line without a department gives it the section; a locked cell is the
    // window's to open.
    grid.moveTo(2, tExam);
    grid.setTextMatrix(2, tDepartment, QString());
    lines->enterCell();
    EXPECT_EQ(cell(2, tDepartment), QStringLiteral("XR"));
    EXPECT_EQ(lockedEntered, (std::vector<std::pair<int, int>>{{2, tExam}}));

    // The reader's cell reads "0" only once the entry box takes the focus, over what it held.
    grid.moveTo(2, tReader);
    lines->enterCell();
    EXPECT_TRUE(cell(2, tReader).isEmpty());
    grid.setTextMatrix(2, tReader, QStringLiteral("D7"));
    lines->entryFocused();
    EXPECT_EQ(cell(2, tReader), QStringLiteral("0"));
    EXPECT_EQ(grid.Col(), tReader) << "the section's own line keeps its reader";
}

TEST_F(TableLaidExamLinesTest, DuplicatesAreCountedPerDepartmentAndAmountsWrittenAsFormatDoes)
{
    struct Line {
        const char *department, *code;
    };
    const Line loaded[] = {{"XR", "A"}, {"US", "A"}};
    for (int r = 1; r <= 2; ++r) {
        grid.setTextMatrix(r, tDepartment, QString::fromLatin1(loaded[r - 1].department));
        grid.setTextMatrix(r, tCode, QString::fromLatin1(loaded[r - 1].code));
    }
    grid.moveTo(2, tCode); // the current line's department counts for nothing
    struct Case {
        int row;
        const char *department;
        bool duplicate;
    };
    for (const Case &c : {Case{3, "XR", true}, Case{3, "US", true}, Case{3, "CT", false},
                          Case{1, "XR", false}, Case{2, "XR", true}})
        EXPECT_EQ(
            lines->isExamInGrid(c.row, QStringLiteral("A"), QString::fromLatin1(c.department)),
            c.duplicate)
            << c.row << c.department;

    // Halves of a cent go up, in the line and in the total.
    grid.setTextMatrix(1, tPrice, QStringLiteral("0.125"));
    grid.setTextMatrix(1, tQuantity, QStringLiteral("1"));
    lines->computeRowAmount(1);
    EXPECT_EQ(cell(1, tAmount), QStringLiteral("0.13"));
    grid.setTextMatrix(2, tAmount, QStringLiteral("1.0000"));
    grid.setTextMatrix(2, tReaderFee, QStringLiteral("0.015"));
    lines->showTotal();
    EXPECT_EQ(total.text(), QStringLiteral("1.15"));
}

} // namespace
} // namespace ris
