#include "database/revenues.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// The section list, eleven columns by position: type, description, form, RevenueID, department,
// section name, request table (shown only), suffix, active, common, location.
RecordSet Radiology_GetRevenues(Connection &c, const ProcArgs &)
{
    return c.query(QStringLiteral(
        "SELECT Gtype, Description, Form, RevenueID, DeptNum, SectionName, RequestTableName, "
        "RefNumSuffix, COALESCE(Active, '0') AS Active, COALESCE(Common, '0') AS Common, "
        "LocationID FROM radiology.tbRadiologyRevenues ORDER BY Gtype, RevenueID"));
}

RecordSet saveAnswer(qint64 gtype, const QString &refused, const QString &heldBy = QString())
{
    return RecordSet::fromRows(
        {QStringLiteral("GType"), QStringLiteral("Refused"), QStringLiteral("HeldBy")},
        {{gtype, refused, heldBy}});
}

// The section that holds a RevenueID, any case; empty when none does.
QString holderOfRevenueId(Connection &c, const QString &revenueId)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT RevenueID FROM "
                                                "radiology.tbRadiologyRevenues WHERE "
                                                "UPPER(RevenueID) = UPPER(?)"),
                                 {revenueId});
    return rs.eof() ? QString() : rs.text(QStringLiteral("RevenueID"));
}

// Values: type number, description, RevenueID, form, department id, section name, suffix,
// active, common, location, and (optionally) the RevenueID of the listed section being edited.
// Without that last value the section is new: it takes its type number from the counter and is
// only ever added. With it, only that section is changed. A RevenueID, or a changed type number,
// that another section holds is refused and nothing is written. One row answers: `GType` (the
// section's type number), `Refused` ('' saved, 'REVENUEID' or 'GTYPE') and `HeldBy` (the section
// holding what was refused).
RecordSet Radiology_SaveRevenues(Connection &c, const ProcArgs &a)
{
    // The keys are stored without blanks around them, so the lookups by RevenueID find them.
    const QString revenueId = a[3].trimmed();
    const QString form = a[4].trimmed();
    const QString suffix = a[7].trimmed();
    const QString editing = a[11].trimmed();
    const SectionTables tables = sectionTablesOfForm(form);
    const QVariantList values = {a[2], form,  a[5],           a[6],          suffix,        a[8],
                                 a[9], a[10], tables.request, tables.result, tables.history};

    if (editing.isEmpty()) {
        // The counter is written before anything is read, so that two saves queue up here.
        const qint64 gtype = takeSectionType(c);
        const QString holder = holderOfRevenueId(c, revenueId);
        if (!holder.isEmpty())
            return saveAnswer(gtype, QStringLiteral("REVENUEID"), holder);
        QVariantList binds = {revenueId, gtype};
        binds.append(values);
        c.execute(
            QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Gtype, "
                           "Description, Form, DeptNum, SectionName, RefNumSuffix, Active, "
                           "Common, LocationID, RequestTableName, resultTableName, "
                           "HistoryTableName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            binds);
        // A hospital that keeps no revenue code for the section yet (a new site) gets one, so
        // that its exams can be charged under it; a code the hospital has is left as it is.
        if (c.query(QStringLiteral("SELECT revenueid FROM build_file.tbCoRevenueCode WHERE "
                                   "revenueid = ?"),
                    {revenueId})
                .eof())
            c.execute(QStringLiteral("INSERT INTO build_file.tbCoRevenueCode (revenueid, ItemName, "
                                     "LocationID, DepartmentCode, RecordStatus, risactive) "
                                     "VALUES (?, ?, ?, ?, 'A', ?)"),
                      {revenueId, a[2].trimmed(), a[10].trimmed(), revenueId,
                       a[8].trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                            : QStringLiteral("0")});
        return saveAnswer(gtype, QString());
    }

    // Holding the edited row first keeps a second save of it waiting until this one ends.
    if (c.execute(QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET RevenueID = RevenueID "
                                 "WHERE RevenueID = ?"),
                  {editing}) != 1)
        throw DbError(
            QStringLiteral("The section %1 is no longer in the Revenue List.").arg(editing));
    const RecordSet stored = c.query(
        QStringLiteral("SELECT Gtype FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
        {editing});
    const qint64 storedType = stored.field(0).toLongLong();
    const qint64 gtype = a[1].trimmed().isEmpty() ? storedType : a.integer(1);

    if (revenueId.compare(editing, Qt::CaseInsensitive) != 0) {
        const QString holder = holderOfRevenueId(c, revenueId);
        if (!holder.isEmpty())
            return saveAnswer(gtype, QStringLiteral("REVENUEID"), holder);
    }
    // Sections that have always shared a type keep it; only a new number must be free.
    if (gtype != storedType) {
        const RecordSet held = c.query(
            QStringLiteral("SELECT RevenueID FROM radiology.tbRadiologyRevenues WHERE Gtype = ? "
                           "AND RevenueID <> ? ORDER BY RevenueID"),
            {gtype, editing});
        if (!held.eof())
            return saveAnswer(gtype, QStringLiteral("GTYPE"),
                              held.text(QStringLiteral("RevenueID")));
    }
    QVariantList binds = {revenueId, gtype};
    binds.append(values);
    binds.append(editing);
    c.execute(QStringLiteral("UPDATE radiology.tbRadiologyRevenues SET RevenueID = ?, Gtype = ?, "
                             "Description = ?, Form = ?, DeptNum = ?, SectionName = ?, "
                             "RefNumSuffix = ?, Active = ?, Common = ?, LocationID = ?, "
                             "RequestTableName = ?, resultTableName = ?, HistoryTableName = ? "
                             "WHERE RevenueID = ?"),
              binds);
    return saveAnswer(gtype, QString());
}

} // namespace

void registerRevenueProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..Radiology_GetRevenues"), {0}, Radiology_GetRevenues);
    registry.add(QStringLiteral("Radiology..Radiology_SaveRevenues"), {10, 11},
                 Radiology_SaveRevenues);
}

} // namespace ris::db
