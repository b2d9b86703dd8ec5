/*
 * Holds the ris::compat functions, which imitate Visual Basic's number, text and date functions,
 * and the ris twip and colour conversions to tables of inputs and exact results. The tests loop
 * over their rows with EXPECT checks, so one failing row does not hide the next. The rows also fix
 * where similar functions differ: val reads a leading number and ignores the rest, while cint and
 * clng want the whole text. The twip and colour tests need a QApplication, because they create a
 * widget and read the palette.
 */
#include "core/compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace c = ris::compat;

namespace {

// NaN compares false with everything, so a range check written as x < min || x > max would let it
// through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

template <typename In, typename Out> struct Case {
    In in;
    Out out;
};

// Test output for QString mismatches.
std::string s(const QString &q)
{
    // The quotes make empty and blank inputs visible in a failure message.
    return "\"" + q.toStdString() + "\"";
}

} // namespace

// ---- Val -----------------------------------------------------------------------------------

TEST(CompatVal, ReadsTheLeadingNumber)
{
    // Blanks, tabs and line breaks are skipped even inside the number, so "  4 5 .2 5" collapses
    // to 45.25. Reading stops at the first character that cannot continue the number, such as the
    // second point in "1.2.3". An exponent letter without digits is dropped, so "3e+" is 3.
    const Case<const char *, double> cases[] = {
        {"", 0},
        {"films", 0},
        {"2 films", 2},
        {"12 word", 12},
        {"-1", -1},
        {"1 2", 12},
        {"  4 5 .2 5", 45.25},
        {"+7", 7},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,000", 1},
        {"1e3", 1000},
        {"1D2", 100},
        {"2E-2x", 0.02},
        {"3e", 3},
        {"3e+", 3},
        {"- 1", -1},
        {"--1", 0},
        {".", 0},
        {"-", 0},
        {"\t\n8", 8},
        {"&H10", 0},
        {"0012", 12},
    };
    for (const auto &tc : cases)
        EXPECT_DOUBLE_EQ(c::val(QString::fromUtf8(tc.in)), tc.out) << tc.in;
}

TEST(CompatVal, OverflowBeyondDouble)
{
    EXPECT_THROW(c::val("1e400"), c::OverflowError);
}

// ---- rounding and conversions --------------------------------------------------------------

TEST(CompatRound, HalfToEvenOnTheDecimalValue)
{
    // A tie is judged on the decimal digits, not on the stored binary value. 2.675 is held as
    // slightly less, so binary rounding would give 2.67; the decimal tie goes to the even digit,
    // 2.68, and 2.665 goes down to 2.66.
    const struct {
        double x;
        int digits;
        double out;
    } cases[] = {
        {2.5, 0, 2},        {3.5, 0, 4},      {-2.5, 0, -2},       {0.5, 0, 0},
        {1.5, 0, 2},        {2.4999, 0, 2},   {2.5001, 0, 3},      {0.125, 2, 0.12},
        {0.135, 2, 0.14},   {2.675, 2, 2.68}, {2.665, 2, 2.66},    {1.005, 2, 1.0},
        {-0.125, 2, -0.12}, {9.995, 2, 10.0}, {123.456, 1, 123.5}, {1e20, 0, 1e20},
        {0.0001, 2, 0},
    };
    for (const auto &tc : cases)
        EXPECT_DOUBLE_EQ(c::vbRound(tc.x, tc.digits), tc.out) << tc.x << " to " << tc.digits;
    // -0.0 == 0.0 holds, so the table could not show a negative zero; only the sign bit can.
    EXPECT_FALSE(std::signbit(c::vbRound(-0.4))) << "no negative zero";
    EXPECT_THROW(c::vbRound(1.0, -1), std::invalid_argument);
}

TEST(CompatConvert, CIntAndCLngRoundHalvesToEven)
{
    // The rounded values all fit in 16 bits, so one table serves both functions. -32768.5 passes
    // only because rounding comes before the range check: the tie goes to the even -32768.
    const Case<double, int> cases[] = {
        {2.5, 2},    {3.5, 4},    {0.5, 0},  {-2.5, -2},       {-3.5, -4},
        {1.4999, 1}, {1.5001, 2}, {-0.5, 0}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto &tc : cases) {
        EXPECT_EQ(c::cint(tc.in), tc.out) << tc.in;
        EXPECT_EQ(c::clng(tc.in), tc.out) << tc.in;
    }
}

TEST(CompatConvert, OverflowAtTheLimits)
{
    EXPECT_EQ(c::cint(32767.0), 32767);
    EXPECT_EQ(c::cint(-32768.0), -32768);
    for (double x : {32767.5, 32768.0, -32768.6, -32769.0, kNaN, kInf})
        EXPECT_THROW(c::cint(x), c::OverflowError) << x;
    EXPECT_EQ(c::clng(2147483647.0), 2147483647);
    EXPECT_EQ(c::clng(-2147483648.0), std::numeric_limits<qint32>::min());
    // 2147483647.5 is exact in a double and ties to the even 2147483648, one more than a signed
    // 32-bit integer holds.
    for (double x : {2147483647.5, -2147483649.0, kNaN})
        EXPECT_THROW(c::clng(x), c::OverflowError) << x;
    try {
        c::cint(40000.0);
    } catch (const c::OverflowError &e) {
        EXPECT_STREQ(e.what(), "Overflow");
    }
}

TEST(CompatConvert, TextReadAsNumber)
{
    // The whole text must be a number, and then the same rounding applies: "2.5" gives 2. "1,000"
    // is 1000 here but 1 in val, a trailing minus negates, and empty text is a mismatch, not 0.
    EXPECT_EQ(c::cint(QString(" 12 ")), 12);
    EXPECT_EQ(c::cint(QString("2.5")), 2);
    EXPECT_EQ(c::cint(QString("1,000")), 1000);
    EXPECT_EQ(c::clng(QString("1e5")), 100000);
    EXPECT_EQ(c::clng(QString("7-")), -7);
    for (const char *bad : {"", "abc", "12a", "2 films"}) {
        EXPECT_THROW(c::cint(QString(bad)), c::TypeMismatch) << bad;
        EXPECT_THROW(c::clng(QString(bad)), c::TypeMismatch) << bad;
    }
    EXPECT_THROW(c::cint(QString("40000")), c::OverflowError);
}

// ---- Format --------------------------------------------------------------------------------

TEST(CompatFormat, NumericPatterns)
{
    // Halves go away from zero on the decimal digits, so 1.005 gives 1.01 here where vbRound gives
    // 1.0. The minus sign follows the rounded digits: -0.001 shows as 0.00 but -0.005 as -0.01.
    const struct {
        double x;
        // A 0 forces a digit and a # shows one only when needed, but the point stays: 1 under
        // "0.##" is "1.". Zeros before the point set a minimum width, so 12345.5 under "0000.0000"
        // keeps its five digits.
        const char *pattern;
        // Semicolons separate positive, negative and zero sections. The negative section gets the
        // value without its sign, so -5 under "0;(0)" is "(5)"; if it is empty, the first section
        // is used and the minus returns. Percent multiplies by 100 before rounding: 0.256 becomes
        // 25.6%.
        const char *out;
    } cases[] = {
        // the half cases that QString::number gets wrong on the binary value
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {1.115, "0.00", "1.12"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {-0.001, "0.00", "0.00"},
        {-0.005, "0.00", "-0.01"},
        {9.995, "0.00", "10.00"},
        {0.1 + 0.2, "0.00", "0.30"},
        // counters and plain amounts
        {124, "0000000000", "0000000124"},
        {12.3456789, "0000.0000", "0012.3457"},
        {12345.5, "0000.0000", "12345.5000"},
        {1234567.891, "0.00", "1234567.89"},
        {0, "0.00", "0.00"},
        {-15, "0.00", "-15.00"},
        {1e15, "0", "1000000000000000"},
        {0.5, "#0.00", "0.50"},
        {123.4, "#0.00", "123.40"},
        {0.5, "#.00", ".50"},
        {0, "#", ""},
        {5, "#", "5"},
        {1.5, "0.##", "1.5"},
        {1.256, "0.0#", "1.26"},
        {1, "0.##", "1."},
        {1.5, ".00", "1.50"},
        {7, "000", "007"},
        // literals, percent, sections
        {5, "\\$0.00", "$5.00"},
        {5, "\"No. \"0", "No. 5"},
        {0.256, "0.0%", "25.6%"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"zero\"", "zero"},
        {-5, "0;", "-5"},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(c::format(tc.x, tc.pattern), QString(tc.out)) << tc.x << " " << tc.pattern;
}

TEST(CompatFormat, EmptyPatternIsPlainText)
{
    EXPECT_EQ(c::format(0.25, ""), "0.25");
    EXPECT_EQ(c::format(-3, QString()), "-3");
}

// ---- Str and CStr --------------------------------------------------------------------------

TEST(CompatStr, StrAndCStr)
{
    // str puts a blank where a minus would stand and drops the zero before the point; cstr does
    // neither. Both keep at most 15 significant digits, which turns 0.1 + 0.2 into 0.3. Exponents
    // appear from 1e15 upwards, and 0.0001 is still plain while 0.00001 is 1E-05.
    const struct {
        double x;
        const char *str;
        const char *cstr;
    } cases[] = {
        {0.25, " .25", "0.25"},
        {-0.5, "-.5", "-0.5"},
        {2, " 2", "2"},
        {-1, "-1", "-1"},
        {0, " 0", "0"},
        {50, " 50", "50"},
        {1.1, " 1.1", "1.1"},
        {0.1 + 0.2, " .3", "0.3"},
        {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {-1.5e20, "-1.5E+20", "-1.5E+20"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {2.675, " 2.675", "2.675"},
    };
    for (const auto &tc : cases) {
        EXPECT_EQ(c::str(tc.x), QString(tc.str)) << tc.x;
        EXPECT_EQ(c::cstr(tc.x), QString(tc.cstr)) << tc.x;
    }
}

// ---- IsNumeric -----------------------------------------------------------------------------

TEST(CompatIsNumeric, Grammar)
{
    // Blanks may surround the number or stand between sign and digits, but not split the digits,
    // and a tab is refused although val skips it. One sign is allowed, in front or behind. A comma
    // needs a digit on both sides. "1e400" is well formed but does not fit a double, so it fails.
    const Case<const char *, bool> cases[] = {
        {"", false},     {" ", false},       {".", false},    {"-", false},     {"1e5", true},
        {" 12 ", true},  {"12a", false},     {"$12", false},  {"12", true},     {"-12", true},
        {"+12", true},   {"12-", true},      {"12 -", true},  {"- 12", true},   {"-12-", false},
        {"+-1", false},  {"1.5", true},      {".5", true},    {"5.", true},     {"1.2.3", false},
        {"1,000", true}, {"1,000.50", true}, {",100", false}, {"100,", false},  {"1,,0", false},
        {"1E+5", true},  {"1e-5", true},     {"1d5", true},   {"1e", false},    {"1e+", false},
        {"1 2", false},  {"A01", false},     {"0012", true},  {"1e400", false}, {"\t12", false},
        {"(12)", false},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(c::isNumeric(tc.in), tc.out) << s(tc.in);
}

// ---- dates ---------------------------------------------------------------------------------

TEST(CompatFormatDate, Patterns)
{
    // Monday 1 February 2016, 14:05:09
    const QDateTime afternoon(QDate(2016, 2, 1), QTime(14, 5, 9));
    // Saturday 5 March 2016, 00:07:03
    const QDateTime midnight(QDate(2016, 3, 5), QTime(0, 7, 3));
    // Sunday 31 December 2017, 09:30:00
    const QDateTime morning(QDate(2017, 12, 31), QTime(9, 30, 0));
    const struct {
        const QDateTime &dt;
        // m means minutes after an hour or before seconds and otherwise the month, so "mm:ss"
        // gives 05:09 but "mm/dd/yyyy" starts with 02. An AM/PM mark later in the pattern switches
        // the hours to the 12-hour clock: 14 shows as 02 and 0 as 12. Quoted or backslashed
        // letters are copied as they are.
        const char *pattern;
        // For "y q w ww" on 31 December 2017, Sunday is weekday 1. 1 January 2017 was a Sunday
        // too, so day 365 opens week 364 / 7 + 1 = 53.
        const char *out;
    } cases[] = {
        {afternoon, "mm/dd/yyyy", "02/01/2016"},
        {afternoon, "MM/dd/yyyy", "02/01/2016"},
        {afternoon, "MM/DD/YYYY", "02/01/2016"},
        {afternoon, "m/d/yyyy", "2/1/2016"},
        {afternoon, "mm/dd/yyyy hh:mm:ss", "02/01/2016 14:05:09"},
        {afternoon, "MM/dd/yyyy hh:mm", "02/01/2016 14:05"},
        {afternoon, "HH:mm:ss", "14:05:09"},
        {afternoon, "hh:mm", "14:05"},
        {afternoon, "h:m:s", "14:5:9"},
        {afternoon, "mm:ss", "05:09"},
        {afternoon, "yyyymmddhhnnss", "20160201140509"},
        {afternoon, "YYYY/MM/DD HH:MM:SS", "2016/02/01 14:05:09"},
        {afternoon, "yyyy/mm/dd", "2016/02/01"},
        {afternoon, "yyyy.MM.dd.hh.mm.ss", "2016.02.01.14.05.09"},
        {afternoon, "hh:mm AM/PM", "02:05 PM"},
        {afternoon, "HH:mm AM/PM", "02:05 PM"},
        {afternoon, "hh:mmAM/PM", "02:05PM"},
        {afternoon, "hh:mm:ss AM/PM", "02:05:09 PM"},
        {afternoon, "mm/dd/yyyy hh:mm:ss AM/PM", "02/01/2016 02:05:09 PM"},
        {afternoon, "MM/dd/yyyy hh:mmAM/PM", "02/01/2016 02:05PM"},
        {afternoon, "h:mm am/pm", "2:05 pm"},
        {afternoon, "h A/P", "2 P"},
        {afternoon, "hh:mm AMPM", "02:05 PM"},
        {midnight, "hh:mm AM/PM", "12:07 AM"},
        {midnight, "hh:mm:ss", "00:07:03"},
        {morning, "hh:mm AM/PM", "09:30 AM"},
        {afternoon, "dddd", "Monday"},
        {afternoon, "ddd", "Mon"},
        {afternoon, "mmmm", "February"},
        {afternoon, "mmm", "Feb"},
        {afternoon, "dddd, dd mmmm yyyy", "Monday, 01 February 2016"},
        {midnight, "mmmm dd, yyyy", "March 05, 2016"},
        {morning, "dddd", "Sunday"},
        {morning, "yy", "17"},
        {morning, "y q w ww", "365 4 1 53"},
        {afternoon, "\"As of \"mmmm", "As of February"},
        {afternoon, "\\d\\a\\y d", "day 1"},
        {afternoon, "Short Date", "2/1/2016"},
        {afternoon, "Long Date", "Monday, February 01, 2016"},
        {afternoon, "Long Time", "2:05:09 PM"},
        {afternoon, "General Date", "2/1/2016 2:05:09 PM"},
        {midnight, "Medium Date", "05-Mar-16"},
        {afternoon, "ddddd ttttt", "2/1/2016 2:05:09 PM"},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(c::formatDate(tc.dt, tc.pattern), QString(tc.out)) << tc.pattern;
}

TEST(CompatFormatDate, DateOnlyAndInvalid)
{
    EXPECT_EQ(c::formatDate(QDate(2016, 2, 29), "mm/dd/yyyy hh:mm:ss"), "02/29/2016 00:00:00");
    EXPECT_EQ(c::formatDate(QDate(), "mm/dd/yyyy"), "");
    EXPECT_EQ(c::formatDate(QDateTime(), "mm/dd/yyyy"), "");
}

TEST(CompatDates, IsDateAndCDate)
{
    // QDate() marks text that is no date. The month comes first, but the two numbers swap when
    // only the second can be a month: 13/01/2017 is 13 January, while 13/13/2017 fails. Two-digit
    // years fall in a window, so 17 is 2017 and 45 is 1945. Both separators must be the same.
    const Case<const char *, QDate> cases[] = {
        {"02/01/2016", QDate(2016, 2, 1)},
        {"2/1/2016", QDate(2016, 2, 1)},
        {" 12/31/2017 ", QDate(2017, 12, 31)},
        {"2016-02-29", QDate(2016, 2, 29)},
        {"2016/02/01", QDate(2016, 2, 1)},
        {"13/01/2017", QDate(2017, 1, 13)},
        {"31/12/2017", QDate(2017, 12, 31)},
        {"1/2/17", QDate(2017, 1, 2)},
        {"1/2/45", QDate(1945, 1, 2)},
        {"02/30/2017", QDate()},
        {"02/29/2017", QDate()},
        {"13/13/2017", QDate()},
        {"00/10/2017", QDate()},
        {"  /  /    ", QDate()},
        {"", QDate()},
        {"02/01", QDate()},
        {"02/01/2016/1", QDate()},
        {"ab/cd/efgh", QDate()},
        {"02/01/201", QDate()},
        {"2016", QDate()},
        {"02/01-2016", QDate()},
    };
    for (const auto &tc : cases) {
        const auto d = c::cdate(tc.in);
        EXPECT_EQ(c::isDate(tc.in), tc.out.isValid()) << s(tc.in);
        // value_or turns a missing date into QDate(), which equals the expected QDate(), so one
        // column checks both functions.
        EXPECT_EQ(d.value_or(QDate()), tc.out) << s(tc.in);
    }
}

// ---- text ----------------------------------------------------------------------------------

TEST(CompatText, TrimRemovesBlanksOnly)
{
    // QString::trimmed would also strip tabs and line breaks; here trimming stops at the first
    // character that is not a space.
    EXPECT_EQ(c::trim("  a b  "), "a b");
    EXPECT_EQ(c::trim("\tab\n"), "\tab\n");
    EXPECT_EQ(c::trim(" \t x \n "), "\t x \n");
    EXPECT_EQ(c::ltrim("  a  "), "a  ");
    EXPECT_EQ(c::rtrim("  a  "), "  a");
    EXPECT_EQ(c::trim("    "), "");
}

TEST(CompatText, ProperCase)
{
    // Only whitespace starts a new word, so letters after an apostrophe or hyphen stay small, and
    // a word that begins with a digit gets no capital.
    const Case<const char *, const char *> cases[] = {
        {"DELA CRUZ, JUAN", "Dela Cruz, Juan"},
        {"maria  clara", "Maria  Clara"},
        {"o'neil", "O'neil"},
        {"ANNE-MARIE", "Anne-marie"},
        {"x\ty\nz", "X\tY\nZ"},
        {"", ""},
        {"3RD floor", "3rd Floor"},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(c::properCase(tc.in), QString(tc.out)) << tc.in;
}

TEST(CompatText, LeftRightMid)
{
    const QString t = "Radiology [Default Department]";
    EXPECT_EQ(c::right(t, 20), "[Default Department]");
    EXPECT_EQ(c::left(t, 9), "Radiology");
    EXPECT_EQ(c::mid(t, 11), "[Default Department]");
    EXPECT_EQ(c::mid(t, 1, 3), "Rad");
    EXPECT_EQ(c::mid(t, 3, 2), "di");

    const QString abc = "abc";
    // Out-of-range arguments are clamped and do not throw. A start below 1 counts as 1 without
    // shortening the length, so mid(abc, -3, 2) is "ab".
    const struct {
        QString got;
        const char *want;
    } edges[] = {
        {c::left(abc, 10), "abc"},  {c::left(abc, 0), ""},      {c::left(abc, -1), ""},
        {c::right(abc, 10), "abc"}, {c::right(abc, -5), ""},    {c::mid(abc, 4), ""},
        {c::mid(abc, 100, 2), ""},  {c::mid(abc, 0), "abc"},    {c::mid(abc, -3, 2), "ab"},
        {c::mid(abc, 2, 0), ""},    {c::mid(abc, 2, 99), "bc"}, {c::mid(QString(), 1, 1), ""},
    };
    for (const auto &e : edges)
        EXPECT_EQ(e.got, QString(e.want));
}

TEST(CompatText, StoredTextAndCodeLists)
{
    EXPECT_EQ(c::toStored("O'Neil's"), "O`Neil`s");
    EXPECT_EQ(c::fromStored("O`Neil`s"), "O'Neil's");
    EXPECT_EQ(c::fromStored(c::toStored("it's")), "it's");

    // Each code has a bar in front, so the empty piece before the first bar is no code, while one
    // between two bars is kept. Without that, joining could not restore "|01||07".
    const Case<const char *, QStringList> lists[] = {
        {"|01|07", {"01", "07"}},
        {"|01", {"01"}},
        {"", {}},
        {"|01||07", {"01", "", "07"}},
    };
    for (const auto &tc : lists) {
        EXPECT_EQ(c::splitCodeList(tc.in), tc.out) << tc.in;
        EXPECT_EQ(c::joinCodeList(tc.out), QString(tc.in)) << tc.in;
    }
    EXPECT_EQ(c::splitCodeList("01|07"), QStringList({"01", "07"}));
}

// ---- twips and colour numbers --------------------------------------------------------------

#include "core/twips.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

TEST(CompatTwips, FifteenTwipsToAPixelAt96Dpi)
{
    QWidget w;
    const int dpi = w.logicalDpiX();
    const struct {
        int twips;
        // Used only at 96 dpi, where a pixel is 1440 / 96 = 15 twips: 22 / 15 = 1.47 gives 1 and
        // 23 / 15 = 1.53 gives 2.
        int px96;
    } cases[] = {{0, 0}, {15, 1},   {1440, 96}, {1200, 80}, {7, 0},
                 {8, 1}, {-15, -1}, {22, 1},    {23, 2}};
    for (const auto &tc : cases) {
        const int expected = int(std::lround(tc.twips * dpi / 1440.0));
        EXPECT_EQ(ris::twipsToPx(tc.twips, &w), expected) << tc.twips;
        EXPECT_EQ(ris::twipsToPx(tc.twips), expected) << "primary screen, " << tc.twips;
        if (dpi == 96) {
            EXPECT_EQ(ris::twipsToPx(tc.twips, &w), tc.px96) << tc.twips;
        }
    }
    for (int px : {0, 1, 17, 96, 500})
        EXPECT_EQ(ris::twipsToPx(ris::pxToTwips(px, &w), &w), px);
    if (dpi == 96) {
        EXPECT_EQ(ris::pxToTwips(80), 1200);
    }
}

TEST(CompatColor, LegacyColourNumbers)
{
    const struct {
        // Red sits in the lowest byte and blue in the third, the reverse of RGB hex order:
        // 12648447 is 0xC0FFFF, so red 255, green 255, blue 192.
        qint64 number;
        QColor rgb;
    } cases[] = {
        {12648447, QColor(255, 255, 192)}, {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},          {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},     {8421504, QColor(128, 128, 128)},
        {16777215, QColor(255, 255, 255)},
    };
    for (const auto &tc : cases) {
        EXPECT_EQ(ris::legacyColor(tc.number), tc.rgb) << tc.number;
        EXPECT_EQ(ris::legacyColor(QString::number(tc.number)), tc.rgb) << tc.number;
        EXPECT_EQ(ris::toLegacyColor(tc.rgb), tc.number);
    }
    for (const char *text : {"", "abc", "blue", "12abc"})
        EXPECT_EQ(ris::legacyColor(QString(text)), QColor(Qt::black)) << text;
}

TEST(CompatColor, SystemColoursComeFromThePalette)
{
    const QPalette p = QApplication::palette();
    const struct {
        // 0x8000000F does not fit a signed 32-bit integer, hence qint64. Read as one it is
        // 2147483663 - 4294967296 = -2147483633, and both forms must give the same colour. An
        // index with no palette entry falls back to black.
        qint64 number;
        QColor expected;
    } cases[] = {
        {0x8000000F, p.color(QPalette::Button)},
        {-2147483633, p.color(QPalette::Button)}, // the same number as a signed Long
        {0x80000005, p.color(QPalette::Base)},
        {0x80000008, p.color(QPalette::Text)},
        {0x80000018, p.color(QPalette::ToolTipBase)},
        {0x8000000D, p.color(QPalette::Highlight)},
        {0x8000FFFF, QColor(Qt::black)},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(ris::legacyColor(tc.number), tc.expected) << std::hex << tc.number;
    EXPECT_EQ(ris::legacyColor(QString("-2147483633")), p.color(QPalette::Button));
}
