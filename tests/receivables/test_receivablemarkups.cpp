// The late-charge entry's line computation: the one mark-up engine with the entry's options
// (every line with a code, the quantity factor, the exemption flags, one limit for two kinds or
// more, whole numeric cells) on a bare grid.

#include "core/markupengine.h"
#include "core/widgets/flexgrid.h"
#include "receivables/entry/frmreceivableentry.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

using E = frmReceivableEntry;

MarkUp m(const char *value, const char *op)
{
    return {moneyVal(QString::fromLatin1(value)), QString::fromLatin1(op)};
}

class ReceivableMarkUpTest : public ::testing::Test {
protected:
    ReceivableMarkUpTest() : engine(&grid, E::markUpOptions())
    {
        grid.setCols(E::ColumnCount);
        grid.setRows(2);
        engine.onUnknownOperator = [this] { ++unknown; };
    }
    void line(int r, const char *price, const char *quantity, const char *location = "")
    {
        if (grid.Rows() <= r)
            grid.setRows(r + 1);
        grid.setTextMatrix(r, E::colCode, QStringLiteral("X%1").arg(r));
        grid.setTextMatrix(r, E::colPrice, QString::fromLatin1(price));
        grid.setTextMatrix(r, E::colQuantity, QString::fromLatin1(quantity));
        grid.setTextMatrix(r, E::colLocationID, QString::fromLatin1(location));
    }
    QString pass(int r = 1)
    {
        int row = 1;
        engine.InitMarkUps(row);
        return grid.TextMatrix(r, E::colAmount);
    }

    FlexGrid grid;
    MarkUpEngine engine;
    int unknown = 0;
};

TEST_F(ReceivableMarkUpTest, TheLimitCasesWithAndWithoutExemptions)
{
    struct Case {
        const char *name;
        MarkUp limit, stat, holiday, er, portable;
        MarkUpState state;
        MarkUpExclusions ex;
        const char *price, *quantity;
        const char *amount;
    };
    const MarkUp none = m("0", "+");
    const Case cases[] = {
        {"one kind: in full, beyond the limit",
         m("150", "+"),
         m("400", "+"),
         none,
         none,
         none,
         {true, false, false, false, false},
         {},
         "1000",
         "1",
         "1400.00"},
        {"two kinds, limit 0: both in full",
         none,
         m("100", "+"),
         m("200", "+"),
         none,
         none,
         {true, false, true, false, false},
         {},
         "1000",
         "1",
         "1300.00"},
        {"STAT and holiday, limit + 150, quantity 2",
         m("150", "+"),
         m("100", "+"),
         m("200", "+"),
         none,
         none,
         {true, false, true, false, false},
         {},
         "1000",
         "2",
         "2300.00"},
        {"the same with the holiday exempt: both in full",
         m("150", "+"),
         m("100", "+"),
         m("200", "+"),
         none,
         none,
         {true, false, true, false, false},
         {false, false, false, false, true},
         "1000",
         "2",
         "2600.00"},
        {"three kinds and an exempt one: the limit and the exempt one",
         m("150", "+"),
         m("100", "+"),
         m("200", "+"),
         m("300", "+"),
         m("50", "+"),
         {true, true, true, true, false},
         {false, true, false, false, false},
         "1000",
         "1",
         "1200.00"},
        {"a hidden holiday ticked at value 0 counts for nothing, also for the limit",
         m("150", "+"),
         m("400", "+"),
         none,
         none,
         none,
         {true, false, true, false, false},
         {},
         "1000",
         "1",
         "1400.00"},
        {"operator -: a reduction",
         none,
         m("100", "-"),
         none,
         none,
         none,
         {true, false, false, false, false},
         {},
         "1000",
         "2",
         "1800.00"},
        {"operator /",
         none,
         m("4", "/"),
         none,
         none,
         none,
         {true, false, false, false, false},
         {},
         "1000",
         "2",
         "2500.00"},
        {"operator *",
         none,
         m("0.25", "*"),
         none,
         none,
         none,
         {true, false, false, false, false},
         {},
         "1000",
         "2",
         "2500.00"},
        {"quantity 0: nothing",
         none,
         m("100", "+"),
         none,
         none,
         none,
         {true, false, false, false, false},
         {},
         "1000",
         "0",
         "0.00"},
        {"no price: only + and - kinds",
         none,
         m("100", "+"),
         m("0.5", "*"),
         none,
         none,
         {true, false, true, false, false},
         {},
         "",
         "1",
         "100.00"},
        {"cells read as whole numbers: 12abc counts 0",
         none,
         m("100", "+"),
         none,
         none,
         none,
         {true, false, false, false, false},
         {},
         "12abc",
         "1",
         "100.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine.settings = {};
        engine.settings.limit = c.limit;
        engine.settings.stat = c.stat;
        engine.settings.holiday = c.holiday;
        engine.settings.erPatient = c.er;
        engine.settings.portable = c.portable;
        engine.state = c.state;
        engine.exclusions = c.ex;
        line(1, c.price, c.quantity);
        EXPECT_EQ(pass(), c.amount);
        for (int col : {E::colPortable, E::colHighestLimit, E::colBeyondHours, E::colCompanyMarkUp,
                        E::colStatMarkUp, E::colERMarkUp, E::colHoliday})
            EXPECT_EQ(grid.TextMatrix(1, col), "0.00") << col;
    }
    EXPECT_EQ(unknown, 0);
}

TEST_F(ReceivableMarkUpTest, AnUnknownOperatorIsToldAndCountsNothing)
{
    engine.settings.stat = m("100", "x");
    engine.settings.holiday = m("50", "+");
    engine.state = {true, false, true, false, false};
    line(1, "1000", "1");
    EXPECT_EQ(pass(), "1050.00");
    EXPECT_EQ(unknown, 1);
}

TEST_F(ReceivableMarkUpTest, EveryLineWithACodeAndNothingElse)
{
    engine.settings.stat = m("100", "+");
    engine.state.stat = true;
    line(1, "500", "1", "PHARM"); // a supply line of a stocked revenue
    line(2, "300", "2");
    grid.setRows(4); // row 3 has no code
    grid.setTextMatrix(3, E::colPrice, QStringLiteral("999"));
    grid.setTextMatrix(3, E::colQuantity, QStringLiteral("1"));
    int passes = 0;
    engine.afterPass = [&] { ++passes; };
    EXPECT_EQ(pass(1), "600.00");
    EXPECT_EQ(grid.TextMatrix(2, E::colAmount), "800.00");
    EXPECT_EQ(grid.TextMatrix(3, E::colAmount), "");
    // Passes never pile up: each works the line out from Price x Quantity.
    EXPECT_EQ(pass(1), "600.00");
    EXPECT_EQ(passes, 2);
}

TEST(ReceivableHours, BeyondRegularHoursAtTheBoundsAndWithUnreadableTimes)
{
    const QString from = QStringLiteral("2000-01-01 07:00:00"), to = QStringLiteral("17:00:00");
    EXPECT_TRUE(isBeyondRegularHours(QTime(7, 0, 0), from, to));
    EXPECT_TRUE(isBeyondRegularHours(QTime(17, 0, 0), from, to));
    EXPECT_FALSE(isBeyondRegularHours(QTime(7, 0, 1), from, to));
    EXPECT_FALSE(isBeyondRegularHours(QTime(16, 59, 59), from, to));
    EXPECT_FALSE(isBeyondRegularHours(QTime(3, 0), QStringLiteral("soon"), to));
    EXPECT_FALSE(isBeyondRegularHours(QTime(3, 0), from, QString()));
}

} // namespace
} // namespace ris
