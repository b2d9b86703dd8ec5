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
}

} // namespace ris::db
