#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/textmatch.h"

#include <QSet>

namespace ris::db {

namespace {

// The longest code a grant can carry: the rights window reads a line's code from its last two
// characters.
constexpr int kLongestRightCode = 2;

// The codes of a code list ("|3|12|27") in order, each once; empty pieces carry nothing.
QStringList distinctCodes(const QString &list)
{
    QStringList codes;
    QSet<QString> seen;
    const QStringList pieces = list.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString &code = pieces.at(i);
        if (code.isEmpty() || seen.contains(code))
            continue;
        seen.insert(code);
        codes << code;
    }
    return codes;
}

QString joined(const QStringList &codes)
{
    QString out;
    for (const QString &code : codes)
        out += QLatin1Char('|') + code;
    return out;
}

// The employee code as the password table spells it, so that every reader that compares codes
// exactly finds the grant; a code that names no employee is refused.
QString storedEmployee(Connection &c, const ProcArgs &a, const QString &typed)
{
    if (typed.isEmpty())
        throw DbError(QStringLiteral("Procedure %1: no employee code given.").arg(a.procedure()));
    const RecordSet rs = c.query(QStringLiteral("SELECT EmployeeID FROM password.tbPasswordMain "
                                                "WHERE UPPER(EmployeeID) = UPPER(?)"),
                                 {typed});
    if (rs.eof())
        throw DbError(QStringLiteral("Procedure %1: no employee has the code '%2'.")
                          .arg(a.procedure(), typed));
    return rs.text(QStringLiteral("EmployeeID"));
}

// Values: the current section's base RevenueID, the search text. The active employees whose code
// or name begins with the text (everyone for an empty text), those of the section's department
// first: code, name, position.
RecordSet spRadio_SearcRadioUsers(Connection &c, const ProcArgs &a)
{
    const QString text = a[2].trimmed().toUpper();
    const QString pattern = likeBeginsWith(text);
    const QString namePattern = likeBeginsWith(withStoredApostrophes(text));
    return c.query(
        QStringLiteral(
            "SELECT p.EmployeeID, TRIM(p.LastName || ', ' || p.FirstName || ' ' || p.MiddleName) "
            "AS EmployeeName, p.Position FROM password.tbPasswordMain p "
            "WHERE p.IsActive = '1' AND (UPPER(p.EmployeeID) LIKE ? ESCAPE '\\' "
            "OR UPPER(p.LastName) LIKE ? ESCAPE '\\' "
            "OR UPPER(p.LastName || ', ' || p.FirstName) LIKE ? ESCAPE '\\') "
            "ORDER BY CASE WHEN p.OriginalDepartment = (SELECT r.DeptNum FROM "
            "radiology.tbRadiologyRevenues r WHERE r.RevenueID = ?) THEN 0 ELSE 1 END, "
            "p.LastName, p.FirstName, p.EmployeeID"),
        {pattern, namePattern, namePattern, a[1].trimmed()});
}

// Values: employee code, rights list, user-sections list, acting user. The new grant is the
// employee's only active one; its rights are unpacked for the rights readers, each code once.
RecordSet spRadio_SaveUserRights(Connection &c, const ProcArgs &a)
{
    const QString employee = storedEmployee(c, a, a[1].trimmed());
    const QStringList rights = distinctCodes(a[2]);
    const QStringList sections = distinctCodes(a[3]);
    c.execute(QStringLiteral("UPDATE radiology.tbRadioUserRights SET isActive = '0' "
                             "WHERE UPPER(EmployeeID) = UPPER(?) AND isActive <> '0'"),
              {employee});
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRights (EmployeeID, "
                             "EmployeeRights, RadioSectionID, isActive, GrantedBy, GrantDate) "
                             "VALUES (?, ?, ?, '1', ?, ") +
                  c.dialect().nowSql() + QStringLiteral(")"),
              {employee, joined(rights), joined(sections), a[4].trimmed()});
    c.execute(QStringLiteral(
                  "DELETE FROM radiology.tbRadioUserRightItems WHERE UPPER(EmployeeID) = UPPER(?)"),
              {employee});
    for (const QString &code : rights)
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserRightItems (EmployeeID, "
                                 "RightsID) VALUES (?, ?)"),
                  {employee, code});
    return {};
}

// Value: the search text. Entries whose code is the text or whose description holds it (every
// entry for an empty text), by number: code, description, status.
RecordSet spRadio_SearchProgramAccess(Connection &c, const ProcArgs &a)
{
    const QString text = a[1].trimmed().toUpper();
    return c.query(QStringLiteral("SELECT ItemID, Description, Status FROM "
                                  "radiology.tbRadioUserSettings WHERE UPPER(ItemID) = ? "
                                  "OR UPPER(Description) LIKE ? ESCAPE '\\' "
                                  "ORDER BY LENGTH(ItemID), ItemID"),
                   {text, QStringLiteral("%") + likeBeginsWith(text)});
}

// The smallest number that no entry has as its code, under the lock that keeps two workstations
// from taking the same one.
QString nextFreeRightCode(Connection &c, const ProcArgs &a)
{
    if (c.engine() == Engine::Postgres)
        c.execute(
            QStringLiteral("LOCK TABLE radiology.tbRadioUserSettings IN SHARE ROW EXCLUSIVE MODE"));
    QSet<QString> taken;
    for (RecordSet rs = c.query(QStringLiteral("SELECT ItemID FROM radiology.tbRadioUserSettings"));
         !rs.eof(); rs.moveNext())
        taken.insert(rs.text(QStringLiteral("ItemID")));
    for (int n = 1; n <= 99; ++n)
        if (!taken.contains(QString::number(n)))
            return QString::number(n);
    throw DbError(
        QStringLiteral("Procedure %1: every code of two digits is taken.").arg(a.procedure()));
}

// Values: mode ('A' add, 'B' change), code ('0' with 'A'), description, status ('A' or 'I').
// One row with the entry's code; none when 'B' names a code the catalogue does not hold.
RecordSet spRadio_SaveProgramSettings(Connection &c, const ProcArgs &a)
{
    const QString mode = a[1].trimmed().toUpper();
    const QString description = a[3].trimmed();
    const QString status =
        a[4].trimmed().toUpper() == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("I");
    if (mode != QLatin1String("A") && mode != QLatin1String("B"))
        throw DbError(QStringLiteral("Procedure %1: no mode '%2'.").arg(a.procedure(), mode));
    if (description.isEmpty())
        throw DbError(
            QStringLiteral("Procedure %1: a right needs a description.").arg(a.procedure()));
    const QStringList columns{QStringLiteral("ItemID")};
    if (mode == QLatin1String("A")) {
        const QString code = nextFreeRightCode(c, a);
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioUserSettings (ItemID, Description, "
                                 "Status) VALUES (?, ?, ?)"),
                  {code, description, status});
        return RecordSet::fromRows(columns, {{code}});
    }
    const QString code = a[2].trimmed();
    if (code.isEmpty() || code.size() > kLongestRightCode)
        throw DbError(QStringLiteral("Procedure %1: '%2' is no code a grant can carry.")
                          .arg(a.procedure(), code));
    const int changed = c.execute(QStringLiteral("UPDATE radiology.tbRadioUserSettings SET "
                                                 "Description = ?, Status = ? WHERE ItemID = ?"),
                                  {description, status, code});
    return changed > 0 ? RecordSet::fromRows(columns, {{code}}) : RecordSet::fromRows(columns, {});
}

// Values: employee code, Access list (section group types), acting user. The list replaces the
// employee's verification rights, each code once.
RecordSet spRadio_SaveVerify(Connection &c, const ProcArgs &a)
{
    const QString employee = storedEmployee(c, a, a[1].trimmed());
    c.execute(
        QStringLiteral("DELETE FROM radiology.tbVerifyRights WHERE UPPER(EmployeeId) = UPPER(?)"),
        {employee});
    c.execute(QStringLiteral("INSERT INTO radiology.tbVerifyRights (EmployeeId, Access) "
                             "VALUES (?, ?)"),
              {employee, joined(distinctCodes(a[2]))});
    return {};
}

} // namespace

void registerRightsProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearcRadioUsers"), {2},
                 spRadio_SearcRadioUsers);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveUserRights"), {4}, spRadio_SaveUserRights);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SearchProgramAccess"), {1},
                 spRadio_SearchProgramAccess);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveProgramSettings"), {4},
                 spRadio_SaveProgramSettings);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SaveVerify"), {3}, spRadio_SaveVerify);
}

} // namespace ris::db
