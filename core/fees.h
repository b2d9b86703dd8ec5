#pragma once

#include "database/money.h"

#include <QString>
#include <optional>
#include <span>

namespace ris {

// Fees and rates of an exam by class letter ("A" to "G"), from its billing row in the current
// section; no row prices at 0. A letter the family does not serve, a lower-case one and the
// empty text take the family's A column.

// The reader fee; `useHmo` reads the HMO reader-fee family instead.
db::Money GetReaderFee(const QString &itemCode, const QString &classLetter, bool useHmo);
// Served for A to E.
db::Money GetProfFee(const QString &itemCode, const QString &classLetter);
// Served for A to F, so "G" gives HMORateA.
db::Money GetHmoRate(const QString &itemCode, const QString &classLetter);

// The family's amount for the letter: its column when the family serves the letter (a NULL
// column counting as 0, not as the A column), else the A column.
db::Money classFee(std::span<const std::optional<db::Money>> family, const QString &classLetter);

// The class letter of the admission's room, or "G" for an admission in station "ICU" (exactly)
// while program setting 24 is on; the empty text for no admission, no room or no class. Not
// trimmed or upper-cased.
QString GetRoomClass(const QString &idNum);

} // namespace ris
