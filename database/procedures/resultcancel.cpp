// Taking a saved result back so that the request can be read again, and the overwritten
// wordings of a result.

#include "database/connection.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"

#include <optional>

namespace ris::db {

namespace {

// Deletes the result of a request in a section, and every version kept of it, so that the
// request reads pending again; a hospital number, when given, must be the result's. The one row
// says how many results went (0 or 1), which the windows need to tell a cancellation from a
// number that matched nothing.
RecordSet cancelResult(Connection &c, const QString &requestNum, const QString &revenueId,
                       const std::optional<QString> &hospNum)
{
    QString where = QStringLiteral(" WHERE RevenueID = ? AND RequestNum = ?");
    QVariantList values{revenueId, requestNum};
    if (hospNum) {
        where += QStringLiteral(" AND HospNum = ?");
        values << *hospNum;
    }
    int cancelled = 0;
    if (!requestNum.isEmpty() &&
        !c.query(QStringLiteral("SELECT 1 FROM radiology.tbRISResult") + where, values).eof()) {
        c.execute(QStringLiteral("DELETE FROM radiology.tbRISResultVersion WHERE RevenueID = ? "
                                 "AND RequestNum = ?"),
                  {revenueId, requestNum});
        cancelled = c.execute(QStringLiteral("DELETE FROM radiology.tbRISResult") + where, values);
    }
    return RecordSet::fromRows({QStringLiteral("Cancelled")}, {{cancelled}});
}

// Request number, RevenueID.
RecordSet spRadio_CancelResult(Connection &c, const ProcArgs &a)
{
    return cancelResult(c, a[1].trimmed(), a[2].trimmed(), std::nullopt);
}

// Request number, RevenueID, hospital number.
RecordSet Radio_DeleteWrongResult(Connection &c, const ProcArgs &a)
{
    return cancelResult(c, a[1].trimmed(), a[2].trimmed(), a[3].trimmed());
}

// Request number, RevenueID: the exam line of the request in that section.
RecordSet spRadio_GetRequest(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT TransDate, Description, TRIM(COALESCE(LastName, '') || ', ' || "
            "COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, '')) AS PatientName, RefNum "
            "FROM radiology.tbRISRequestLine WHERE RequestNum = ? AND COALESCE(SectionRevenueID, "
            "RevenueID) = ? AND LineKind = 'E'"),
        {a[1].trimmed(), a[2].trimmed()});
}

// The kind of version a caller asks for: "Verified" the verified wordings an edit replaced,
// anything else ("Draft ", "N") the overwritten drafts.
QString versionKind(const QString &asked)
{
    return asked.trimmed().startsWith(QLatin1Char('V'), Qt::CaseInsensitive) ? QStringLiteral("V")
                                                                             : QStringLiteral("D");
}

// RevenueID, hospital number, kind, request number: the request's versions of that kind, oldest
// first. The windows read the list by position: 1 kind, 2 version, 4 reader, 5 date saved,
// 10 user and 17 request number are shown; 12 (request number) and 2 pick one entry. With
// five values (RevenueID, hospital number, kind, request number, version) the one entry's text.
RecordSet spRadio_ResultHistory(Connection &c, const ProcArgs &a)
{
    const bool one = a.count() == 5;
    QString sql;
    if (one)
        sql = QStringLiteral("SELECT v.Interpretation");
    else
        sql = QStringLiteral("SELECT CASE v.Kind WHEN 'V' THEN 'VERIFIED' ELSE 'DRAFT' END AS "
                             "\"Kind\", v.Version AS \"Version\", v.RevenueID, v.RadCode AS "
                             "\"Reader\", v.SavedDate AS \"Date Saved\", r.HospNum, "
                             "r.Examination, v.RadCode2, v.VerifybyID, v.SavedBy AS \"User\", ") +
              sql::employeeName(QStringLiteral("v.SavedBy")) +
              QStringLiteral(" AS SavedByName, v.RequestNum, v.Reason, v.ReasonCategory, "
                             "v.OtherCategory, v.VerifyDate, v.RequestNum AS \"Request\"");
    sql += QStringLiteral(" FROM radiology.tbRISResultVersion v JOIN radiology.tbRISResult r ON "
                          "r.RevenueID = v.RevenueID AND r.RequestNum = v.RequestNum WHERE "
                          "v.RevenueID = ? AND r.HospNum = ? AND v.Kind = ?");
    QVariantList values{a[1].trimmed(), a[2].trimmed(), versionKind(a[3])};
    if (const QString request = a[4].trimmed(); one || !request.isEmpty()) {
        sql += QStringLiteral(" AND v.RequestNum = ?");
        values << request;
    }
    if (one) {
        bool numeric = false;
        const int version = a[5].trimmed().toInt(&numeric);
        sql += QStringLiteral(" AND v.Version = ?");
        values << (numeric ? QVariant(version) : QVariant(-1));
        return c.query(sql, values);
    }
    sql += QStringLiteral(" ORDER BY v.RequestNum, v.Version");
    const RecordSet rs = c.query(sql, values);
    // The dates as the list shows them.
    std::vector<QVariantList> rows;
    for (int i = 0; i < rs.recordCount(); ++i) {
        QVariantList row;
        for (int col = 0; col < rs.fieldCount(); ++col) {
            const Field f = rs.fieldAt(i, col);
            const QString name = rs.fieldName(col);
            const bool isDate = name == QLatin1String("Date Saved") ||
                                !name.compare(QLatin1String("VerifyDate"), Qt::CaseInsensitive);
            row << (isDate && !f.isNull()
                        ? QVariant(f.toDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm")))
                        : f.value());
        }
        rows.push_back(row);
    }
    return RecordSet::fromRows(rs.fieldNames(), rows);
}

} // namespace

void registerResultCancelProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CancelResult"), {2}, spRadio_CancelResult);
    registry.add(QStringLiteral("radiology..Radio_DeleteWrongResult"), {3},
                 Radio_DeleteWrongResult);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetRequest"), {2}, spRadio_GetRequest);
    registry.add(QStringLiteral("Radiology..spRadio_ResultHistory"), {4, 5}, spRadio_ResultHistory);
}

} // namespace ris::db
