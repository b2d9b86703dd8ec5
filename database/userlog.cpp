/*
 * Reads and closes rows of the log-in table, where a row with no LogOutDate is a session still
 * open. The caller keeps the sequence number and passes it back to find its row.
 */
#include "database/userlog.h"

#include "database/connection.h"

namespace ris::db {

int closeLogin(Connection &c, qint64 logSequence)
{
    return c.execute(QStringLiteral("UPDATE radiology.tbRadiology_UserLogin SET LogOutDate = ") +
                         c.dialect().nowSql() +
                         QStringLiteral(" WHERE LogSequence = ? AND LogOutDate IS NULL"),
                     {logSequence});
}

// An open row gives its text even when that is empty, so nothing means that no such row exists.
std::optional<QString> openLoginRemarks(Connection &c, const QString &employeeId,
                                        qint64 logSequence)
{
    const RecordSet rs = c.query(
        QStringLiteral("SELECT Remarks FROM radiology.tbRadiology_UserLogin WHERE EmployeeID = ? "
                       "AND LogSequence = ? AND LogOutDate IS NULL"),
        {employeeId, logSequence});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("Remarks"));
}

std::optional<qint64> nextLogSequence(Connection &c)
{
    const RecordSet rs = c.query(QStringLiteral(
        "SELECT MAX(LogSequence) + 1 AS LogSequence FROM radiology.tbRadiology_UserLogin"));
    // MAX over an empty table still returns one row, holding NULL, so the null test is what
    // catches that case.
    if (rs.eof() || rs.field(QStringLiteral("LogSequence")).isNull())
        return std::nullopt;
    return rs.field(QStringLiteral("LogSequence")).toLongLong();
}

} // namespace ris::db
