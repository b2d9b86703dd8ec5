#pragma once

// What the out-patient entry window reads besides its registered procedures.

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// True when the visit's registration marks a foundation (Brovask) patient; a visit without a
// registration row is none. The visit number is compared as given.
bool isBrovaskVisit(Connection &c, const QString &idNum);

// The reason of the visit's first ward request line in the section, as stored (NULL as "");
// nothing when the ward sent none.
std::optional<QString> firstNurseRequestReason(Connection &c, const QString &revenueID,
                                               const QString &idNum);

} // namespace ris::db
