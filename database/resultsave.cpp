#include "database/resultsave.h"

#include "database/connection.h"

#include <QHash>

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

std::vector<SupplyDepartment> stockCardDepartments(Connection &c, const QString &sectionForm)
{
    static const QHash<QString, QString> columns = {
        {QStringLiteral("XRAY"), QStringLiteral("XRActive")},
        {QStringLiteral("CTSCAN"), QStringLiteral("CTActive")},
        {QStringLiteral("ULTRA"), QStringLiteral("USActive")},
        {QStringLiteral("MRI"), QStringLiteral("MRIActive")},
        {QStringLiteral("MAMMO"), QStringLiteral("MAMMOActive")},
        {QStringLiteral("OBULTRA"), QStringLiteral("OBActive")}};
    // The column name comes from the fixed table above, never from the caller.
    const QString active = columns.value(sectionForm, QStringLiteral("NUCActive"));
    const RecordSet rs = c.query(QStringLiteral("SELECT COALESCE(revenueid, '') AS RevenueID, "
                                                "COALESCE(ItemName, '') AS Revenue FROM "
                                                "build_file.tbCoRevenueCode WHERE %1 = 'Y' AND "
                                                "StockCardRevenueID = 'CS' ORDER BY revenueid")
                                     .arg(active));
    std::vector<SupplyDepartment> list;
    for (int i = 0; i < rs.recordCount(); ++i)
        list.push_back({rs.fieldAt(i, 0).text(), rs.fieldAt(i, 1).text()});
    return list;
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
