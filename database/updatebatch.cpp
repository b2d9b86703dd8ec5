/*
 * Reads the update notice and the update's lines, and reads or replaces the signature stored for
 * those lines. The functions share no state except the database tables, and each works on the
 * connection it is given.
 */
#include "database/updatebatch.h"

#include "database/connection.h"

namespace ris::db {

QString updateAnnouncement(Connection &c)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT isRISUpdateAvail FROM patient_data.tbHospitalInfo "
                               "ORDER BY HospitalInfoID LIMIT 1"));
    return rs.eof() ? QString() : rs.text(QStringLiteral("isRISUpdateAvail"));
}

QStringList updateBatchLines(Connection &c)
{
    // The engines put NULLs at opposite ends; the IS NULL keys fix where they go on both.
    QStringList lines;
    // `lineNumber IS NULL` is false for numbered lines and false sorts first, so lines without a
    // number come last.
    for (RecordSet rs = c.query(QStringLiteral(
             "SELECT lineCode FROM radiology.tblBatchLineCodes ORDER BY lineNumber IS NULL, "
             "lineNumber, lineCode IS NULL, lineCode"));
         !rs.eof(); rs.moveNext())
        lines << rs.text(QStringLiteral("lineCode"));
    return lines;
}

std::optional<UpdateBatchSignature> updateBatchSignature(Connection &c)
{
    const RecordSet rs =
        c.query(QStringLiteral("SELECT signature, signedAt FROM radiology.tblBatchSignature "
                               "ORDER BY signedAt DESC LIMIT 1"));
    if (rs.eof())
        return std::nullopt;
    return UpdateBatchSignature{rs.text(QStringLiteral("signature")),
                                rs.field(QStringLiteral("signedAt")).toDateTime()};
}

void storeUpdateBatchSignature(Connection &c, const QString &signature)
{
    // Delete and insert share one transaction, so the old signature is not given up before the new
    // one is committed.
    Transaction t(c);
    c.execute(QStringLiteral("DELETE FROM radiology.tblBatchSignature"));
    // The time is an SQL expression the engine evaluates, while the signature is bound.
    c.execute(QStringLiteral("INSERT INTO radiology.tblBatchSignature (signature, signedAt) "
                             "VALUES (?, ") +
                  c.dialect().nowSql() + QStringLiteral(")"),
              {signature});
    t.commit();
}

} // namespace ris::db
