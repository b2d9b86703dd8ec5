// The two result pick lists: one patient's results in a section, and the patients with results
// found by admission, last name, hospital number or file number. Both read the request record,
// so a result shows with the state and the file number the other windows see.

#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/procedures.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// Hospital number, RevenueID, radiologist code: the patient's results in the section, newest
// first, the request number first and the result's state as the colour class in column 11
// (1 draft, 2 verified, 3 released). A code keeps the results it names as radiologist, or whose
// request names it as the performing doctor.
RecordSet spRadio_ResultFile(Connection &c, const ProcArgs &a)
{
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    QString sql =
        QStringLiteral("SELECT v.RequestNum AS \"Request #\", v.TransDate AS \"Trans Date\", "
                       "v.RefNum AS \"Ref #\", v.Description AS \"Examination\", "
                       "v.ResultDate AS \"Result Date\", COALESCE(v.XrayNum, '') AS \"File #\", "
                       "COALESCE(v.RadCode, '') AS \"Radiologist\", v.Status AS \"Status\", "
                       "COALESCE(v.VerifiedBy, '') AS \"Verified By\", "
                       "COALESCE(v.EditedBy, '') AS \"Edited By\", "
                       "CASE WHEN v.Status = 'V' AND COALESCE(v.isReleased, '') = '1' THEN 3 "
                       "WHEN v.Status = 'V' THEN 2 ELSE 1 END AS \"Class\", "
                       "v.VerifyDate AS \"Verify Date\", COALESCE(v.IdNum, '') AS \"Adm #\""
                       " FROM %1 v"
                       " WHERE v.HospNum = ? AND v.RevenueID = ? AND v.Status IN ('Y', 'V')"
                       " AND COALESCE(v.swfin, '') <> 'C'")
            .arg(radiologyRequestsView(c.dialect().engine()));
    QVariantList values{a[1].trimmed(), a[2].trimmed()};
    if (const QString code = a[3].trimmed(); !code.isEmpty()) {
        sql += QStringLiteral(" AND ? IN (COALESCE(v.RadCode, ''), COALESCE(v.ProfID, ''))");
        values << code;
    }
    sql += QStringLiteral(" ORDER BY v.TransDate DESC, v.RequestNum%1").arg(order);
    return c.query(sql, values);
}

// Kind ("0" admission, "1" last name, "2" hospital number, "3" file number), RevenueID, text:
// one row per patient with a result in the section: the hospital number as the code, the names
// and the file number. The last name begins with the text (an apostrophe also as the stored
// backtick, "%" and "_" only themselves); the other kinds are the whole text. An empty text
// finds nobody, except by last name, which then lists every patient.
RecordSet spRadio_ResultMaster(Connection &c, const ProcArgs &a)
{
    const QString kind = a[1].trimmed();
    const QString text = a[3].trimmed();
    QString where;
    QVariantList values{a[2].trimmed()};
    if (kind == QLatin1String("1")) {
        where = QStringLiteral("(UPPER(COALESCE(v.LastName, '')) LIKE UPPER(?) ESCAPE '\\'"
                               " OR UPPER(COALESCE(v.LastName, '')) LIKE UPPER(?) ESCAPE '\\')");
        values << likeBeginsWith(text) << likeBeginsWith(withStoredApostrophes(text));
    } else {
        const QString column = kind == QLatin1String("0")   ? QStringLiteral("v.IdNum")
                               : kind == QLatin1String("3") ? QStringLiteral("v.XrayNum")
                                                            : QStringLiteral("v.HospNum");
        if (text.isEmpty())
            return c.query(QStringLiteral("SELECT '' AS \"Code\" WHERE 1 = 0"));
        where = QStringLiteral("UPPER(COALESCE(%1, '')) = UPPER(?)").arg(column);
        values << text;
    }
    const QString order = QLatin1Char(' ') + c.dialect().ddl(QStringLiteral("{{BYTEORDER}}"));
    return c.query(
        QStringLiteral(
            "SELECT v.HospNum AS \"Code\", MAX(v.LastName) AS \"Last Name\", "
            "MAX(v.FirstName) AS \"First Name\", MAX(COALESCE(v.MiddleName, '')) AS "
            "\"Middle Name\", MAX(COALESCE(v.XrayNum, '')) AS \"File Num\""
            " FROM %1 v"
            " WHERE v.RevenueID = ? AND v.Status IN ('Y', 'V') AND COALESCE(v.swfin, '') <> 'C'"
            " AND %2"
            " GROUP BY v.HospNum"
            " ORDER BY MAX(v.LastName)%3, MAX(v.FirstName)%3, v.HospNum%3")
            .arg(radiologyRequestsView(c.dialect().engine()), where, order),
        values);
}

} // namespace

void registerResultFileProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ResultFile"), {3}, spRadio_ResultFile);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ResultMaster"), {3}, spRadio_ResultMaster);
}

} // namespace ris::db
