/*
 * Counts a section's out-patient requests with unprinted forms and marks them printed, trimming
 * the keys it is given before comparing.
 */
#include "database/opdrequests.h"

#include "database/connection.h"

namespace ris::db {

int unprintedOpdRequests(Connection &c, const QString &revenueId)
{
    // NULL needs its own test, because Printed <> 'Y' is not true for it.
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS N FROM patient_data.tbOPDCommunicationFile "
                              "WHERE RevenueID = ? AND (Printed IS NULL OR Printed <> 'Y')"),
               {revenueId.trimmed()})
        .field(QStringLiteral("N"))
        .toInt();
}

int markOPDPrinted(Connection &c, const QString &idNum, const QString &requestNum,
                   const QString &revenueId)
{
    // Printed is not tested, so a form printed again matches too.
    return c.execute(QStringLiteral("UPDATE patient_data.tbOPDCommunicationFile SET Printed = 'Y' "
                                    "WHERE IdNum = ? AND RequestNum = ? AND RevenueID = ?"),
                     {idNum.trimmed(), requestNum.trimmed(), revenueId.trimmed()});
}

} // namespace ris::db
