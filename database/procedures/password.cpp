#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// The employee's name parts, for labels and printed forms.
RecordSet spPass_GetUserName(Connection &c, const QStringList &values)
{
    const ProcArgs a(QStringLiteral("spPass_GetUserName"), values, {1});
    return c.query(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM password.tbPasswordMain "
                       "WHERE EmployeeID = ?"),
        {a[1].trimmed()});
}

} // namespace

void registerPasswordProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("PASSWORD..spPass_GetUserName"), spPass_GetUserName);
}

} // namespace ris::db
