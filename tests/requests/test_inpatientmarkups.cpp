// The in-patient line computation: the one mark-up engine run with the in-patient entry's
// options on a bare grid.

#include "core/markupengine.h"
#include "core/widgets/flexgrid.h"
#include "requests/inpatient/frminpatient.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

using Col = frmInPatient::Column;

// One engine works on a grid that the tests fill by hand. The two callbacks only count, so a test
// can tell how often the engine met an operator it does not know and how often it finished a pass.
class InpatientLineTest : public ::testing::Test {
protected:
    InpatientLineTest() : engine(&grid, frmInPatient::markUpOptions())
    {
        grid.setCols(Col::ColumnCount);
        // Charge lines start at row 1 in these tests; row 0 is left without data.
        grid.setRows(2);
        engine.onUnknownOperator = [this] { ++unknown; };
        engine.afterPass = [this] { ++passes; };
    }
    // Overwrites the input cells of one charge line and leaves the others, such as the Amount, as
    // an earlier pass left them. One row can therefore serve a whole table of cases, provided each
    // case runs a pass before it reads the Amount.
    void line(int r, const char *price, const char *quantity, const char *location = "",
              const char *statMark = "")
    {
        // The grid only grows here. Asking for row 2 on the initial two rows makes three, and the
        // lines already filled stay.
        if (grid.Rows() <= r)
            grid.setRows(r + 1);
        // The code must not be empty, or the pass would skip the line and the old Amount would be
        // read as its result.
        grid.setTextMatrix(r, Col::colCode, QStringLiteral("X%1").arg(r));
        grid.setTextMatrix(r, Col::colPrice, QString::fromLatin1(price));
        grid.setTextMatrix(r, Col::colQuantity, QString::fromLatin1(quantity));
        grid.setTextMatrix(r, Col::colLocation, QString::fromLatin1(location));
        grid.setTextMatrix(r, Col::colStatMark, QString::fromLatin1(statMark));
        grid.setTextMatrix(r, Col::colRoutine, QStringLiteral("Routine"));
    }
    // Returns the Amount as the cell's text, so the expectations cover the rounding and the two
    // decimals as well as the sum.
    QString pass(int r = 1)
    {
        engine.InitMarkUps(r);
        return grid.TextMatrix(r, Col::colAmount);
    }
    static MarkUp m(const char *value, const char *op)
    {
        return {moneyVal(QString::fromLatin1(value)), QString::fromLatin1(op)};
    }

    // Must stay above the engine: members are built in the order of declaration, and the engine's
    // constructor takes the address of this grid.
    FlexGrid grid;
    MarkUpEngine engine;
    int unknown = 0;
    int passes = 0;
};

// Mark-ups are added once to price times quantity, not per piece: 1000 x 2 with STAT 100 and ER
// 100 gives 2200. From two conditions on, a non-zero limit of 500 stands in for both and gives
// 2500; with a single condition it is ignored and the result is 2100.
TEST_F(InpatientLineTest, TheLimitRuleOperatorsAndQuantity)
{
    struct Case {
        const char *name;
        MarkUp limit, stat, er, holiday;
        // The first three flags are STAT, ER and holiday, in that order; the last two stay false
        // in every case.
        MarkUpState state;
        const char *price, *quantity, *statMark;
        const char *amount;
        int messages;
    };
    // A zero value adds nothing and raises no message, so it serves as "not set", also for the
    // limit.
    const MarkUp none = m("0", "+");
    // "*" adds the price times the value (1000 x 0.25 = 250) and "/" adds the price divided by it
    // (1000 / 10 = 100). In the thirds case, 100 / 3 counted twice gives 66.666..., hence 166.67;
    // rounding each third to 33.33 first would give 166.66. An unknown limit operator falls back
    // to the single mark-ups: 1000 + 100 + 100.
    const Case cases[] = {
        {"two conditions: the limit alone",
         m("500", "+"),
         m("100", "+"),
         m("100", "+"),
         none,
         {true, true, false, false, false},
         "1000",
         "2",
         "",
         "2500.00",
         0},
        {"limit 0: both added",
         none,
         m("100", "+"),
         m("100", "+"),
         none,
         {true, true, false, false, false},
         "1000",
         "2",
         "",
         "2200.00",
         0},
        {"one condition: no limit",
         m("500", "+"),
         m("100", "+"),
         m("100", "+"),
         none,
         {true, false, false, false, false},
         "1000",
         "2",
         "",
         "2100.00",
         0},
        {"the line's STAT mark and the holiday box: two",
         m("500", "+"),
         m("100", "+"),
         none,
         m("100", "+"),
         {false, false, true, false, false},
         "1000",
         "2",
         "Y",
         "2500.00",
         0},
        {"a limit smaller than the sum replaces it",
         m("50", "+"),
         m("100", "+"),
         m("100", "+"),
         none,
         {true, true, false, false, false},
         "1000",
         "1",
         "",
         "1050.00",
         0},
        {"quantity 3 does not multiply",
         none,
         m("150", "+"),
         none,
         none,
         {true, false, false, false, false},
         "1000",
         "3",
         "",
         "3150.00",
         0},
        {"*",
         none,
         m("0.25", "*"),
         none,
         none,
         {true, false, false, false, false},
         "1000",
         "1",
         "",
         "1250.00",
         0},
        {"/",
         none,
         m("10", "/"),
         none,
         none,
         {true, false, false, false, false},
         "1000",
         "1",
         "",
         "1100.00",
         0},
        {"-",
         none,
         m("50", "-"),
         none,
         none,
         {true, false, false, false, false},
         "1000",
         "1",
         "",
         "950.00",
         0},
        {"thirds are rounded once, at the Amount",
         none,
         m("3", "/"),
         none,
         m("3", "/"),
         {true, false, true, false, false},
         "100",
         "1",
         "",
         "166.67",
         0},
        {"an unknown operator: nothing added, told once",
         none,
         m("100", "x"),
         none,
         none,
         {true, false, false, false, false},
         "1000",
         "1",
         "",
         "1000.00",
         1},
        {"a value 0 with an unknown operator: silence",
         none,
         m("0", "x"),
         none,
         none,
         {true, false, false, false, false},
         "1000",
         "1",
         "",
         "1000.00",
         0},
        {"an unknown limit operator: the single mark-ups",
         m("500", "?"),
         m("100", "+"),
         m("100", "+"),
         none,
         {true, true, false, false, false},
         "1000",
         "1",
         "",
         "1200.00",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        line(1, c.price, c.quantity, "", c.statMark);
        // Settings are emptied and the state is replaced whole, so no mark-up of the previous case
        // can leak into this one.
        engine.settings = {};
        engine.settings.limit = c.limit;
        engine.settings.stat = c.stat;
        engine.settings.erPatient = c.er;
        engine.settings.holiday = c.holiday;
        engine.state = c.state;
        unknown = 0;
        EXPECT_EQ(pass(), c.amount);
        // Compared before the second pass below, which could raise the count again.
        EXPECT_EQ(unknown, c.messages);
        // The mark-up cells are clear again; a second pass gives the same Amount.
        for (int col : {11, 22, 23, 24, 25, 26, 27})
            EXPECT_EQ(grid.TextMatrix(1, col), "0.00") << col;
        EXPECT_EQ(pass(), c.amount);
    }
}

TEST_F(InpatientLineTest, OnlyTheGivenLineAndTheSupplyLineKeepsItsAmount)
{
    engine.settings.stat = m("100", "+");
    engine.state.stat = true;
    // This line could be charged: had pass(2) touched it too, 500 plus the STAT 100 would have
    // replaced the marker text put into its Amount below.
    line(1, "500", "1");
    line(2, "80", "2", "31"); // a supply line
    grid.setTextMatrix(1, Col::colAmount, QStringLiteral("untouched"));
    // 80 x 2 = 160; the STAT 100 stays out of the Amount.
    EXPECT_EQ(pass(2), "160.00");
    EXPECT_EQ(grid.TextMatrix(2, Col::colStatMarkUp), "100"); // worked out, kept in its column
    EXPECT_EQ(grid.TextMatrix(1, Col::colAmount), "untouched");
    // The callback fires once per pass, not once per line in the grid.
    EXPECT_EQ(passes, 1);
    // A line without a code is left alone; the pass still ends with the total.
    grid.setTextMatrix(1, Col::colCode, QString());
    EXPECT_EQ(pass(1), "untouched");
    EXPECT_EQ(passes, 2);
}

// The priority text of column 40 after a pass. A line typed "Stat" keeps its STAT text without
// the box: it is charged as STAT and must be saved as STAT.
TEST_F(InpatientLineTest, ThePriorityTextAfterEachCombination)
{
    struct Case {
        bool box;
        const char *statMark, *location, *value;
        const char *priority, *amount;
    };
    // Text and Amount follow separate rules. The box or a "Y" mark with a non-zero value gives the
    // mark-up text even at location 31, where the Amount stays at 1000. With a value of 0 the text
    // is "Routine" even when the box is set.
    const Case cases[] = {
        {true, "", "", "150", "+ 150", "1150.00"},
        {true, "", "", "0", "Routine", "1000.00"},
        {true, "Y", "31", "150", "+ 150", "1000.00"},
        {false, "Y", "", "150", "+ 150", "1150.00"},
        {false, "Y", "31", "150", "+ 150", "1000.00"},
        {false, "Y", "", "0", "Routine", "1000.00"},
        {false, "", "", "150", "Routine", "1000.00"},
        {false, "", "31", "150", "Routine", "1000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box ? "box " : "no box ") + c.statMark + "/" + c.location + "/" +
                     c.value);
        line(1, "1000", "1", c.location, c.statMark);
        // Replaces the "Routine" that line() wrote, so that a "Routine" found afterwards can only
        // come from the pass.
        grid.setTextMatrix(1, Col::colRoutine, QStringLiteral("+ 150"));
        engine.settings = {};
        engine.settings.stat = m(c.value, "+");
        engine.state = {};
        engine.state.stat = c.box;
        EXPECT_EQ(pass(), c.amount);
        EXPECT_EQ(grid.TextMatrix(1, Col::colRoutine), c.priority);
    }
    // The leading zero of a fraction is dropped in this text.
    EXPECT_EQ(statPriorityText(m("0.25", "*")), "* .25");
    EXPECT_EQ(statPriorityText(m("150", "+")), "+ 150");
}

TEST(InpatientHolidayTest, AnyFixedHolidayCounts)
{
    // In the first check the matching date stands second in the list, so comparing the first entry
    // alone would fail.
    const QDate today(2026, 12, 30);
    EXPECT_TRUE(isFixedHoliday({QDate(2026, 12, 25), today}, today));
    EXPECT_FALSE(isFixedHoliday({QDate(2026, 12, 25), QDate(2026, 1, 1)}, today));
    EXPECT_FALSE(isFixedHoliday({}, today));
}

} // namespace
} // namespace ris
