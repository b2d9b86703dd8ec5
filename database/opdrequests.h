#pragma once

#include <QString>

namespace ris::db {

class Connection;

// Out-patient requests of the section `revenueId` (trimmed) whose request form is not printed
// yet (Printed not 'Y', or NULL): the main window's print-request alert.
int unprintedOpdRequests(Connection &c, const QString &revenueId);

// The request of the visit `idNum` with the number `requestNum`, addressed to the section
// `revenueId`, has its form printed (Printed 'Y'); the same pair in another section is left
// alone. Gives the rows marked.
int markOPDPrinted(Connection &c, const QString &idNum, const QString &requestNum,
                   const QString &revenueId);

} // namespace ris::db
