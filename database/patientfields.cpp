#include "database/patientfields.h"

namespace ris::db {

QString shownDate(const Field &f)
{
    const QDate d = f.toDate();
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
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
