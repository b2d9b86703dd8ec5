#pragma once

#include "database/recordset.h"

#include <QDate>
#include <QString>

namespace ris::db {

// A date as the windows show it ("MM/dd/yyyy"); the empty text for NULL or no date.
QString shownDate(const Field &f);
// The same for a valid date, written into `out` (ten characters); false for a year outside 1 to
// 9999, which only shownDate writes.
bool writeShownDate(const QDate &d, char16_t *out);
bool writeShownDate(int year, int month, int day, char16_t *out);

// The age of a patient born on `birth` on the day `on` (a request's date), as every list and
// printed result shows it: whole years, or months and days for a child under one ("8M 9D");
// the empty text without a birth date or for a day before it. The one rule the work list, the
// request status list, the result window, the printed and the mailed result share.
QString patientAge(const QDate &birth, const QDate &on);

// Whole years from the birth date to `today`; the empty text without a birth date (or one after
// today).
QString ageInYears(const QDate &birth, const QDate &today);
// The same from the year, month and day of a valid birth date.
QString ageInYears(int year, int month, int day, const QDate &today);

} // namespace ris::db
