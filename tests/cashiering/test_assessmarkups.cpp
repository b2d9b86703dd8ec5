// The assessment's mark-ups: the one engine run with this window's options over a grid of its
// columns. The limit counts only the kinds that are no exceptions, every surcharge is multiplied
// by the quantity, STAT is the box alone, and every surcharge is worked out on the line's own
// price: no setting is added to it as money.
#include "cashiering/frmassess.h"
#include "core/markupengine.h"
#include "core/widgets/flexgrid.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

using A = frmAssess;

class AssessMarkUpTest : public ::testing::Test {
protected:
    AssessMarkUpTest() : engine(&grid, frmAssess::markUpOptions())
    {
        grid.setCols(A::ColumnCount);
        grid.setRows(2);
        engine.onUnknownOperator = [this] { ++unknown; };
    }
    static MarkUp m(const char *value, const char *op)
    {
        return {moneyVal(QString::fromLatin1(value)), QString::fromLatin1(op)};
    }
    QString amount(const char *price, const char *quantity, const char *location = "")
    {
        grid.setTextMatrix(1, A::colCode, QStringLiteral("XR001"));
        grid.setTextMatrix(1, A::colPrice, QString::fromLatin1(price));
        grid.setTextMatrix(1, A::colQuantity, QString::fromLatin1(quantity));
        grid.setTextMatrix(1, A::colLocation, QString::fromLatin1(location));
        // The pricing's portable price is only the cell's first content.
        grid.setTextMatrix(1, A::colPortablePrice, QStringLiteral("1500.00"));
        int r = 1;
        engine.InitMarkUps(r);
        return grid.TextMatrix(1, A::colAmount);
    }

    FlexGrid grid;
    MarkUpEngine engine;
    int unknown = 0;
};

// Price 1000, quantity 2; STAT "+" 100, ER "*" 0.1, portable "+" 200, limit "+" 300.
TEST_F(AssessMarkUpTest, TheLimitCasesAndEverySurchargeOnTheLinesOwnPrice)
{
    struct Case {
        const char *name;
        const char *limit;
        MarkUpExclusions ex;
        MarkUpState state;
        const char *amount;
    };
    const MarkUpState statErPortable{true, true, false, true, false};
    const Case cases[] = {
        {"portable excepted: limit 600 and portable 400",
         "300",
         {false, true},
         statErPortable,
         "3000.00"},
        {"no exception: the limit alone", "300", {}, statErPortable, "2600.00"},
        {"no limit: every mark-up, ER on the price", "0", {}, statErPortable, "2800.00"},
        {"STAT excepted: one kind counts, no limit", "300", {true}, {true, true}, "2400.00"},
        {"every kind excepted",
         "300",
         {true, true, true, true, true},
         {true, true, true, true, true},
         "2800.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine.settings = {};
        engine.settings.stat = m("100", "+");
        engine.settings.erPatient = m("0.1", "*");
        engine.settings.portable = m("200", "+");
        engine.settings.limit = m(c.limit, "+");
        engine.exclusions = c.ex;
        engine.state = c.state;
        EXPECT_EQ(amount("1000", "2"), c.amount);
        for (int col : {8, 20, 21, 22, 23, 24, 25})
            EXPECT_EQ(grid.TextMatrix(1, col), "0.00") << col;
    }
    // Portable "*" 0.2 alone: 1000 × 0.2 = 200; the setting's 0.2 is a factor, never money.
    engine.settings = {};
    engine.settings.portable = m("0.2", "*");
    engine.exclusions = {};
    engine.state = {};
    engine.state.portable = true;
    EXPECT_EQ(amount("1000", "1"), "1200.00");
    EXPECT_EQ(unknown, 0);
}

// Two kinds apply, each "+": STAT 100, ER 50, holiday 30, beyond hours 20, portable 10, limit
// 300, price 1000. A kind's exception flag leaves one kind that counts, so no limit.
TEST_F(AssessMarkUpTest, EachExceptionFlagOnAndOff)
{
    struct Case {
        const char *kind;
        MarkUpState state;
        MarkUpExclusions flag;
        const char *excepted;
    };
    const Case cases[] = {
        {"STAT", {true, true}, {true}, "1150.00"},
        {"portable", {true, false, false, true}, {false, true}, "1110.00"},
        {"beyond", {true, false, false, false, true}, {false, false, true}, "1120.00"},
        {"ER", {true, true}, {false, false, false, true}, "1150.00"},
        {"holiday", {true, false, true}, {false, false, false, false, true}, "1130.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        engine.settings = {};
        engine.settings.stat = m("100", "+");
        engine.settings.erPatient = m("50", "+");
        engine.settings.holiday = m("30", "+");
        engine.settings.beyondHours = m("20", "+");
        engine.settings.portable = m("10", "+");
        engine.settings.limit = m("300", "+");
        engine.state = c.state;
        engine.exclusions = {};
        EXPECT_EQ(amount("1000", "1"), "1300.00");
        engine.exclusions = c.flag;
        EXPECT_EQ(amount("1000", "1"), c.excepted);
    }
}

TEST_F(AssessMarkUpTest, QuantityOperatorsAndLocation)
{
    struct Case {
        const char *op, *quantity, *amount;
    };
    // STAT value 10 on price 200.
    const Case cases[] = {
        {"+", "3", "630.00"}, {"*", "3", "6600.00"}, {"-", "3", "570.00"}, {"/", "3", "660.00"},
        {"x", "3", "600.00"}, {"", "3", "600.00"},   {"+", "0", "0.00"},   {"*", "0", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.quantity);
        engine.settings = {};
        engine.settings.stat = m("10", c.op);
        engine.exclusions = {};
        engine.state = {};
        engine.state.stat = true;
        unknown = 0;
        EXPECT_EQ(amount("200", c.quantity), c.amount);
        const bool known =
            QString::fromLatin1(c.op).size() == 1 && QStringLiteral("+*-/").contains(c.op);
        EXPECT_EQ(unknown, known ? 0 : 1);
    }
    // A line with a location keeps Price × Quantity and its worked-out mark-up.
    engine.settings.stat = m("10", "+");
    EXPECT_EQ(amount("200", "3", "33"), "600.00");
    EXPECT_EQ(grid.TextMatrix(1, A::colStatMarkUp), "30");
}

} // namespace
} // namespace ris
