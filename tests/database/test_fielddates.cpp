// A field's date, read from every form the engines hand back: a stored text's own date (with
// or without its time), a date or timestamp value, and the forms only the long way reads.
#include "database/patientfields.h"
#include "database/recordset.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

// Each value becomes the single cell of a one-row set and is read back through the field, the way
// a query's result is read.
TEST(FieldDateTest, EveryStoredFormGivesItsCalendarDay)
{
    const QDate day(2026, 3, 1);
    const QDateTime evening(day, QTime(23, 30));
    struct Case {
        QVariant value;
        QDate date;
    };
    // For the text with an offset the expected day is Qt's own reading of the same text, so the
    // field must agree with Qt there. 30 February, the empty text and NULL give an invalid date,
    // not a neighbouring day.
    const Case cases[] = {
        {QStringLiteral("2026-03-01"), day},
        {QStringLiteral("2026-03-01 23:30:00"), day},
        {QStringLiteral(" 2026-03-01T23:30:00.250 "), day},
        {QStringLiteral("03/01/2026"), day},
        {QStringLiteral("03/01/2026 23:30:00"), day},
        {evening.toString(Qt::ISODate) + QStringLiteral("+05:00"),
         QDateTime::fromString(evening.toString(Qt::ISODate) + QStringLiteral("+05:00"),
                               Qt::ISODate)
             .date()},
        {evening, day},
        {day, day},
        {QStringLiteral("2026-02-30"), QDate()},
        {QStringLiteral(""), QDate()},
        {QVariant(), QDate()},
    };
    QStringList names{QStringLiteral("d")};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const db::RecordSet rs = db::RecordSet::fromRows(names, {{c.value}});
        EXPECT_EQ(rs.field(QStringLiteral("d")).toDate(), c.date);
    }
}

// Month and day take two digits and the year four, so the year 987 is shown as 0987. What is no
// date, NULL included, is shown as an empty text.
TEST(FieldDateTest, TheShownDateIsMonthDayAndFourDigitYear)
{
    const std::pair<QVariant, const char *> cases[] = {
        {QStringLiteral("2026-03-01 23:30:00"), "03/01/2026"},
        {QDate(2025, 12, 31), "12/31/2025"},
        {QDate(987, 7, 4), "07/04/0987"},
        {QDate(1, 1, 9), "01/09/0001"},
        {QStringLiteral("03/01/2026"), "03/01/2026"},
        {QStringLiteral("no date"), ""},
        {QVariant(), ""},
    };
    for (const auto &[value, shown] : cases) {
        SCOPED_TRACE(value.toString().toStdString());
        // The field is built straight on the address of the case's value, without a record set;
        // the reference in the loop keeps that value in the array.
        EXPECT_EQ(db::shownDate(db::Field(&value)), QString::fromLatin1(shown));
    }
}

TEST(FieldDateTest, ARecordSetOfCellsTakesThemRowByRowAndPadsTheLastRow)
{
    // Three cells under two names make two rows: 1 and 2, then 3 and a NULL that fills the gap.
    const db::RecordSet rs =
        db::RecordSet::fromCells({QStringLiteral("a"), QStringLiteral("b")},
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.fieldAt(1, 0).text(), "3");
    EXPECT_TRUE(rs.fieldAt(1, 1).isNull());
}

TEST(FieldDateTest, ARecordSetOfTextsReadsAsTheSameValuesHeldAsCells)
{
    // The values cover a number, an empty text, NULL, a timestamp, a boolean word and letters
    // beyond ASCII. The last character takes two UTF-16 units, so lengths counted in characters
    // and in units differ.
    const QVariant values[] = {QStringLiteral("12"),
                               QStringLiteral(""),
                               QVariant(),
                               QStringLiteral("2026-03-01 23:30:00"),
                               QStringLiteral("True"),
                               QStringLiteral("\u00d1U\u00d1EZ \U0001D400")};
    const QStringList names{QStringLiteral("a"), QStringLiteral("b")};
    db::TextBlock texts;
    std::vector<QVariant> cells;
    for (const QVariant &v : values) {
        // NULL has its own call because an empty text is a different value; the isNull comparison
        // below keeps the two apart.
        if (v.isNull())
            texts.appendNull();
        else
            texts.append(v.toString());
        cells.push_back(v);
    }
    // The short last row is filled with NULL, as a set of cells is.
    texts.append(u"x");
    cells.push_back(QStringLiteral("x"));
    // The text block is moved into the set and must not be used after this line.
    const db::RecordSet fromTexts = db::RecordSet::fromTexts(names, std::move(texts));
    const db::RecordSet fromCells = db::RecordSet::fromCells(names, cells);
    ASSERT_EQ(fromTexts.recordCount(), 4);
    // Makes sure the first set really holds texts; otherwise the loop could compare two sets of
    // the same make.
    ASSERT_TRUE(fromTexts.texts());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            // The trace number is the position in the list of values: 6 is the "x" and 7 the NULL
            // that pads the fourth row.
            SCOPED_TRACE(r * 2 + c);
            const db::Field t = fromTexts.fieldAt(r, c), v = fromCells.fieldAt(r, c);
            EXPECT_EQ(t.isNull(), v.isNull());
            EXPECT_EQ(t.text(), v.text());
            EXPECT_EQ(t.value(), v.value());
            EXPECT_EQ(t.toInt(), v.toInt());
            EXPECT_EQ(t.toBool(), v.toBool());
            EXPECT_EQ(t.toDate(), v.toDate());
            EXPECT_EQ(t.toDateTime(), v.toDateTime());
        }
    // A copy of the set shares its texts, which stay after the first set is gone.
    db::RecordSet copy = fromTexts;
    // Rows count from 0, so row 2 holds values 4 and 5, and the field name is found whatever its
    // case.
    copy.move(2);
    EXPECT_EQ(copy.text(QStringLiteral("B")), values[5].toString());
}

TEST(FieldDateTest, TheAgeFromADatesPartsIsTheAgeFromTheDate)
{
    const QDate today(2026, 3, 1);
    // The births lie on both sides of the birthday: on the day, one day short, 29 February seen
    // from a year without one, today, tomorrow and the year 1.
    for (const QDate &birth : {QDate(1980, 3, 1), QDate(1980, 3, 2), QDate(1980, 2, 29),
                               QDate(2026, 3, 1), QDate(2026, 3, 2), QDate(1, 1, 1)}) {
        SCOPED_TRACE(birth.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(db::ageInYears(birth.year(), birth.month(), birth.day(), today),
                  db::ageInYears(birth, today));
    }
    EXPECT_EQ(db::ageInYears(QDate(1980, 3, 1), today), "46");
    // The birthday is tomorrow, so the 46th year is not complete yet. A birth after today has no
    // age and gives an empty text.
    EXPECT_EQ(db::ageInYears(QDate(1980, 3, 2), today), "45");
    EXPECT_EQ(db::ageInYears(QDate(2026, 3, 2), today), "");
}

} // namespace
} // namespace ris
