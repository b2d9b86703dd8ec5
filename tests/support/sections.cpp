/*
 * Rows for the section and setup tables are written straight through the given connection, with
 * values bound as parameters. Nothing looks for an existing row first, so a RevenueID is meant to
 * be added once per test database.
 */
#include "tests/support/sections.h"

namespace ris::test {

void addSection(db::Connection &c, const QString &revenueID, const QString &form, int gtype,
                const QString &department, bool active, const QString &name)
{
    // For "US" with no name given, the row gets the name "SECTION US", the suffix "U" and the
    // tables tbUSRequest and tbUSResult.
    c.execute(
        QStringLiteral("INSERT INTO radiology.tbRadiologyRevenues (RevenueID, Form, Gtype, "
                       "SectionName, RefNumSuffix, RequestTableName, resultTableName, Active, "
                       "DeptNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {revenueID, form, gtype, name.isEmpty() ? QStringLiteral("SECTION ") + revenueID : name,
         revenueID.left(1), QStringLiteral("tb") + revenueID + QStringLiteral("Request"),
         QStringLiteral("tb") + revenueID + QStringLiteral("Result"),
         active ? QStringLiteral("1") : QStringLiteral("0"), department});
}

void addSetupRow(db::Connection &c, const QString &revenueID, const QMap<QString, QString> &columns)
{
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadioSetup (RevenueID) VALUES (?)"),
              {revenueID});
    // One UPDATE per column leaves the columns not in the map at their defaults. A column name
    // cannot be a bound parameter, so it is joined into the statement.
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it) {
        // Column names come from the tests themselves.
        c.execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET ") + it.key() +
                      QStringLiteral(" = ? WHERE RevenueID = ?"),
                  {it.value().isNull() ? QVariant() : QVariant(it.value()), revenueID});
    }
}

void addXRaySection(db::Connection &c, int gtype, const QString &name)
{
    addSection(c, QStringLiteral("XR"), QStringLiteral("XRAY"), gtype, QStringLiteral("20"), true,
               name);
    addSetupRow(c, QStringLiteral("XR"));
}

} // namespace ris::test
