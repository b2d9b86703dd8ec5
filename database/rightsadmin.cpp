/*
 * Reads the radiology rights tables: the catalogue functions return whole lists for the caller to
 * walk, while the employee functions reduce the result to texts from its first row. Each call runs
 * one statement on the connection it is given, and nothing is kept between calls. An employee code
 * is trimmed and compared in upper case on both sides, so " ab12" finds "AB12".
 */
#include "database/rightsadmin.h"

#include "database/connection.h"

namespace ris::db {

RecordSet activeProgramRights(Connection &c)
{
    return c.query(QStringLiteral("SELECT ItemID, Description FROM radiology.tbRadioUserSettings "
                                  "WHERE Status = ? ORDER BY Description, ItemID"),
                   {QStringLiteral("A")});
}

// By code, so that both engines list the sections alike.
RecordSet activeUserSections(Connection &c)
{
    return c.query(
        QStringLiteral("SELECT RadioSectionID, RadioSection FROM radiology.tbRadioSection "
                       "WHERE Status = ? ORDER BY RadioSectionID"),
        {QStringLiteral("A")});
}

RecordSet verificationSections(Connection &c)
{
    return c.query(QStringLiteral("SELECT Gtype, Description, RevenueID FROM "
                                  "radiology.tbRadiologyRevenues ORDER BY RevenueID"));
}

GrantLists activeGrant(Connection &c, const QString &employee)
{
    // Should several grants be active, the highest GrantID comes first and only that row is read,
    // so both lists belong to the same grant.
    const RecordSet rs = c.query(
        QStringLiteral("SELECT EmployeeRights, RadioSectionID FROM radiology.tbRadioUserRights "
                       "WHERE UPPER(EmployeeID) = UPPER(?) AND isActive = '1' "
                       "ORDER BY GrantID DESC"),
        {employee.trimmed()});
    if (rs.eof())
        return {};
    return {rs.text(QStringLiteral("EmployeeRights")), rs.text(QStringLiteral("RadioSectionID"))};
}

QString verificationAccess(Connection &c, const QString &employee)
{
    // The grant drives the join: without an active one there is no row, even if the employee has a
    // verification row.
    const RecordSet rs =
        c.query(QStringLiteral("SELECT v.Access FROM radiology.tbRadioUserRights g "
                               "LEFT JOIN radiology.tbVerifyRights v "
                               "ON UPPER(v.EmployeeId) = UPPER(g.EmployeeID) "
                               "WHERE UPPER(g.EmployeeID) = UPPER(?) AND g.isActive = '1' "
                               "ORDER BY g.GrantID DESC"),
                {employee.trimmed()});
    return rs.eof() ? QString() : rs.text(QStringLiteral("Access"));
}

} // namespace ris::db
