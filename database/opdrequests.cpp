#include "database/opdrequests.h"

#include "database/connection.h"

namespace ris::db {

int unprintedOpdRequests(Connection &c, const QString &revenueId)
{
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS N FROM patient_data.tbOPDCommunicationFile "
                              "WHERE RevenueID = ? AND (Printed IS NULL OR Printed <> 'Y')"),
               {revenueId.trimmed()})
        .field(QStringLiteral("N"))
        .toInt();
}

} // namespace ris::db
