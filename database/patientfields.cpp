/*
 * Turns dates into the texts and ages that lists and results show. The QDate overloads split the
 * date and hand over to the overloads taking year, month and day, which do the work. The day an
 * age is counted to comes from the caller; nothing here reads a clock.
 */
#include "database/patientfields.h"

#include <tuple>

namespace ris::db {

bool writeShownDate(const QDate &d, char16_t *out)
{
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    return writeShownDate(year, month, day, out);
}

// The caller provides room for ten characters; no terminator is written. Only the year is checked,
// so month and day must come from a valid date. For 2024-03-07 the pairs are 03, 07, 20 (2024 /
// 100) and 24 (2024 % 100), giving "03/07/2024".
bool writeShownDate(int year, int month, int day, char16_t *out)
{
    if (year < 1 || year > 9999)
        return false;
    // Written out by hand: the formatted toString goes through the calendar's text machinery,
    // a good part of a long list's refill when every row shows four dates.
    auto two = [](char16_t *at, int n) {
        at[0] = char16_t(u'0' + n / 10);
        at[1] = char16_t(u'0' + n % 10);
    };
    two(out, month);
    out[2] = u'/';
    two(out + 3, day);
    out[5] = u'/';
    two(out + 6, year / 100);
    two(out + 8, year % 100);
    return true;
}

QString shownDate(const Field &f)
{
    const QDate d = f.toDate();
    if (!d.isValid())
        return QString();
    // Left uninitialised because a successful write fills all ten characters; after a refusal the
    // buffer is dropped unread.
    QString text(10, Qt::Uninitialized);
    if (!writeShownDate(d, reinterpret_cast<char16_t *>(text.data())))
        return d.toString(QStringLiteral("MM/dd/yyyy"));
    return text;
}

QString patientAge(const QDate &birth, const QDate &on)
{
    if (!birth.isValid() || !on.isValid() || on < birth)
        return QString();
    int years = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    if (years >= 1)
        return QString::number(years);
    // Born 2023-05-20 and seen on 2024-01-29: 12 + 1 - 5 = 8 months, and 9 days from January 20,
    // so "8M 9D".
    int months = (on.year() - birth.year()) * 12 + on.month() - birth.month();
    if (on.day() < birth.day())
        --months;
    // addMonths stops at the end of a shorter month: from 2023-01-31 to 2023-03-01 is one month to
    // February 28 and one day more, "1M 1D".
    const int days = int(birth.addMonths(months).daysTo(on));
    return QStringLiteral("%1M %2D").arg(months).arg(days);
}

QString ageInYears(const QDate &birth, const QDate &today)
{
    if (!birth.isValid())
        return QString();
    int year = 0, month = 0, day = 0;
    birth.getDate(&year, &month, &day);
    return ageInYears(year, month, day, today);
}

QString ageInYears(int year, int month, int day, const QDate &today)
{
    if (!today.isValid())
        return QString();
    int ty = 0, tm = 0, td = 0;
    today.getDate(&ty, &tm, &td);
    if (std::tie(year, month, day) > std::tie(ty, tm, td))
        return QString();
    int years = ty - year;
    // The year counts only once the birthday is reached; someone born on February 29 turns a year
    // older on March 1 in a common year.
    if (tm < month || (tm == month && td < day))
        --years;
    return QString::number(years);
}

} // namespace ris::db
