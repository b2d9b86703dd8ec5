#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/sections.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The revenue codes a section may put on its lines: its own and those that belong to no
// section (supplies, medicines), active and enabled for the department. With the employee's
// code, the codes of every active section of the employee's department count as well.
QString revenueScope(Connection &c, const QString &revenueID, const QString *employee,
                     QVariantList &binds)
{
    QStringList sections{revenueID};
    if (employee) {
        for (const SectionRow &row : userSections(c, *employee, true)) {
            if (!sections.contains(row.RevenueID))
                sections << row.RevenueID;
        }
    }
    QStringList marks;
    for (const QString &s : sections) {
        marks << QStringLiteral("?");
        binds << s;
    }
    return QStringLiteral(" FROM build_file.tbCoRevenueCode r WHERE COALESCE(r.RecordStatus, 'A') "
                          "= 'A' AND r.risactive = '1' AND (COALESCE(r.DepartmentCode, '') = '' "
                          "OR r.DepartmentCode IN (") +
           marks.join(QStringLiteral(", ")) + QStringLiteral("))");
}

// Mode '1': the record of exactly that code (case ignored). Mode '2': RecCount, the candidates
// whose code begins with the text or whose name holds it. Mode '0': the same candidates for the
// search list, the name shown and the code beside it, by name.
RecordSet searchRevenueCodes(Connection &c, const ProcArgs &a, const QString *employee)
{
    const QString mode = a[2].trimmed();
    const QString text = a[3].trimmed();
    QVariantList binds;
    const QString scope = revenueScope(c, a[1].trimmed(), employee, binds);
    const QString candidates =
        QStringLiteral(" AND (UPPER(r.revenueid) LIKE ? ESCAPE '\\' OR UPPER(r.ItemName) LIKE ? "
                       "ESCAPE '\\')");
    if (mode == QLatin1String("1")) {
        binds << text.toUpper();
        return c.query(QStringLiteral("SELECT r.revenueid AS RevenueID, r.ItemName AS Revenue, "
                                      "r.WithItems, r.AccountCode, r.GroupCode, "
                                      "r.SearchInventory, r.LocationID, r.CashCommunication, "
                                      "r.InvCode") +
                           scope +
                           QStringLiteral(" AND UPPER(r.revenueid) = ? ORDER BY r.revenueid"),
                       binds);
    }
    if (mode != QLatin1String("0") && mode != QLatin1String("2"))
        throw DbError(QStringLiteral("Procedure %1: no mode '%2'.").arg(a.procedure(), mode));
    binds << likeEscaped(text.toUpper()) + QLatin1Char('%')
          << QLatin1Char('%') + likeEscaped(text.toUpper()) + QLatin1Char('%');
    if (mode == QLatin1String("2"))
        return c.query(QStringLiteral("SELECT COUNT(*) AS RecCount") + scope + candidates, binds);
    return c.query(QStringLiteral("SELECT r.ItemName AS Revenue, r.revenueid AS RevenueID") +
                       scope + candidates + QStringLiteral(" ORDER BY r.ItemName, r.revenueid"),
                   binds);
}

// RevenueID, mode, text.
RecordSet spRadio_SearchRevenueCodes(Connection &c, const ProcArgs &a)
{
    return searchRevenueCodes(c, a, nullptr);
}

// RevenueID, mode, text, employee code: the codes of all the employee's sections.
RecordSet spRadio_SearchRevenueCodes_AllSecs(Connection &c, const ProcArgs &a)
{
    const QString employee = a[4].trimmed();
    return searchRevenueCodes(c, a, &employee);
}

// RevenueID, exam code: the exam's listing row of the section with its section's name, at most
// one row. Report groups have no table of names yet, so ReportGroupName is NULL.
RecordSet spRadio_LoadExamEntry(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(l.examid, l.ItemID) AS examid, l.Description AS Exam, l.SectionID, "
            "s.SectionName AS Section, l.RateA, l.RateB, l.RateC, l.RateD, l.RateE, l.Status, "
            "l.Classification, l.FixRate, CAST(NULL AS VARCHAR(60)) AS ReportGroupName, "
            "l.ReportGroup, l.FORMTYPE FROM radiology.tbBillExamListing l "
            "LEFT JOIN radiology.tbRadiologyRevenues s ON s.RevenueID = l.RevenueID "
            "WHERE l.RevenueID = ? AND l.ItemID = ?"),
        {a[1], a[2]});
}

// BaseRevenueID, text, mode. Mode '1': the section's SOPs whose title or QP number holds the
// text or whose code begins with it (all of them for an empty text), by title. Mode '2' (the
// printed SOP): the one SOP of exactly that code.
RecordSet spRadio_LoadSOP(Connection &c, const ProcArgs &a)
{
    const QString mode = a[3].trimmed();
    const QString select =
        QStringLiteral("SELECT SOPTitle, SOPCode, QPNumber, SOPDescription, "
                       "Department FROM radiology.tbRadioSOP WHERE RevenueID = ?");
    if (mode == QLatin1String("2"))
        return c.query(select + QStringLiteral(" AND SOPCode = ?"), {a[1].trimmed(), a[2]});
    if (mode != QLatin1String("1"))
        throw DbError(QStringLiteral("Procedure %1: no mode '%2'.").arg(a.procedure(), mode));
    const QString text = likeEscaped(a[2].trimmed().toUpper());
    const QString within = QLatin1Char('%') + text + QLatin1Char('%');
    return c.query(select + QStringLiteral(" AND (UPPER(COALESCE(SOPTitle, '')) LIKE ? ESCAPE '\\' "
                                           "OR UPPER(SOPCode) LIKE ? ESCAPE '\\' OR "
                                           "UPPER(COALESCE(QPNumber, '')) LIKE ? ESCAPE '\\') "
                                           "ORDER BY SOPTitle, SOPCode"),
                   {a[1].trimmed(), within, text + QLatin1Char('%'), within});
}

} // namespace

void registerSectionLookupProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("radiology..spRadio_SearchRevenueCodes"), {3},
                 spRadio_SearchRevenueCodes);
    registry.add(QStringLiteral("radiology..spRadio_SearchRevenueCodes_AllSecs"), {4},
                 spRadio_SearchRevenueCodes_AllSecs);
    // The cash module's name for the same look-up of one section.
    registry.add(QStringLiteral("radiology..spCash_SearchRevenueCodes"), {3},
                 spRadio_SearchRevenueCodes);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadExamEntry"), {2}, spRadio_LoadExamEntry);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadSOP"), {3}, spRadio_LoadSOP);
}

} // namespace ris::db
