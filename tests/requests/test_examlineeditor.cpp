// The exam-line editor on a bare grid laid out as a cash entry: no reader or PF doctors, no
// film, no type combo and no mark-up boxes, the price taken from a fixed table.

#include "entry/examlineeditor.h"

#include "core/session.h"
#include "core/widgets/flexgrid.h"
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
}

} // namespace
} // namespace ris
