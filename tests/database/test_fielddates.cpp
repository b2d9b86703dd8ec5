// A field's date, read from every form the engines hand back: a stored text's own date (with
// or without its time), a date or timestamp value, and the forms only the long way reads.
#include "database/patientfields.h"
#include "database/recordset.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

namespace ris {
namespace {

TEST(FieldDateTest, EveryStoredFormGivesItsCalendarDay)
{
    const QDate day(2026, 3, 1);
    const QDateTime evening(day, QTime(23, 30));
    struct Case {
        QVariant value;
        QDate date;
    };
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
        EXPECT_EQ(db::shownDate(db::Field(&value)), QString::fromLatin1(shown));
    }
}

TEST(FieldDateTest, ARecordSetOfCellsTakesThemRowByRowAndPadsTheLastRow)
{
    const db::RecordSet rs =
        db::RecordSet::fromCells({QStringLiteral("a"), QStringLiteral("b")},
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.fieldAt(1, 0).text(), "3");
    EXPECT_TRUE(rs.fieldAt(1, 1).isNull());
}

} // namespace
} // namespace ris
