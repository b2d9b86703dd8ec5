/*
 * Keeps the SELECT text of the views that span databases in one list and derives from it what each
 * engine needs: a CREATE VIEW for a PostgreSQL migration or a TEMP view on a SQLite connection.
 * The DDL and the connect hook both read that list, so a view added there reaches both engines.
 * The qualified name is put together without looking the view up.
 */
#include "database/crossschemaviews.h"

#include "database/connection.h"
#include "database/dberror.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace {

// Every request line of every section with the state of its result and exam times, the live
// closing date of the admission and the patient's file number in the line's section. The line
// keeps its own patient snapshot, so a line of a walk-in without a master row is listed too.
QString radiologyRequestsSelect()
{
    // The joins are LEFT JOINs, so a line without a result, exam times, patient row or file number
    // still appears, with NULLs there. The file number goes by section: a line with RevenueID MD
    // and SectionRevenueID XR gets the XR number. COALESCE keeps one missing name part from making
    // the whole patient name NULL.
    return QStringLiteral(
               "SELECT l.RequestNum, l.RevenueID, l.RefNum, l.SlipNum, l.ItemID, l.Description, "
               "l.TransDate, l.NumCase, l.HospNum, l.IdNum, l.LastName, l.FirstName, "
               "l.MiddleName, TRIM(COALESCE(l.LastName, '') || ', ' || COALESCE(l.FirstName, '') "
               "|| ' ' || COALESCE(l.MiddleName, '')) AS \"Patient Name\", l.Birthdate, l.Sex, "
               "l.RoomID, f.FileNum AS XrayNum, p.DcrDate, l.RequestDoctorCode, l.ProfID, "
               "l.resident, r.EditedByID AS EditedBy, r.TranscribedbyID AS TranscribedBy, "
               "r.VerifyByID AS VerifiedBy, l.MSSClassification, l.isStat, l.isPeme, l.issupply, "
               "l.EmailResult, l.studyUID, l.isImageAvailable, r.RadCode, "
               "r.RadCode2 AS CoRadiologist1, r.RadCode3 AS CoRadiologist2, "
               "d.StartDate AS ExamStart, d.DateandTime AS ExamEnd, r.ResultDate, r.VerifyDate, "
               "r.isReleased, l.isResultOngoing, l.CancelReason, ") +
           sql::resultStatus(QStringLiteral("r")) + QStringLiteral(" AS Status, ") +
           sql::requestSwfin(QStringLiteral("l"), QStringLiteral("r")) +
           QStringLiteral(
               " AS swfin"
               " FROM radiology.tbRISRequestLine l"
               " LEFT JOIN radiology.tbRISResult r ON r.RevenueID = l.RevenueID"
               " AND r.RequestNum = l.RequestNum"
               " LEFT JOIN radiology.tbRadioDateofProcedureDone d ON d.RequestNum = l.RequestNum"
               " AND d.DeptID = l.GType"
               " LEFT JOIN patient_data.tbPatient p ON p.IDNum = l.IdNum"
               " LEFT JOIN radiology.tbRadioFileNumbers f"
               " ON f.Kind = COALESCE(l.SectionRevenueID, l.RevenueID) AND f.HospNum = l.HospNum");
}

// Ignores case in both parts. The pointer leads into the static list and so stays valid after the
// call; nullptr means that no entry matches.
const CrossSchemaView *find(const QString &schema, const QString &name)
{
    for (const CrossSchemaView &v : crossSchemaViews()) {
        if (v.schema.compare(schema, Qt::CaseInsensitive) == 0 &&
            v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

} // namespace

const QList<CrossSchemaView> &crossSchemaViews()
{
    static const QList<CrossSchemaView> views = {
        {QStringLiteral("radiology"), QStringLiteral("tbRadiologyRequests"),
         radiologyRequestsSelect()},
    };
    return views;
}

QString crossSchemaViewDdl(Engine engine, const QString &schema, const QString &name)
{
    // Looked up before the engine is checked, so a misspelt view name in a migration fails on
    // SQLite too.
    const CrossSchemaView *v = find(schema, name);
    if (!v)
        throw DbError(QStringLiteral("No cross-database view %1.%2 is defined.").arg(schema, name));
    if (engine == Engine::Sqlite)
        return {};
    return QStringLiteral("CREATE VIEW %1.%2 AS %3").arg(v->schema, v->name, v->select);
}

QString crossSchemaViewName(Engine engine, const QString &schema, const QString &name)
{
    return (engine == Engine::Sqlite ? QStringLiteral("temp") : schema) + QLatin1Char('.') + name;
}

QString radiologyRequestsView(Engine engine)
{
    return crossSchemaViewName(engine, QStringLiteral("radiology"),
                               QStringLiteral("tbRadiologyRequests"));
}

void createCrossSchemaViews(Connection &c)
{
    if (c.engine() != Engine::Sqlite)
        return;
    // The TEMP name carries no schema, so two entries with the same name would collide and IF NOT
    // EXISTS would keep the first.
    for (const CrossSchemaView &v : crossSchemaViews())
        c.execute(QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS %1 AS %2").arg(v.name, v.select));
}

} // namespace ris::db
