/*
 * Builds the queue of package requests that wait for their form and marks slips as printed. The
 * queue takes lines whose RequestPrintDate is NULL and markPackagePrinted fills that column, so a
 * marked slip is gone at the next read. markPrepaidPrinted writes a different table and does not
 * change the queue.
 */
#include "database/packagerequests.h"

#include "database/connection.h"
#include "database/dialect.h"
#include "database/patientfields.h"

namespace ris::db {

// Reads the log-book lines, then rebuilds them as a new RecordSet with the age and status worked
// out and some columns renamed, ReferenceNum to Chargeslip for one. Concatenating NULL gives NULL
// in SQL, so COALESCE keeps a description whose package has no row: "Chest PA" then reads "()
// -Chest PA".
RecordSet pendingPackageRequests(Connection &c, const QString &revenueId)
{
    // The patient master is an outer join, yet a line without a patient row is left out: the
    // queue shows only patients it can name.
    RecordSet rs = c.query(
        QStringLiteral(
            "SELECT L.HospNum, L.IDNum, M.LastName, M.FirstName, M.MiddleName, L.ItemID, "
            "'(' || COALESCE(P.Package, '') || ') -' || COALESCE(L.Description, '') AS "
            "Description, L.ReferenceNum, L.RecordStatus, L.RequestDate, M.BirthDate, "
            "L.PackageID FROM station.tbNurseLogbook L LEFT JOIN build_file.tbcoAdmPackage P "
            "ON P.PackageId = L.PackageID LEFT JOIN patient_data.tbMaster M ON M.HospNum = "
            "L.HospNum WHERE L.RevenueID = ? AND L.PackageID IS NOT NULL AND L.PackageID <> '' "
            "AND L.RequestPrintDate IS NULL AND M.LastName IS NOT NULL "
            "ORDER BY L.RequestDate, L.ReferenceNum, L.ItemID"),
        {revenueId.trimmed()});
    const QDate today = c.dialect().serverNow(c).date();
    std::vector<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        // The status is only shown and does not decide what is listed: a line reads "Pending" for
        // an empty status or "X" and "Processed" for anything else, and stays in the queue until
        // it has a print date.
        const QString status = rs.text(QStringLiteral("RecordStatus"));
        const Field birth = rs.field(QStringLiteral("BirthDate"));
        // The values are matched to the column names below by position alone, so a column must be
        // added or moved in both lists; the bare QString() holds the place of RoomID.
        rows.push_back(
            {rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("IDNum")),
             rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
             rs.text(QStringLiteral("MiddleName")), rs.text(QStringLiteral("ItemID")),
             rs.text(QStringLiteral("Description")), rs.text(QStringLiteral("ReferenceNum")),
             status.isEmpty() || status == QLatin1String("X") ? QStringLiteral("Pending")
                                                              : QStringLiteral("Processed"),
             shownDate(rs.field(QStringLiteral("RequestDate"))), QString(),
             birth.isNull() ? QString() : ageInYears(birth.toDate(), today), shownDate(birth),
             rs.text(QStringLiteral("PackageID"))});
    }
    return RecordSet::fromRows(
        {QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("LastName"),
         QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("ItemID"),
         QStringLiteral("Description"), QStringLiteral("Chargeslip"), QStringLiteral("Status"),
         QStringLiteral("RequestDate"), QStringLiteral("RoomID"), QStringLiteral("Age"),
         QStringLiteral("BirthDate"), QStringLiteral("PackageID")},
        rows);
}

// The server's time is an SQL expression, so it is put into the statement text, while the other
// values are bound in the order of the question marks. The print date is not tested, so a second
// call for the same slip replaces the earlier time and employee.
int markPackagePrinted(Connection &c, const QString &chargeSlip, const QString &revenueId,
                       const QString &employee)
{
    return c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET RequestPrintDate = %1, "
                                    "RequestPrintedBy = ? WHERE ReferenceNum = ? AND RevenueID = ?")
                         .arg(c.dialect().nowSql()),
                     {employee, chargeSlip, revenueId.trimmed()});
}

// As in markPackagePrinted, the section is trimmed but the slip is bound as given, so chargeSlip
// has to be the stored text.
int markPrepaidPrinted(Connection &c, const QString &chargeSlip, const QString &revenueId)
{
    return c.execute(QStringLiteral("UPDATE prepaid.tbPrepaidCharges SET PrintStatus = '1' "
                                    "WHERE ChargeSlip = ? AND RevenueId = ?"),
                     {chargeSlip, revenueId.trimmed()});
}

} // namespace ris::db
