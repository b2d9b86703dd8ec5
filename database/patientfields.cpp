#include "database/patientfields.h"

namespace ris::db {

QString shownDate(const Field &f)
{
    const QDate d = f.toDate();
    if (!d.isValid())
        return QString();
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return d.toString(QStringLiteral("MM/dd/yyyy"));
    // Written out by hand: the formatted toString goes through the calendar's text machinery,
    // a good part of a long list's refill when every row shows four dates.
    QString text(10, Qt::Uninitialized);
    QChar *out = text.data();
    auto two = [](QChar *at, int n) {
        at[0] = QLatin1Char(char('0' + n / 10));
        at[1] = QLatin1Char(char('0' + n % 10));
    };
    two(out, month);
    out[2] = QLatin1Char('/');
    two(out + 3, day);
    out[5] = QLatin1Char('/');
    two(out + 6, year / 100);
    two(out + 8, year % 100);
    return text;
}

QString ageInYears(const QDate &birth, const QDate &today)
{
    if (!birth.isValid() || !today.isValid() || birth > today)
        return QString();
    int years = today.year() - birth.year();
    if (today.month() < birth.month() ||
        (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return QString::number(years);
}

} // namespace ris::db
