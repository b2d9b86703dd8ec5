#pragma once

#include <QString>

namespace ris::db {

class Connection;

// Out-patient requests of the section `revenueId` (trimmed) whose request form is not printed
// yet (Printed not 'Y', or NULL): the main window's print-request alert.
int unprintedOpdRequests(Connection &c, const QString &revenueId);

} // namespace ris::db
