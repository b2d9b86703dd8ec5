#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/textmatch.h"

#include <QLocale>

namespace ris::db {

namespace {

// Readable headings: the viewer's grid shows them as they are.
const QStringList kLogColumns{QStringLiteral("Log No."),     QStringLiteral("User ID"),
                              QStringLiteral("User Name"),   QStringLiteral("Login Date"),
                              QStringLiteral("Logout Date"), QStringLiteral("Activities"),
                              QStringLiteral("Workstation")};

// Both engines give the same text: PostgreSQL hands timestamps back as dates, SQLite as ISO text.
QString shownTime(const Field &f)
{
    if (f.isNull())
        return QString();
    const QDateTime dt = f.toDateTime();
    return dt.isValid() ? QLocale::c().toString(dt, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))
                        : f.text();
}

// Mode '1': the log-in rows of the users whose code begins with the second value, logged in
// from the start date to the end date (either left empty leaves that end open). Mode '2': the
// one row numbered by the fifth value, of exactly that user. The sixth value is the scope: ''
// every section, 'COMMU_MOD' the communication module's log, which this department does not
// keep (no rows, the same columns), any other text a section, whose department's employees'
// rows are listed.
RecordSet sp_Radiology_Search_User(Connection &c, const ProcArgs &a)
{
    const QString mode = a[1].trimmed();
    if (mode != QLatin1String("1") && mode != QLatin1String("2"))
        throw DbError(QStringLiteral("Procedure %1: no mode '%2'.").arg(a.procedure(), mode));
    const QString scope = a[6].trimmed();
    if (scope.compare(QLatin1String("COMMU_MOD"), Qt::CaseInsensitive) == 0)
        return RecordSet::fromRows(kLogColumns, {});

    const Dialect &d = c.dialect();
    QString sql = QStringLiteral("SELECT l.LogSequence, l.EmployeeID, ") +
                  sql::employeeName(QStringLiteral("l.EmployeeID")) +
                  QStringLiteral(" AS EmployeeName, l.LogInDate, l.LogOutDate, l.Remarks, "
                                 "l.Workstation FROM radiology.tbRadiology_UserLogin l WHERE ");
    QVariantList binds;
    if (mode == QLatin1String("1")) {
        sql += QStringLiteral("UPPER(l.EmployeeID) LIKE ? ESCAPE '\\'");
        binds << likeBeginsWith(a[2].trimmed().toUpper());
    } else {
        sql += QStringLiteral("UPPER(l.EmployeeID) = ? AND l.LogSequence = ?");
        binds << a[2].trimmed().toUpper() << a.integer(5);
    }
    const QString loggedInOn = d.dateOfSql(QStringLiteral("l.LogInDate"));
    if (const QDate from = a.date(3); from.isValid()) {
        sql += QStringLiteral(" AND ") + loggedInOn + QStringLiteral(" >= ?");
        binds << from.toString(Qt::ISODate);
    }
    if (const QDate to = a.date(4); to.isValid()) {
        sql += QStringLiteral(" AND ") + loggedInOn + QStringLiteral(" <= ?");
        binds << to.toString(Qt::ISODate);
    }
    if (!scope.isEmpty()) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM password.tbPasswordMain p INNER JOIN "
                              "radiology.tbRadiologyRevenues r ON r.DeptNum = p.OriginalDepartment "
                              "WHERE p.EmployeeID = l.EmployeeID AND r.RevenueID = ?)");
        binds << scope;
    }
    sql += QStringLiteral(" ORDER BY l.LogInDate, l.LogSequence");

    std::vector<QVariantList> rows;
    for (RecordSet rs = c.query(sql, binds); !rs.eof(); rs.moveNext())
        rows.push_back({rs.field(0).text(), rs.field(1).text(), rs.field(2).text(),
                        shownTime(rs.field(3)), shownTime(rs.field(4)), rs.field(5).text(),
                        rs.field(6).text()});
    return RecordSet::fromRows(kLogColumns, rows);
}

} // namespace

void registerUserLogProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..sp_Radiology_Search_User"), {6},
                 sp_Radiology_Search_User);
}

} // namespace ris::db
