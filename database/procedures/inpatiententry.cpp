#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// Whether the discharge clearance of the admission has cleared the department: one row with
// RecordStatus 1 once the section marked it cleared ('C'), 0 while it is pending; no row when
// the section holds no clearance for the admission.
RecordSet Radio_CheckClearance(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT CASE WHEN RecordStatus = 'C' THEN 1 ELSE 0 END AS "
                                  "RecordStatus FROM radiology.tbRadioDischargeClearance "
                                  "WHERE IdNum = ? AND RevenueID = ?"),
                   {a[1].trimmed(), a[2].trimmed()});
}

} // namespace

void registerInpatientEntryProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..Radio_CheckClearance"), {2}, Radio_CheckClearance);
}

} // namespace ris::db
