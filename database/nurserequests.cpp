/*
 * Reads the reason of a ward request line and moves waiting lines to revoked or printed. Both
 * marking functions append the kWaiting condition to their UPDATE, so its two letters must come
 * last in the bind list. Each works in a transaction and throws before the commit when there is
 * nothing to mark.
 */
#include "database/nurserequests.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

// Waiting at the ward: NULL, '' or form printed. Binds: waiting, printed.
const QString kWaiting = QStringLiteral("(RecordStatus IS NULL OR RecordStatus IN (?, ?))");

} // namespace

QString nurseRequestReason(Connection &c, const QString &revenueId, const QString &idNum,
                           const QString &itemId)
{
    // When several requests match, the one with the lowest RequestNum answers, even if its reason
    // is empty.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT COALESCE(Reason, '') AS Reason FROM "
                               "station.tbNurseCommunicationFile WHERE RevenueID = ? AND "
                               "IDNum = ? AND ItemID = ? ORDER BY RequestNum LIMIT 1"),
                {revenueId, idNum, itemId});
    return rs.eof() ? QString() : rs.text(QStringLiteral("Reason"));
}

void markNurseRevoked(Connection &c, const QString &idNum, const QString &requestNum,
                      const QString &itemId, const QString &employeeId)
{
    using namespace letters;
    Transaction t(c);
    // The waiting test is part of the UPDATE itself, so no other workstation can change the line
    // between a check and the write. The row count tells whether this call won.
    const int revoked =
        c.execute(QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RecordStatus = ?, "
                                 "Revoke_UserID = ? WHERE IDNum = ? AND RequestNum = ? AND "
                                 "ItemID = ? AND ") +
                      kWaiting,
                  {QString(nurse::Revoked), employeeId, idNum, requestNum, itemId,
                   QString(nurse::Waiting), QString(nurse::Printed)});
    // Another workstation took or refused the line meanwhile: saying "cancelled" would be false.
    if (revoked == 0)
        throw DbError(QStringLiteral("The nurse request ") + requestNum +
                      QStringLiteral(" is no longer pending."));
    // Reached only after the communication file changed. The count is not examined, so a request
    // without a log book line is still revoked.
    c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET ProcessBy = ?, RecordStatus = ? "
                             "WHERE IDNum = ? AND RequestNum = ? AND ItemID = ?"),
              {employeeId, QString(logbook::Revoked), idNum, requestNum, itemId});
    t.commit();
}

void markNursePrinted(Connection &c, const QString &requestNum)
{
    using namespace letters;
    Transaction t(c);
    // Counts lines in whatever state, because an UPDATE that touches no row could not tell an
    // unknown number from a request whose lines are all accepted or revoked. Printing again passes
    // too, as kWaiting includes the printed letter.
    const RecordSet lines = c.query(QStringLiteral("SELECT COUNT(*) AS N FROM "
                                                   "station.tbNurseCommunicationFile WHERE "
                                                   "RequestNum = ?"),
                                    {requestNum});
    if (lines.field(0).toLongLong() == 0)
        throw DbError(QStringLiteral("No nurse request has the reference number ") + requestNum +
                      QStringLiteral("."));
    c.execute(
        QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RecordStatus = ? "
                       "WHERE RequestNum = ? AND ") +
            kWaiting,
        {QString(nurse::Printed), requestNum, QString(nurse::Waiting), QString(nurse::Printed)});
    t.commit();
}

} // namespace ris::db
