#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// The employee's name parts, for labels and printed forms.
RecordSet spPass_GetUserName(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, Initial FROM password.tbPasswordMain "
                       "WHERE EmployeeID = ?"),
        {a[1].trimmed()});
}

} // namespace

void registerPasswordProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("PASSWORD..spPass_GetUserName"), {1}, spPass_GetUserName);
}

} // namespace ris::db
