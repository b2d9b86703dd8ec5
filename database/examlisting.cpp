/*
 * Reads the three billing flags of one exam in a single query, turning NULLs into defaults in the
 * SQL so that an empty result can only mean a missing row.
 */
#include "database/examlisting.h"

#include "database/connection.h"

namespace ris::db {

std::optional<ExamFlags> examFlags(Connection &c, const QString &revenueId, const QString &itemId)
{
    const RecordSet rs = c.query(
        QStringLiteral("SELECT COALESCE(isFreeItem, '0') AS isFreeItem, "
                       "COALESCE(ChargeCount, 0) AS ChargeCount, "
                       "COALESCE(isEmailCharge, '0') AS isEmailCharge "
                       "FROM radiology.tbBillExamListing WHERE RevenueID = ? AND ItemID = ?"),
        {revenueId, itemId});
    if (rs.eof())
        return std::nullopt;
    // Only the exact text "1" counts as on; other stored text reads as off.
    return ExamFlags{rs.text(QStringLiteral("isFreeItem")) == QLatin1String("1"),
                     rs.field(QStringLiteral("ChargeCount")).toLongLong(),
                     rs.text(QStringLiteral("isEmailCharge")) == QLatin1String("1")};
}

} // namespace ris::db
