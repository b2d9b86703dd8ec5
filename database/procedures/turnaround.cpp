#include "database/connection.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// Stores the turnaround times of an exam of a section (RevenueID, ItemID, InHours, InMinutes,
// OutHours, OutMinutes, Status, EmployeeID): a new row for a new pair, otherwise the row's
// values replaced. The texts are kept as given.
RecordSet Radio_Save_TAT(Connection &c, const ProcArgs &a)
{
    c.execute(
        QStringLiteral("INSERT INTO radiology.tbBuildTAT (RevenueID, ItemID, InHours, InMinutes, "
                       "OutHours, OutMinutes, Status, EmployeeID) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                       "ON CONFLICT (RevenueID, ItemID) DO UPDATE SET InHours = excluded.InHours, "
                       "InMinutes = excluded.InMinutes, OutHours = excluded.OutHours, "
                       "OutMinutes = excluded.OutMinutes, Status = excluded.Status, "
                       "EmployeeID = excluded.EmployeeID"),
        {a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]});
    return {};
}

} // namespace

void registerTurnaroundProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..Radio_Save_TAT"), {8}, Radio_Save_TAT);
}

} // namespace ris::db
