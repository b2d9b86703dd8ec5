/*
 * Reads and replaces fingerprint templates kept per employee and finger code, and looks up who
 * read a request's newest result. Both template readers sort by finger code, so their lists line
 * up entry for entry while the table is unchanged. Saving deletes before it inserts, which keeps
 * one row per finger without first asking whether one exists.
 */
#include "database/fingerprints.h"

#include "database/connection.h"

namespace ris::db {

std::vector<FingerPrintRow> fingerPrints(Connection &c, const QString &empnum)
{
    // An employee without enrolled fingers yields no rows and so an empty vector, not an error.
    RecordSet rs = c.query(QStringLiteral("SELECT finger, fingerprint FROM radiology.tbFingerPrint "
                                          "WHERE empnum = ? ORDER BY finger"),
                           {empnum});
    std::vector<FingerPrintRow> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(
            {rs.text(QStringLiteral("finger")), rs.field(QStringLiteral("fingerprint")).toBytes()});
    return rows;
}

QStringList registeredFingers(Connection &c, const QString &empnum)
{
    RecordSet rs = c.query(QStringLiteral("SELECT finger FROM radiology.tbFingerPrint "
                                          "WHERE empnum = ? ORDER BY finger"),
                           {empnum});
    QStringList fingers;
    for (; !rs.eof(); rs.moveNext())
        fingers << rs.text(QStringLiteral("finger"));
    return fingers;
}

void saveFingerPrint(Connection &c, const QString &empnum, const QString &finger,
                     const QByteArray &fingerprint)
{
    // Delete and insert share one commit, so a failed insert does not cost the employee the
    // earlier template.
    Transaction t(c);
    c.execute(QStringLiteral("DELETE FROM radiology.tbFingerPrint WHERE empnum = ? AND finger = ?"),
              {empnum, finger});
    c.execute(QStringLiteral("INSERT INTO radiology.tbFingerPrint (empnum, fingerprint, finger) "
                             "VALUES (?, ?, ?)"),
              {empnum, QVariant(fingerprint), finger});
    t.commit();
}

std::optional<ResultReaders> latestResultReaders(Connection &c, const QString &requestNum,
                                                 const QString &revenueId)
{
    // COALESCE turns a missing reader into empty text. An engaged result with two empty codes
    // therefore means a result without readers, while nullopt means no result.
    const RecordSet rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(RadCode, '') AS RadCode, COALESCE(RadCode2, '') AS RadCode2 "
                    "FROM radiology.tbRadiologyResults WHERE RequestNum = ? AND RevenueID = ? "
                    "ORDER BY ResultDate DESC LIMIT 1"),
                {requestNum, revenueId});
    if (rs.eof())
        return std::nullopt;
    return ResultReaders{rs.text(QStringLiteral("RadCode")), rs.text(QStringLiteral("RadCode2"))};
}

} // namespace ris::db
