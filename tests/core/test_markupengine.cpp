/*
 * Checks the mark-up pass over a grid of exam lines, the reading of its settings from a setup row,
 * the choice of an exam's rate and the rounding of Money. The mark-up tests share a fixture that
 * owns a grid and an engine bound to it: a test fills rows, sets settings, exclusions and state,
 * runs a pass and reads the amounts back as grid text. Callbacks count unknown operators and
 * finished passes. The pricing tests need no grid; they hand plain structs and two rate callbacks
 * to free functions.
 */
#include "core/exampricing.h"
#include "core/markupengine.h"
#include "core/widgets/flexgrid.h"
#include "database/recordset.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

class MarkUpEngineTest : public ::testing::Test {
protected:
    MarkUpEngineTest() : engine(&grid)
    {
        grid.setCols(43);
        grid.setRows(2);
        engine.onUnknownOperator = [this] { ++unknown; };
        engine.afterPass = [this] { ++passes; };
    }
    // Columns 2, 4, 5 and 20 hold code, price, quantity and location. The grid grows only when the
    // row is missing, so earlier rows keep their text and a test can rewrite a line in place.
    void line(int r, const char *code, const char *price, const char *quantity,
              const char *location = "")
    {
        if (grid.Rows() <= r)
            grid.setRows(r + 1);
        grid.setTextMatrix(r, 2, QString::fromLatin1(code));
        grid.setTextMatrix(r, 4, QString::fromLatin1(price));
        grid.setTextMatrix(r, 5, QString::fromLatin1(quantity));
        grid.setTextMatrix(r, 20, QString::fromLatin1(location));
    }
    QString pass(int r = 1)
    {
        engine.EvaluatedblAmount();
        return grid.TextMatrix(r, 6);
    }
    static MarkUp m(const char *value, const char *op)
    {
        return {moneyVal(QString::fromLatin1(value)), QString::fromLatin1(op)};
    }

    // Declared before the engine, which takes its address: members are built in this order and
    // destroyed in reverse, so the grid outlives the engine.
    FlexGrid grid;
    MarkUpEngine engine;
    int unknown = 0;
    int passes = 0;
};

// Price 500, quantity 2; STAT 100 "+", ER 0.5 "*", beyond regular hours 50 "+", a limit of 300
// "+", with the exclusion flags varied.
TEST_F(MarkUpEngineTest, TheWorkedExampleUnderTheLimitRule)
{
    struct Case {
        const char *name;
        MarkUpExclusions ex;
        const char *amount;
    };
    // Per unit, STAT is 100, ER 0.5 × 500 = 250 and beyond hours 50. The limit replaces the sum of
    // the kinds not excluded and is no mere ceiling: with ER excluded, STAT and beyond make 300
    // for two units, yet the limit brings 2 × 300 = 600, and 1000 + 600 + 500 = 2100. With one
    // kind left to count, no limit applies: 1000 + 200 + 500 + 100 = 1800.
    const Case cases[] = {
        {"nothing excluded: the limit stands for all three", {}, "1600.00"},
        {"ER excluded: the limit for STAT and beyond, ER on top", {false, false, false, true, false},
         "2100.00"},
        {"ER and beyond excluded: STAT alone, no limit", {false, false, true, true, false},
         "1800.00"},
        {"the limit 0: everything added", {}, "1800.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        line(1, "X1", "500", "2");
        engine.settings = {};
        engine.settings.stat = m("100", "+");
        engine.settings.erPatient = m("0.5", "*");
        engine.settings.beyondHours = m("50", "+");
        // The case name picks the limit, so the last case, if renamed, would get 300 instead of 0.
        engine.settings.limit =
            QString::fromLatin1(c.name).startsWith("the limit 0") ? m("0", "+") : m("300", "+");
        engine.exclusions = c.ex;
        engine.state = {true, true, false, false, true};
        EXPECT_EQ(pass(), c.amount);
        // The mark-up columns are clear again after the pass; Company stays 0.00.
        for (int col : {11, 23, 24, 25, 26, 27, 28})
            EXPECT_EQ(grid.TextMatrix(1, col), "0.00") << col;
    }
    EXPECT_EQ(unknown, 0);
}

TEST_F(MarkUpEngineTest, EachOperatorTimesTheQuantity)
{
    struct Case {
        const char *op;
        const char *amount;
    };
    // Price 200, quantity 3, STAT value 10.
    const Case cases[] = {
        {"+", "630.00"}, // 600 + 3 × 10
        {"*", "6600.00"}, // 600 + 3 × 200 × 10
        {"-", "570.00"},  // 600 − 30
        {"/", "660.00"},  // 600 + 3 × 200 / 10
        {"x", "600.00"},  // not recognised: nothing added, the message once
        {"", "600.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        line(1, "X1", "200", "3");
        engine.settings = {};
        engine.settings.stat = m("10", c.op);
        engine.state = {};
        engine.state.stat = true;
        // The counter belongs to the fixture and would otherwise add up over the cases.
        unknown = 0;
        EXPECT_EQ(pass(), c.amount);
        // An empty string counts as contained in any string, so without the size check the empty
        // operator would be expected to pass as a known one.
        EXPECT_EQ(unknown, QString::fromLatin1(c.op).size() == 1 && QString("+*-/").contains(c.op)
                               ? 0
                               : 1);
    }
}

TEST_F(MarkUpEngineTest, WhichLinesThePassTouches)
{
    engine.settings.stat = m("100", "+");
    engine.settings.portable = m("0", "+"); // a kind without a value never arises
    engine.state.stat = true;
    engine.state.portable = true;
    line(1, "X1", "500", "1");
    line(2, "C2-1", "80", "2", "LOC1"); // a supply line keeps Price × Quantity
    line(3, "", "999", "1");            // no code: not touched
    grid.setTextMatrix(3, 6, QStringLiteral("keep"));
    line(4, "X2", "abc", "2"); // a price that is no number counts 0
    engine.EvaluatedblAmount();
    EXPECT_EQ(grid.TextMatrix(1, 6), "600.00");
    EXPECT_EQ(grid.TextMatrix(2, 6), "160.00");
    EXPECT_EQ(grid.TextMatrix(2, 26), "200"); // worked out, kept in its column
    EXPECT_EQ(grid.TextMatrix(3, 6), "keep");
    EXPECT_EQ(grid.TextMatrix(4, 6), "200.00");
    // The callback runs once for the pass, not once for each line.
    EXPECT_EQ(passes, 1);
    // A second pass does not compound.
    engine.EvaluatedblAmount();
    // Still 500 + 100: the amount is worked out from price and quantity again, not from the 600
    // already in column 6.
    EXPECT_EQ(grid.TextMatrix(1, 6), "600.00");
}

// STAT from the line's own mark counts like the box: with STAT excluded and the limit applying,
// its surcharge is added, not worked out and lost.
TEST_F(MarkUpEngineTest, AStatMarkOnTheLineIsAddedOutsideTheLimit)
{
    line(1, "X1", "500", "1");
    grid.setTextMatrix(1, 29, QStringLiteral("Y"));
    engine.settings.stat = m("100", "+");
    engine.settings.erPatient = m("50", "+");
    engine.settings.beyondHours = m("30", "+");
    engine.settings.limit = m("60", "+");
    engine.exclusions.stat = true;
    engine.state = {};
    engine.state.er = true;
    engine.state.beyondHours = true;
    // ER and beyond count: the limit (60) stands for them; STAT (100) comes on top.
    EXPECT_EQ(pass(), "660.00");
    // Without the mark only the limit remains, 500 + 60 = 560; ER and beyond hours are still on
    // from the first pass.
    grid.setTextMatrix(1, 29, QString());
    EXPECT_EQ(pass(), "560.00");
}

TEST_F(MarkUpEngineTest, SettingsOfTheSetupRowAndRegularHours)
{
    // Each value belongs to the column name at the same position, so both lists must be changed
    // together. Markup feeds stat and PMarkUp feeds portable.
    const db::RecordSet row = db::RecordSet::fromRows(
        {"HighestMarkUpLimit", "HMarkUpLimitOperator", "BeyondRegHrsMarkUp",
         "BeyondRegHrsMarkUpOperator", "Markup", "MarkUpOperator", "PMarkUp", "Operator",
         "ERPatientMarkUp", "ERPatientOperator", "HolidayMarkUp", "HolidayOperator",
         "BeyondRegHrsFrom", "BeyondRegHrsTo", "CompanyMarkUp", "company", "ExStat", "ExPortable",
         "ExBeyond", "ExER", "ExHoliday"},
        {{"300.5", "+", "abc", "+", "12.75", "+", "", "+", "0.5", "*", " 20 ", "+", "", "", "",
          "4", "1", "0", "0", "0", "0"}});
    const MarkUpSettings s = markUpSettingsOf(row);
    EXPECT_EQ(s.limit.value, wholeMoney(300)); // whole, half to even
    EXPECT_EQ(s.beyondHours.value, Money());   // unreadable counts 0
    EXPECT_EQ(s.stat.value.toText(2), "12.75");
    EXPECT_EQ(s.portable.value, Money());
    EXPECT_EQ(s.holiday.value, wholeMoney(20));
    const MarkUpExclusions ex = markUpExclusionsOf(row);
    EXPECT_TRUE(ex.stat);
    EXPECT_FALSE(ex.er);

    struct Case {
        QTime now;
        bool beyond;
    };
    // Both bounds count as beyond, so regular hours here run from 06:00:01 to 17:59:59. Fractions
    // of a second are ignored: half a second past six still counts as six.
    const Case cases[] = {{QTime(5, 59, 59), true},  {QTime(6, 0, 0), true},
                          {QTime(6, 0, 1), false},   {QTime(17, 59, 59), false},
                          {QTime(18, 0, 0), true},   {QTime(23, 0, 0), true},
                          {QTime(6, 0, 0, 500), true}};
    for (const Case &c : cases)
        EXPECT_EQ(isBeyondRegularHours(c.now, "06:00:00", "1900-01-01T18:00:00"), c.beyond)
            << c.now.toString().toStdString();
    // With one bound empty or unreadable the answer is false, even at 23:00, which lies past the
    // 18:00 bound.
    EXPECT_FALSE(isBeyondRegularHours(QTime(23, 0), "", "18:00:00"));
    EXPECT_FALSE(isBeyondRegularHours(QTime(23, 0), "06:00", "late"));
    EXPECT_EQ(timeOfDay("06:30 PM"), QTime(18, 30));
}

TEST(ExamPricingTest, TheSearchOfASectionAndItsRate)
{
    struct Search {
        const char *form;
        const char *department;
        int kind;
        ClassificationRule classification;
    };
    // The department matters as well as the form: CTSCAN gives kind 14 for CT but kind 21 for CT2.
    // MRI has kind 21 too, with another classification and company rate, so the kind alone does
    // not identify a rule.
    const Search searches[] = {
        {"CTSCAN", "CT", 14, ClassificationRule::FromRecord},
        {"XRAY", "XR", 29, ClassificationRule::FromRecord},
        {"ULTRA", "US", 27, ClassificationRule::FromRecord},
        {"NUCLEAR", "NU", 20, ClassificationRule::AlwaysA},
        {"CTSCAN", "CT2", 21, ClassificationRule::Blank},
        {"MRI", "MR", 21, ClassificationRule::AlwaysA},
    };
    for (const Search &s : searches) {
        const ExamSearchRule &r = chooseExamSearch(outpatientExamSearches(), s.form, s.department);
        EXPECT_EQ(r.kind, s.kind) << s.form << "/" << s.department;
        EXPECT_EQ(r.classification, s.classification) << s.form;
        EXPECT_EQ(r.companyRateH, QString(s.form) == "MRI") << s.form;
    }

    FoundExam exam;
    for (int i = 0; i < 8; ++i)
        exam.rate[i] = wholeMoney(100 * (i + 1)); // A 100, B 200, ... F 600, H 800
    struct Case {
        const char *name;
        bool otherForm;
        const char *companyClass;
        bool hmoSetting;
        bool emergency;
        bool foundation;
        const char *specialHmo;
        qint64 specialRate;
        qint64 rate;
    };
    // The rules other than the HMO one are on throughout, so the cases show the order of
    // precedence: the HMO rate 55 beats emergency and foundation, emergency (B, 200) beats a
    // special HMO's 333, and a special rate of 0 falls back to A, 100.
    const Case cases[] = {
        {"cash patient", false, "", false, false, false, "", 0, 100},
        {"company patient, own form", false, "P", false, false, false, "", 0, 100},
        {"company patient, other form", true, "P", false, false, false, "", 0, 800},
        {"company patient, HMO setting", false, "P", true, false, false, "", 0, 55},
        {"special HMO", false, "", false, false, false, "B", 333, 333},
        {"special HMO rate 0", false, "", false, false, false, "B", 0, 100},
        {"emergency over special HMO", false, "", false, true, false, "B", 333, 200},
        {"foundation", false, "", false, false, true, "", 0, 600},
        {"emergency, foundation, HMO", true, "P", true, true, true, "", 0, 55},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exam.companyRateH = c.otherForm;
        RateRules rules;
        rules.specialHmoRates = true;
        rules.emergencyRate = true;
        rules.foundationRate = true;
        rules.hmoRate = c.hmoSetting;
        PricingPatient p;
        p.companyClass = QString::fromLatin1(c.companyClass);
        p.specialHmo = QString::fromLatin1(c.specialHmo);
        p.emergency = c.emergency;
        p.foundation = c.foundation;
        // The callbacks supply the special HMO rate and the HMO rate. 333 and 55 are no multiples
        // of 100, so they cannot be mistaken for a slot of the exam.
        const Money rate = examRate(
            exam, rules, p, [&] { return wholeMoney(c.specialRate); },
            [] { return wholeMoney(55); });
        EXPECT_EQ(rate, wholeMoney(c.rate));
    }
}

TEST(MoneyTest, FourDecimalsHalfToEven)
{
    EXPECT_EQ((moneyVal("0.1") * moneyVal("3")).toText(4), "0.3000");
    EXPECT_EQ((moneyVal("1") / moneyVal("3")).toText(4), "0.3333");
    // 0.00005 and 0.00015 lie exactly between two four-decimal amounts, and each goes to the even
    // neighbour. Rounding half up would turn the first into 0.0001.
    EXPECT_EQ((moneyVal("0.00005") * wholeMoney(1)).toText(4), "0.0000"); // half to even
    EXPECT_EQ((moneyVal("0.00015") * wholeMoney(1)).toText(4), "0.0002");
    // A leading number survives the text behind it; text without one gives zero.
    EXPECT_EQ(moneyVal("12abc").toText(2), "12.00");
    EXPECT_EQ(moneyVal("abc"), Money());
    EXPECT_EQ(plainMoneyText(moneyVal("600.5000")), "600.5");
    EXPECT_EQ(plainMoneyText(moneyVal("-30")), "-30");
    // Dividing by zero yields a zero amount instead of an error.
    EXPECT_EQ(moneyVal("1") / Money(), Money());
}

} // namespace
} // namespace ris
