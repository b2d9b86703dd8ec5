#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"

namespace ris::db {

namespace {

// Opens the log-in row of a session. The number comes from the LOGSEQ counter, never from the
// value the client computed, so two workstations logging in at once cannot collide; the row's
// number is handed back for the session's activity log and its closing. The sixth value is the
// workstation's host name.
RecordSet SP_Radiology_UserLogin(Connection &c, const ProcArgs &a)
{
    // A database carried over from the old client already holds numbered rows: the counter is
    // raised past them once (never lowered), so the first log-in costs one look-up, not one per
    // old row. Two workstations raising it at once both land above the old rows.
    qint64 sequence = c.dialect().nextCounter(c, QStringLiteral("LOGSEQ"));
    const qint64 highest = c.query(QStringLiteral("SELECT COALESCE(MAX(LogSequence), 0) AS m FROM "
                                                  "radiology.tbRadiology_UserLogin"))
                               .field(QStringLiteral("m"))
                               .toLongLong();
    if (sequence <= highest) {
        c.execute(QStringLiteral("UPDATE radiology.tbRISCounter SET CounterValue = ? "
                                 "WHERE CounterKey = 'LOGSEQ' AND CounterValue < ?"),
                  {highest, highest});
        sequence = c.dialect().nextCounter(c, QStringLiteral("LOGSEQ"));
    }
    c.execute(
        QStringLiteral("INSERT INTO radiology.tbRadiology_UserLogin (LogSequence, EmployeeID, "
                       "LogInRemark, LogInDate, LogOutDate, Remarks, Workstation) VALUES (?, ?, "
                       "?, ") +
            c.dialect().nowSql() + QStringLiteral(", NULL, ?, ?)"),
        {sequence, a[2].trimmed(), (a[3] + a[4]).left(100), a[5], a[6].trimmed().left(60)});
    return RecordSet::fromRows({QStringLiteral("LogSequence")}, {{sequence}});
}

// Stores the whole activity text of a session. With the session's number (third value) the
// text goes to that row alone; a call without it goes to the employee's newest open row.
RecordSet sp_Radio_UpdateLogRemarks(Connection &c, const ProcArgs &a)
{
    if (a.count() == 3 && !a[3].trimmed().isEmpty()) {
        c.execute(QStringLiteral("UPDATE radiology.tbRadiology_UserLogin SET Remarks = ? "
                                 "WHERE LogSequence = ? AND EmployeeID = ?"),
                  {a[2], a.integer(3), a[1].trimmed()});
    } else {
        c.execute(QStringLiteral(
                      "UPDATE radiology.tbRadiology_UserLogin SET Remarks = ? WHERE LogSequence = "
                      "(SELECT MAX(LogSequence) FROM radiology.tbRadiology_UserLogin "
                      "WHERE EmployeeID = ? AND LogOutDate IS NULL)"),
                  {a[2], a[1].trimmed()});
    }
    return {};
}

// Mode '2': the workstation's access row. Mode '1': stores it (name, result entry, charging,
// previous results).
RecordSet Sp_RadioAccess(Connection &c, const ProcArgs &a)
{
    const QString mode = a[1].trimmed();
    if (mode == QLatin1String("1")) {
        if (a.count() != 5)
            throw DbError(
                QStringLiteral("Procedure %1 mode '1' expects 5 values.").arg(a.procedure()));
        const auto stored = [&a](int i) {
            return a.flag(i) ? QStringLiteral("1") : QStringLiteral("0");
        };
        const QVariantList flags{stored(3), stored(4), stored(5)};
        c.execute(
            QStringLiteral(
                "INSERT INTO radiology.tbRadioAccess (WindowsUserName, ResultEntry, Charging, "
                "PrevResults) VALUES (?, ?, ?, ?) ON CONFLICT (WindowsUserName) DO UPDATE "
                "SET ResultEntry = excluded.ResultEntry, Charging = excluded.Charging, "
                "PrevResults = excluded.PrevResults"),
            QVariantList{a[2]} + flags);
        return {};
    }
    return c.query(
        QStringLiteral("SELECT ResultEntry, Charging, PrevResults FROM radiology.tbRadioAccess "
                       "WHERE WindowsUserName = ?"),
        {a[2]});
}

// The employee's rights, one row each, as the active grant holds them.
RecordSet spRadio_GetSavedUserRights(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT EmployeeID, RightsID FROM radiology.tbRadioDumpUserRights "
                       "WHERE EmployeeID = ? ORDER BY RightsID"),
        {a[1].trimmed()});
}

// One audit row: acting user, area, action.
RecordSet spBuild_LogUserUpdate(Connection &c, const ProcArgs &a)
{
    c.execute(QStringLiteral(
                  "INSERT INTO build_file.tbCoUserUpdateLog (EmployeeID, Area, Action, LogDate) "
                  "VALUES (?, ?, ?, ") +
                  c.dialect().nowSql() + QStringLiteral(")"),
              {a[1], a[2], a[3]});
    return {};
}

// The user logs report ("listuserlogs.rpt"), its eight values as the report gives them: mode
// ('1' the user's logs between the two dates, '3' all of them), the employee (blank: everyone),
// the start and end dates, the scope ("COMMU" for the communication module, whose sessions are
// logged in the same rows), a blank and the two header texts. Rows come by employee, oldest
// first, with the employee's name for the group heading.
RecordSet spRadio_ReportUserLogs(Connection &c, const ProcArgs &a)
{
    QString sql = QStringLiteral(
        "SELECT l.LogSequence, l.EmployeeID, CASE WHEN p.EmployeeID IS NULL THEN '' ELSE "
        "p.LastName || ', ' || p.FirstName END AS EmployeeName, l.LogInRemark, l.LogInDate, "
        "l.LogOutDate, l.Remarks, l.Workstation FROM radiology.tbRadiology_UserLogin l "
        "LEFT JOIN password.tbPasswordMain p ON UPPER(p.EmployeeID) = UPPER(l.EmployeeID) "
        "WHERE 1 = 1");
    QVariantList binds;
    if (!a[2].trimmed().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(l.EmployeeID) = UPPER(?)");
        binds << a[2].trimmed();
    }
    if (a[1].trimmed() == QLatin1String("1")) {
        const QDate from = a.date(3), to = a.date(4);
        const QString day = c.dialect().dateOfSql(QStringLiteral("l.LogInDate"));
        if (from.isValid()) {
            sql += QStringLiteral(" AND ") + day + QStringLiteral(" >= ?");
            binds << from.toString(Qt::ISODate);
        }
        if (to.isValid()) {
            sql += QStringLiteral(" AND ") + day + QStringLiteral(" <= ?");
            binds << to.toString(Qt::ISODate);
        }
    }
    sql += QStringLiteral(" ORDER BY l.EmployeeID, l.LogInDate, l.LogSequence");
    return c.query(sql, binds);
}

} // namespace

void registerUserLoginProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..SP_Radiology_UserLogin"), {5, 6},
                 SP_Radiology_UserLogin);
    registry.add(QStringLiteral("Radiology..sp_Radio_UpdateLogRemarks"), {2, 3},
                 sp_Radio_UpdateLogRemarks);
    registry.add(QStringLiteral("Radiology..Sp_RadioAccess"), {2, 5}, Sp_RadioAccess);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_GetSavedUserRights"), {1},
                 spRadio_GetSavedUserRights);
    registry.add(QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"), {3}, spBuild_LogUserUpdate);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportUserLogs"), {8}, spRadio_ReportUserLogs);
}

} // namespace ris::db
