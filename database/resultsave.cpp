#include "database/resultsave.h"

#include "database/connection.h"

namespace ris::db {

void setEditCount(Connection &c, const QString &revenueId, const QString &requestNum, int count)
{
    c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET EditCount = ? WHERE RevenueID = ? "
                             "AND RequestNum = ?"),
              {count, revenueId, requestNum});
}

void setVerifiers(Connection &c, const QString &revenueId, const QString &requestNum,
                  const QString &verifier1, const QString &verifier2)
{
    c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET Verifier1 = ?, Verifier2 = ? "
                             "WHERE RevenueID = ? AND RequestNum = ?"),
              {verifier1, verifier2, revenueId, requestNum});
}

std::optional<QDate> patientBirthDate(Connection &c, const QString &hospNum)
{
    for (const char *table : {"patient_data.tbCashPatient", "patient_data.tbMaster"}) {
        const RecordSet rs = c.query(
            QStringLiteral("SELECT BirthDate FROM %1 WHERE HospNum = ?").arg(QLatin1String(table)),
            {hospNum.trimmed()});
        if (!rs.eof())
            return rs.field(QStringLiteral("BirthDate")).isNull()
                       ? std::nullopt
                       : std::optional<QDate>(rs.field(QStringLiteral("BirthDate")).toDate());
    }
    return std::nullopt;
}

} // namespace ris::db
