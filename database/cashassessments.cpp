#include "database/cashassessments.h"

#include "database/connection.h"
#include "database/dberror.h"

namespace ris::db {

namespace {

// The leading digits of `text` as a number, as the counter's own text has always been read;
// none reads 0.
qint64 leadingNumber(const QString &text)
{
    qint64 n = 0;
    for (const QChar ch : text) {
        if (!ch.isDigit())
            break;
        n = n * 10 + ch.digitValue();
    }
    return n;
}

} // namespace

QString nextAssessmentNum(Connection &c, const QString &revenueId)
{
    Transaction t(c);
    for (;;) {
        // The row lock of the UPDATE keeps other workstations waiting until the commit, so the
        // skip over used numbers sees every number issued before.
        const RecordSet rs =
            c.query(QStringLiteral("UPDATE billing.tbAssessmentNum SET AssessmentNum = "
                                   "AssessmentNum + 1 RETURNING AssessmentNum - 1 AS Issued"));
        if (rs.eof())
            throw DbError(QStringLiteral("The assessment counter billing.tbAssessmentNum has no "
                                         "row."));
        const QString candidate = revenueId + QString::number(rs.field(0).toLongLong());
        const RecordSet used = c.query(
            QStringLiteral("SELECT COUNT(*) FROM billing.tbCashAssessment WHERE refnum = ?"),
            {candidate});
        if (used.field(0).toLongLong() == 0) {
            t.commit();
            return candidate;
        }
    }
}

QString nextWalkInNum(Connection &c)
{
    Transaction t(c);
    for (;;) {
        // Taking the row's lock first (PostgreSQL) or the write lock (SQLite) makes the read,
        // the new value and its write one step that no other workstation can interleave.
        if (c.execute(
                QStringLiteral("UPDATE patient_data.tbLastWalkInNum SET lastopd = lastopd")) == 0)
            throw DbError(QStringLiteral("The walk-in counter patient_data.tbLastWalkInNum has "
                                         "no row."));
        const RecordSet rs =
            c.query(QStringLiteral("SELECT lastopd FROM patient_data.tbLastWalkInNum"));
        const QString last = rs.field(0).text();
        if (last.isEmpty())
            throw DbError(QStringLiteral("The walk-in counter patient_data.tbLastWalkInNum holds "
                                         "no number."));
        const QString prefix = last.left(1).trimmed();
        const QString digits = QString::number(leadingNumber(last.mid(1)) + 1);
        const QString candidate = prefix + digits;
        c.execute(QStringLiteral("UPDATE patient_data.tbLastWalkInNum SET lastopd = ?, "
                                 "transnum = ?"),
                  {candidate, digits});
        const RecordSet used = c.query(
            QStringLiteral("SELECT COUNT(*) FROM patient_data.tbCashPatient WHERE Hospnum = ?"),
            {candidate});
        if (used.field(0).toLongLong() == 0) {
            t.commit();
            return candidate;
        }
    }
}

void markNurseRevoked(Connection &c, const QString &idNum, const QString &requestNum,
                      const QString &itemId, const QString &assessmentNum,
                      const QString &employeeId)
{
    Transaction t(c);
    c.execute(QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RequestNum = ?, "
                             "RecordStatus = 'R', Revoke_UserID = ? WHERE IDNum = ? AND "
                             "RequestNum = ? AND ItemID = ?"),
              {assessmentNum, employeeId, idNum, requestNum, itemId});
    c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET RequestNum = ?, ProcessBy = ?, "
                             "RecordStatus = 'R' WHERE IDNum = ? AND RequestNum = ? AND "
                             "ItemID = ?"),
              {assessmentNum, employeeId, idNum, requestNum, itemId});
    t.commit();
}

} // namespace ris::db
