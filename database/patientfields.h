#pragma once

#include "database/recordset.h"

#include <QDate>
#include <QString>

namespace ris::db {

// A date as the windows show it ("MM/dd/yyyy"); the empty text for NULL or no date.
QString shownDate(const Field &f);

// Whole years from the birth date to `today`; the empty text without a birth date (or one after
// today).
QString ageInYears(const QDate &birth, const QDate &today);

} // namespace ris::db
