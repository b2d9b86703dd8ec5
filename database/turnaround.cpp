/*
 * Looks up one exam's turnaround times with a single bound query and copies the row's texts into a
 * struct.
 */
#include "database/turnaround.h"

#include "database/connection.h"

namespace ris::db {

std::optional<TurnaroundTimes> turnaroundTimes(Connection &c, const QString &revenueId,
                                               const QString &itemId)
{
    // The binds follow the question marks, item before section, which reverses the order of the
    // parameters.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT InHours, InMinutes, OutHours, OutMinutes "
                               "FROM radiology.tbBuildTAT WHERE ItemID = ? AND RevenueID = ?"),
                {itemId, revenueId});
    if (rs.eof())
        return std::nullopt;
    return TurnaroundTimes{rs.text(QStringLiteral("InHours")), rs.text(QStringLiteral("InMinutes")),
                           rs.text(QStringLiteral("OutHours")),
                           rs.text(QStringLiteral("OutMinutes"))};
}

} // namespace ris::db
