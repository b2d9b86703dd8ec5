/*
 * Checks a log-in against password.tbPasswordMain and looks up employees' names. checkPassword
 * gets the dummy hash, reads the row, verifies the password against one of the two hashes and only
 * then decides, and that order has to stay. Neither function changes the table.
 */
#include "database/passwordusers.h"

#include "database/connection.h"
#include "database/passwordhash.h"

namespace ris::db {

std::optional<PasswordUser> checkPassword(Connection &c, const QString &code,
                                          const QString &password)
{
    // Made before the look-up, so the first refusal of a process is not the slow one.
    const QString &dummy = dummyPasswordHash();
    // UPPER on both sides matches the unique index on UPPER(EmployeeID) and folds case the same
    // way the engine does there.
    RecordSet rs =
        c.query(QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, Initial, "
                               "PasswordHash, CanEditSettings, RightsLetters, IsActive "
                               "FROM password.tbPasswordMain WHERE UPPER(EmployeeID) = UPPER(?)"),
                {code});
    // The end-of-rows test must come first, as the other two read fields of the row. A row with an
    // empty hash counts as unusable because verifyPassword would return at once for it, without
    // the cost of hashing.
    const bool usable = !rs.eof() && rs.text(QStringLiteral("IsActive")) == QLatin1String("1") &&
                        !rs.text(QStringLiteral("PasswordHash")).isEmpty();
    // Kept as a statement of its own: inside the condition below, short-circuiting would skip the
    // hashing for an unusable user.
    const bool verified =
        verifyPassword(usable ? rs.text(QStringLiteral("PasswordHash")) : dummy, password);
    // Both tests are needed, because a match with the dummy hash must not log anyone in.
    if (!usable || !verified)
        return std::nullopt;
    PasswordUser u;
    u.employeeId = rs.text(QStringLiteral("EmployeeID"));
    u.lastName = rs.text(QStringLiteral("LastName"));
    u.firstName = rs.text(QStringLiteral("FirstName"));
    u.middleName = rs.text(QStringLiteral("MiddleName"));
    u.initial = rs.text(QStringLiteral("Initial"));
    u.canEditSettings = rs.field(QStringLiteral("CanEditSettings")).toBool();
    u.rightsLetters = rs.text(QStringLiteral("RightsLetters"));
    return u;
}

// The code is compared exactly, without the UPPER of checkPassword, so "ab1" does not find "AB1".
// With an empty middle name the result keeps the separating blank at its end, as in "Cruz, Ana ".
std::optional<QString> employeeFullName(Connection &c, const QString &employeeId)
{
    const RecordSet rs = c.query(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM "
                                                "password.tbPasswordMain WHERE EmployeeID = ? "
                                                "ORDER BY EmployeeID"),
                                 {employeeId});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
           rs.text(QStringLiteral("FirstName")) + QStringLiteral(" ") +
           rs.text(QStringLiteral("MiddleName"));
}

} // namespace ris::db
