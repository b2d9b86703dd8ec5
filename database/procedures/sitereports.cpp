// The lines of the site, staff-role, procedure, turnaround and inventory reports of the
// report-parameter dialog: a section's charged exams with their results, and the stock-card
// issues with the consignment lists. Dates come as "mm/dd/yyyy" and take the whole ending day;
// an empty section is every section.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/procedures/reportsql.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

using reportsql::daySql;
using reportsql::dayStart;
using reportsql::minutesSql;

// A number kept as typed text (the turnaround targets), 0 when blank or not a number.
QString typedNumber(const Connection &c, const QString &column)
{
    const QString digits =
        c.engine() == Engine::Postgres
            ? QStringLiteral("TRIM(%1) ~ '^[0-9]+$'").arg(column)
            : QStringLiteral("TRIM(%1) <> '' AND TRIM(%1) NOT GLOB '*[^0-9]*'").arg(column);
    return QStringLiteral("CASE WHEN %1 THEN CAST(TRIM(%2) AS INTEGER) ELSE 0 END")
        .arg(digits, column);
}

const QString kPatient = QStringLiteral(
    "L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || COALESCE(L.MiddleName, '')");

// The staff roles by the number the statistics buttons give; the person's column of each.
struct Role {
    const char *number, *name, *column;
};
const Role kRoles[] = {{"1", "RECEPTIONIST", "L.EnteredBy"},
                       {"2", "TECHNOLOGIST", "R.RadTech"},
                       {"3", "RESIDENT", "L.resident"},
                       {"4", "CONSULTANT", "R.RadCode"}};

// From, to, RevenueID, what, key. The charged exam lines of the range with their result and
// turnaround target, narrowed by `what`: '' every line; 'ROLE' one row per line and staff role
// (key "1" to "4", '' every role) with the person in that role; 'RELEASED' released results;
// (of the sections of the key's form, '' every section); 'PXTYPE' the key's patient type ('' or
// 'A' both); 'PORTABLE' portable exams; 'OPD' out-patients; 'RADIOLOGIST' the lines the key's
// radiologist read ('' every radiologist).
RecordSet spRadio_ReportRequestResults(Connection &c, const ProcArgs &a)
{
    const QString what = a[4].trimmed().toUpper(), key = a[5].trimmed();
    const QString section = a[3].trimmed();
    QStringList roleSelects;
    QVariantList roleBinds;
    QString base = QStringLiteral(
        "SELECT %1 AS TransDay, L.TransDate, L.RequestNum, L.RefNum, L.IdNum, L.HospNum, "
        "%2 AS PatientName, COALESCE(L.PatientType, '') AS PatientType, L.SectionRevenueID AS "
        "Section, L.ItemID, COALESCE(L.Description, '') AS Description, L.Amount, "
        "COALESCE(L.RequestDoctorCode, '') AS RequestDoctor, COALESCE(R.RadCode, '') AS RadCode, "
        "COALESCE(D.LastName || ', ' || D.FirstName, R.RadCode, '') AS Radiologist, "
        "COALESCE(R.RadTech, '') AS RadTech, R.ResultDate, COALESCE(R.ReleasedBy, '') AS "
        "ReleasedBy, R.ReleasedDate, CASE WHEN L.isPortable = '1' THEN 'Y' ELSE '' END AS "
        "Portable, CASE WHEN R.ResultDate IS NULL THEN NULL ELSE %3 END AS Minutes, "
        "CASE WHEN T.ItemID IS NULL THEN NULL WHEN L.PatientType = 'I' THEN %4 * 60 + %5 "
        "ELSE %6 * 60 + %7 END AS TargetMinutes, "
        "%8 AS Role, %9 AS PersonCode "
        "FROM radiology.tbRISRequestLine L "
        "LEFT JOIN radiology.tbRISResult R ON R.RequestNum = L.RequestNum AND "
        "R.RevenueID = L.SectionRevenueID "
        "LEFT JOIN build_file.tbCoDoctor D ON D.DoctorID = R.RadCode "
        "LEFT JOIN radiology.tbBuildTAT T ON T.RevenueID = L.SectionRevenueID AND "
        "T.ItemID = L.ItemID AND T.Status = '1' "
        "WHERE L.LineKind = ? AND (L.LineState IS NULL OR L.LineState <> ?) AND "
        "L.TransDate >= ? AND L.TransDate < ? AND (? = '' OR L.SectionRevenueID = ?)");
    base = base.arg(daySql(c, QStringLiteral("L.TransDate")), kPatient,
                    minutesSql(c, QStringLiteral("L.TransDate"), QStringLiteral("R.ResultDate")),
                    typedNumber(c, QStringLiteral("T.InHours")),
                    typedNumber(c, QStringLiteral("T.InMinutes")),
                    typedNumber(c, QStringLiteral("T.OutHours")),
                    typedNumber(c, QStringLiteral("T.OutMinutes")));
    const QVariantList common{QString(letters::line::Exam),
                              QString(letters::line::Cancelled),
                              dayStart(a.date(1)),
                              dayStart(a.date(2).addDays(1)),
                              section,
                              section};
    QString filter;
    QVariantList filterBinds;
    if (what == QLatin1String("RELEASED")) {
        filter = QStringLiteral(
            " AND R.isReleased = '1' AND (? = '' OR EXISTS (SELECT 1 FROM "
            "radiology.tbRadiologyRevenues V WHERE V.RevenueID = L.SectionRevenueID AND "
            "V.Form = ?))");
        filterBinds = {key, key};
    } else if (what == QLatin1String("PXTYPE")) {
        filter = QStringLiteral(" AND (? IN ('', 'A') OR L.PatientType = ?)");
        filterBinds = {key, key};
    } else if (what == QLatin1String("PORTABLE")) {
        filter = QStringLiteral(" AND L.isPortable = '1'");
    } else if (what == QLatin1String("OPD")) {
        filter = QStringLiteral(" AND L.PatientType = 'O'");
    } else if (what == QLatin1String("RADIOLOGIST")) {
        filter = QStringLiteral(" AND (? = '' OR R.RadCode = ?)");
        filterBinds = {key, key};
    } else if (!what.isEmpty() && what != QLatin1String("ROLE")) {
        throw DbError(a.procedure() + QStringLiteral(": no report ") + a[4]);
    }
    QStringList selects;
    QVariantList binds;
    if (what == QLatin1String("ROLE")) {
        bool known = key.isEmpty();
        for (const Role &r : kRoles) {
            if (!key.isEmpty() && key != QLatin1String(r.number))
                continue;
            known = true;
            selects << base.arg(QStringLiteral("'%1'").arg(QLatin1String(r.name)),
                                QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(r.column)));
            binds << common;
        }
        if (!known)
            throw DbError(a.procedure() + QStringLiteral(": no staff role ") + key);
    } else {
        selects << base.arg(QStringLiteral("''"), QStringLiteral("''")) + filter;
        binds << common << filterBinds;
    }
    return c.query(QStringLiteral("SELECT * FROM (") + selects.join(QStringLiteral(" UNION ALL ")) +
                       QStringLiteral(") u ORDER BY u.Role, u.TransDate, u.RequestNum"),
                   binds);
}

// From, to, what, cath-lab kind: the stock-card rows of the range (a return is a row of its
// own) with the item's name, the patient and the consignment list that holds the item. `what`:
// '' every row; 'NONCONSIGN' the items the general consignment list lacks; 'CATH' the
// catheterisation laboratory's rows, kind "1" its consignment items, "2" the others.
RecordSet spRadio_ReportStockCard(Connection &c, const ProcArgs &a)
{
    const QString what = a[3].trimmed().toUpper(), kind = a[4].trimmed();
    QString filter;
    if (what == QLatin1String("NONCONSIGN"))
        filter = QStringLiteral(" AND G.ItemCode IS NULL");
    else if (what == QLatin1String("CATH") && kind == QLatin1String("1"))
        filter = QStringLiteral(" AND K.ItemCode IS NOT NULL");
    else if (what == QLatin1String("CATH") && kind == QLatin1String("2"))
        filter = QStringLiteral(" AND K.ItemCode IS NULL AND L.SectionRevenueID = 'CV'");
    else if (!what.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no inventory report ") + a[3] +
                      QLatin1Char(' ') + a[4]);
    return c.query(
        QStringLiteral(
            "SELECT %1 AS TransDay, S.TransDate, S.RefNum, S.RequestNum, S.IDNum, S.HospNum, "
            "COALESCE(M.LastName || ', ' || COALESCE(M.FirstName, ''), S.HospNum, '') AS "
            "PatientName, S.ItemID, COALESCE(I.ItemName, G.Description, S.ItemID) AS ItemName, "
            "COALESCE(S.LocationID, '') AS LocationID, S.Quantity, S.Amount, "
            "CASE WHEN G.ItemCode IS NOT NULL OR K.ItemCode IS NOT NULL THEN 'CONSIGNMENT' "
            "ELSE 'STOCK' END AS Consignment, COALESCE(K.Supplier, '') AS Supplier "
            "FROM inventory.tbInvStockCard S "
            "LEFT JOIN inventory.tbInvMaster I ON I.ItemID = S.ItemID "
            "LEFT JOIN patient_data.tbMaster M ON M.HospNum = S.HospNum "
            "LEFT JOIN radiology.tbInvConsignList G ON G.ItemCode = S.ItemID "
            "LEFT JOIN radiology.tbInvCathLabConsignList K ON K.ItemCode = S.ItemID "
            "LEFT JOIN radiology.tbRISRequestLine L ON L.RequestNum = S.RequestNum "
            "WHERE S.TransDate >= ? AND S.TransDate < ?%2 "
            "ORDER BY S.ItemID, S.TransDate, S.StockCardID")
            .arg(daySql(c, QStringLiteral("S.TransDate")), filter),
        {dayStart(a.date(1)), dayStart(a.date(2).addDays(1))});
}

} // namespace

void registerSiteReportProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportRequestResults"), {5},
                 spRadio_ReportRequestResults);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportStockCard"), {4},
                 spRadio_ReportStockCard);
}

} // namespace ris::db
