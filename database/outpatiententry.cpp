#include "database/outpatiententry.h"

#include "database/connection.h"

namespace ris::db {

bool isBrovaskVisit(Connection &c, const QString &idNum)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT COALESCE(Brovask, '0') AS Brovask "
                                                "FROM patient_data.tbOutPatient WHERE IDNum = ?"),
                                 {idNum});
    if (rs.eof())
        return false;
    const QString v = rs.text(QStringLiteral("Brovask")).trimmed();
    // A flag column: anything but an empty or zero value counts.
    return !v.isEmpty() && v != QLatin1String("0") &&
           v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

std::optional<QString> firstNurseRequestReason(Connection &c, const QString &revenueID,
                                               const QString &idNum)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(Reason, '') AS Reason "
                               "FROM station.tbNurseCommunicationFile "
                               "WHERE RevenueID = ? AND IDNum = ? ORDER BY RequestNum, ItemID"),
                {revenueID, idNum});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("Reason"));
}

} // namespace ris::db
