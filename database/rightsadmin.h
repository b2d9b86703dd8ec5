#pragma once

#include "database/recordset.h"

#include <QString>

namespace ris::db {

class Connection;

// The lines the rights windows offer, as rows.
// Active catalogue entries by description: ItemID, Description.
RecordSet activeProgramRights(Connection &c);
// Active user sections: RadioSectionID, RadioSection.
RecordSet activeUserSections(Connection &c);
// Every department section, active or not: Gtype, Description, RevenueID.
RecordSet verificationSections(Connection &c);

// The code lists of an employee's active grant; both empty when there is none.
struct GrantLists {
    QString rights;
    QString sections;
};
GrantLists activeGrant(Connection &c, const QString &employee);

// The verification rights that count: the Access of the employee's verification row, read
// through the active grant; empty without either.
QString verificationAccess(Connection &c, const QString &employee);

} // namespace ris::db
