/*
 * Maintains two marks, the ongoing mark on a request line and the released mark on a result, and
 * reads the section, table name and e-mail addresses that belong to a result or patient. An
 * ongoing mark holds an employee's ID, with its time in OngoingSince; clearing it empties the one
 * and sets the other to NULL in the same statement. The mark functions return the count from their
 * UPDATE, and 0 when a check stops them first.
 */
#include "database/resultmarks.h"

#include "database/connection.h"

namespace ris::db {

int setOngoingMark(Connection &c, const QString &revenueId, const QString &hospNum,
                   const QString &requestNum, const QString &mark)
{
    // Only the existence of the row matters here: an unknown section leaves the line unmarked. The
    // table name itself is not used.
    const RecordSet section = c.query(
        QStringLiteral(
            "SELECT RequestTableName FROM radiology.tbRadiologyRevenues WHERE RevenueID = ?"),
        {revenueId});
    if (section.eof())
        return 0;
    // The mark is bound twice, as the new value and for the CASE that drops the time when it is
    // empty. A mark already on the line is replaced, whoever holds it.
    return c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET isResultOngoing = ?, "
                                    "OngoingSince = CASE WHEN ? = '' THEN NULL ELSE ") +
                         c.dialect().nowSql() +
                         QStringLiteral(" END WHERE HospNum = ? AND RequestNum = ? AND "
                                        "RevenueID = ?"),
                     {mark, mark, hospNum, requestNum, revenueId});
}

int releaseOwnOngoingMark(Connection &c, const QString &revenueId, const QString &hospNum,
                          const QString &requestNum, const QString &employeeId)
{
    // An empty ID would match lines whose mark is already empty, so it stops here.
    if (employeeId.trimmed().isEmpty())
        return 0;
    // Testing the holder in the UPDATE itself means a mark that another employee has taken over
    // stays in place.
    return c.execute(QStringLiteral("UPDATE radiology.tbRISRequestLine SET isResultOngoing = '', "
                                    "OngoingSince = NULL WHERE HospNum = ? AND RequestNum = ? AND "
                                    "RevenueID = ? AND isResultOngoing = ?"),
                     {hospNum, requestNum, revenueId, employeeId});
}

std::optional<QString> ownOngoingMark(Connection &c, const QString &revenueId,
                                      const QString &hospNum, const QString &requestNum,
                                      const QString &employeeId)
{
    // NULL counts as an empty mark, so an empty employee ID finds an unmarked line. The inner join
    // limits the answer to known sections.
    const RecordSet rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(l.isResultOngoing, '') AS isResultOngoing "
                    "FROM radiology.tbRISRequestLine l INNER JOIN radiology.tbRadiologyRevenues r "
                    "ON r.RevenueID = l.RevenueID WHERE l.RevenueID = ? AND "
                    "l.HospNum = ? AND l.RequestNum = ? AND COALESCE(l.isResultOngoing, '') = ?"),
                {revenueId, hospNum, requestNum, employeeId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("isResultOngoing"));
}

int clearStaleMarks(Connection &c, const QString &employeeId, qint64 logSequence,
                    const QString &workstation, const QList<MarkedRequest> &keep)
{
    const QString employee = employeeId.trimmed();
    if (employee.isEmpty())
        return 0;
    // Another open login of the employee at a different, named workstation stops the clean-up,
    // since the marks may belong to work there. Open logins at this workstation or without a
    // workstation name do not count.
    const RecordSet elsewhere =
        c.query(QStringLiteral("SELECT COUNT(*) AS n FROM radiology.tbRadiology_UserLogin WHERE "
                               "EmployeeID = ? AND LogOutDate IS NULL AND LogSequence <> ? AND "
                               "COALESCE(Workstation, '') <> '' AND Workstation <> ?"),
                {employee, logSequence, workstation.trimmed()});
    if (elsewhere.field(QStringLiteral("n")).toInt() > 0)
        return 0;
    const RecordSet login =
        c.query(QStringLiteral(
                    "SELECT LogInDate FROM radiology.tbRadiology_UserLogin WHERE LogSequence = ?"),
                {logSequence});
    if (login.eof())
        return 0;
    // Marks set before this login go, as do marks without a time. With a login at 08:00, a mark of
    // 07:50 is cleared and one of 08:05 stays.
    QString sql = QStringLiteral("UPDATE radiology.tbRISRequestLine SET isResultOngoing = '', "
                                 "OngoingSince = NULL WHERE isResultOngoing = ? AND "
                                 "(OngoingSince IS NULL OR OngoingSince < ?)");
    QVariantList binds{employee, login.field(QStringLiteral("LogInDate")).value()};
    // Each kept request adds three placeholders and three binds in the same order; two kept
    // requests make 2 + 6 = 8 binds.
    for (const MarkedRequest &k : keep) {
        sql += QStringLiteral(" AND NOT (RevenueID = ? AND HospNum = ? AND RequestNum = ?)");
        binds << k.revenueId << k.hospNum << k.requestNum;
    }
    return c.execute(sql, binds);
}

int setReleased(Connection &c, const QString &resultTableName, const QString &requestNum,
                const QString &hospNum, const QString &releasedBy, const QString &mark)
{
    // Tests the row's state before the update: in standard SQL the assignments see the old values,
    // so setting isReleased first does not disturb the other two. A row already released keeps its
    // mark, date and name.
    const QString released = QStringLiteral("COALESCE(isReleased, '') = '1'");
    return c.execute(
        QStringLiteral("UPDATE radiology.tbRISResult SET isReleased = CASE WHEN %1 THEN '1' ELSE "
                       "? END, ReleasedDate = CASE WHEN %1 THEN ReleasedDate ELSE %2 END, "
                       "ReleasedBy = CASE WHEN %1 THEN ReleasedBy ELSE ? END WHERE RequestNum = ? "
                       "AND HospNum = ? AND ")
                .arg(released, c.dialect().nowSql()) +
            QStringLiteral("RevenueID IN (SELECT RevenueID FROM radiology.tbRadiologyRevenues "
                           "WHERE LOWER(resultTableName) = LOWER(?))"),
        {mark, releasedBy, requestNum, hospNum, resultTableName});
}

int setReleasedInSection(Connection &c, const QString &revenueId, const QString &requestNum,
                         const QString &hospNum, const QString &releasedBy)
{
    // Unlike setReleased, this replaces the date and name of an earlier release.
    return c.execute(QStringLiteral("UPDATE radiology.tbRISResult SET isReleased = '1', "
                                    "ReleasedDate = ") +
                         c.dialect().nowSql() +
                         QStringLiteral(", ReleasedBy = ? WHERE RequestNum = ? AND HospNum = ? AND "
                                        "RevenueID = ?"),
                     {releasedBy, requestNum, hospNum, revenueId});
}

std::optional<QString> resultSection(Connection &c, const QString &requestNum,
                                     const QString &hospNum)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT RevenueID FROM radiology.tbRISResult WHERE "
                                                "RequestNum = ? AND HospNum = ?"),
                                 {requestNum, hospNum});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("RevenueID"));
}

std::optional<QString> resultTableOfRequest(Connection &c, const QString &requestNum,
                                            const QString &hospNum)
{
    // A result whose section is not in the revenues table gives no value, because the join drops
    // it.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT v.resultTableName FROM radiology.tbRISResult r JOIN "
                               "radiology.tbRadiologyRevenues v ON v.RevenueID = r.RevenueID WHERE "
                               "r.RequestNum = ? AND r.HospNum = ?"),
                {requestNum, hospNum});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("resultTableName"));
}

QStringList patientEmailAddresses(Connection &c, const QString &hospNum)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT EmailAddress FROM "
                                                "radiology.tbRISPatientEmailAddresses WHERE "
                                                "HospNum = ? ORDER BY SortOrder"),
                                 {hospNum});
    // Blank entries are skipped, so a position in this list need not match the stored order
    // number: "a", " ", "b" gives two addresses.
    QStringList addresses;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString a = rs.fieldAt(i, 0).text().trimmed();
        if (!a.isEmpty())
            addresses << a;
    }
    return addresses;
}

} // namespace ris::db
