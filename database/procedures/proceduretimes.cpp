// The start and the end of an examination, one row per request and section group type.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

QString stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Request number, GType, hospital number, flag ("1" start, "0" end), employee code, employee
// code again. The server's clock gives the time. A start is recorded only while the request has
// none, so a second workstation pressing "Start" keeps the first start; an end only after a
// start and only once.
RecordSet sp_saveProcedureExam(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[1].trimmed();
    const int gType = a.integer(2);
    const QString now = c.dialect().nowSql();
    if (a.flag(4)) {
        c.execute(QStringLiteral("UPDATE radiology.tbRadioDateofProcedureDone SET StartDate = "
                                 "%1, StartedBy = ? WHERE RequestNum = ? AND DeptID = ? AND "
                                 "StartDate IS NULL")
                      .arg(now),
                  {a[5], requestNum, gType});
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, "
                                 "DeptID, StartDate, StartedBy) VALUES (?, ?, %1, ?) ON CONFLICT "
                                 "(RequestNum, DeptID) DO NOTHING")
                      .arg(now),
                  {requestNum, gType, a[5]});
        return {};
    }
    c.execute(QStringLiteral("UPDATE radiology.tbRadioDateofProcedureDone SET DateandTime = %1, "
                             "EndedBy = ? WHERE RequestNum = ? AND DeptID = ? AND StartDate IS "
                             "NOT NULL AND DateandTime IS NULL")
                  .arg(now),
              {a[6], requestNum, gType});
    return {};
}

// Request number, GType, hospital number, end, start ("mm/dd/yyyy HH:mm AM/PM"): the typed times
// replace what the row held.
RecordSet sp_saveDateandtimeofProcedure(Connection &c, const ProcArgs &a)
{
    const QString requestNum = a[1].trimmed();
    const int gType = a.integer(2);
    const QDateTime end = a.dateTime(4);
    const QDateTime start = a.dateTime(5);
    if (!end.isValid() || !start.isValid())
        throw DbError(a.procedure() + QStringLiteral(": the start and the end are both needed"));
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioDateofProcedureDone (RequestNum, "
                             "DeptID, StartDate, DateandTime) VALUES (?, ?, ?, ?) ON CONFLICT "
                             "(RequestNum, DeptID) DO UPDATE SET StartDate = excluded.StartDate, "
                             "DateandTime = excluded.DateandTime"),
              {requestNum, gType, stamp(start), stamp(end)});
    return {};
}

} // namespace

void registerProcedureTimeProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..sp_saveProcedureExam"), {6}, sp_saveProcedureExam);
    registry.add(QStringLiteral("Radiology..sp_saveDateandtimeofProcedure"), {5},
                 sp_saveDateandtimeofProcedure);
}

} // namespace ris::db
