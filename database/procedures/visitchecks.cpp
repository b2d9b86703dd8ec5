#include "database/connection.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace {

QString visitAccountSql()
{
    return QStringLiteral("FROM ") + sql::visits() +
           QStringLiteral(" v INNER JOIN build_file.tbCoCompany c ON c.AccountNum = v.AccountNum "
                          "WHERE v.IDNum = ?");
}

// The class of the company the visit is charged to; no row for a visit without an account.
RecordSet Radiology_CheckIfHMO(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COALESCE(c.Class, '') AS Class ") + visitAccountSql(),
                   {a[1].trimmed()});
}

// The visit's account number and company name; no row for a visit without an account.
RecordSet spRadio_SearchAccount(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT v.AccountNum, c.Company AS company ") + visitAccountSql(),
                   {a[1].trimmed()});
}

// The exam's rate for a special-HMO account: the code is the letter of the HMO rate column.
// Any other code has no rate, so no row comes back.
RecordSet Radio_SpecialHMORates(Connection &c, const ProcArgs &a)
{
    const QString letter = a[3].trimmed().toUpper();
    static const QString letters = QStringLiteral("ABCDEFG");
    if (letter.size() != 1 || !letters.contains(letter))
        return RecordSet::fromRows({QStringLiteral("Rate")}, {});
    // The column name is one of seven fixed names, never the caller's text.
    const QString column = QStringLiteral("HMORate") + letter;
    return c.query(QStringLiteral("SELECT %1 AS Rate FROM radiology.tbBillExamListing "
                                  "WHERE ItemID = ? AND RevenueID = ?")
                       .arg(column),
                   {a[1].trimmed(), a[2].trimmed()});
}

// Today's postings of the item on the visit, reversals netted: one row when any exist.
RecordSet sp_Check_CurrentCharges(Connection &c, const ProcArgs &a)
{
    const Dialect &d = c.dialect();
    const QString today = d.todaySql();
    const QString sql =
        QStringLiteral("SELECT Amount, DateCharge FROM (SELECT SUM(p.Amount) AS Amount, "
                       "MAX(p.TransDate) AS DateCharge, COUNT(*) AS Postings FROM ("
                       "SELECT Amount, TransDate FROM billing.tbBillOPDailyOut "
                       "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND %1 = %2 "
                       "UNION ALL SELECT Amount, TransDate FROM billing.tbBillDailyBill "
                       "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND %1 = %2) p) t "
                       "WHERE Postings > 0")
            .arg(d.dateOfSql(QStringLiteral("TransDate")), d.dateOfSql(today));
    const QString id = a[1].trimmed(), rev = a[2].trimmed(), item = a[3].trimmed();
    return c.query(sql, {id, rev, item, id, rev, item});
}

// The result of the request, when one has been saved; VerifyByID is empty for a draft.
RecordSet spRadio_IsResultVerified(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COALESCE(VerifyByID, '') AS VerifyByID, VerifyDate "
                                  "FROM radiology.tbRISResult WHERE RequestNum = ? "
                                  "AND CAST(GType AS VARCHAR(10)) = ?"),
                   {a[1].trimmed(), a[2].trimmed()});
}

// Nurse requests waiting for the department: not yet accepted or revoked ('', NULL, 'P'),
// written so that the status index is used.
QString pendingSql(const QString &revenueCondition)
{
    return QStringLiteral("SELECT COUNT(DISTINCT n.IDNum || '|' || n.RequestNum) AS TotalPending "
                          "FROM station.tbNurseCommunicationFile n WHERE %1 "
                          "AND (n.RecordStatus IS NULL OR n.RecordStatus IN ('', 'P'))")
        .arg(revenueCondition);
}

RecordSet spRadio_CheckPending(Connection &c, const ProcArgs &a)
{
    return c.query(pendingSql(QStringLiteral("n.RevenueID = ?")), {a[1].trimmed()});
}

RecordSet spRadio_CheckPending_AllSecs(Connection &c, const ProcArgs &)
{
    return c.query(pendingSql(QStringLiteral("n.RevenueID IN (SELECT RevenueID FROM "
                                             "radiology.tbRadiologyRevenues WHERE Active = '1')")));
}

// Package requests from the wards not yet printed: one count over out-patient visits and one
// over admissions, added (column TotalRequests).
RecordSet spRadio_CountPendingPackageRequests(Connection &c, const ProcArgs &)
{
    const QString part = QStringLiteral(
        "SELECT COUNT(DISTINCT L.ReferenceNum) AS N FROM station.tbNurseLogbook L "
        "INNER JOIN %1 V ON V.IdNum = L.IdNum "
        "WHERE L.RevenueID IN (SELECT RevenueID FROM radiology.tbRadiologyRevenues WHERE Active = "
        "'1') "
        "AND L.PackageID IS NOT NULL AND L.PackageID <> '' AND L.RequestPrintDate IS NULL");
    return c.query(QStringLiteral("SELECT COALESCE(SUM(N), 0) AS TotalRequests FROM (") +
                   part.arg(QStringLiteral("patient_data.tbOutPatient")) +
                   QStringLiteral(" UNION ALL ") +
                   part.arg(QStringLiteral("patient_data.tbPatient")) + QStringLiteral(") T"));
}

} // namespace

void registerVisitCheckProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {1}, Radiology_CheckIfHMO);
    registry.add(QStringLiteral("Radiology..spRadio_SearchAccount"), {1}, spRadio_SearchAccount);
    registry.add(QStringLiteral("Radiology..Radio_SpecialHMORates"), {3}, Radio_SpecialHMORates);
    registry.add(QStringLiteral("Radiology..sp_Check_CurrentCharges"), {3},
                 sp_Check_CurrentCharges);
    registry.add(QStringLiteral("Radiology..spRadio_IsResultVerified"), {2},
                 spRadio_IsResultVerified);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CheckPending"), {1}, spRadio_CheckPending);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CheckPending_AllSecs"), {0},
                 spRadio_CheckPending_AllSecs);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_CountPendingPackageRequests"), {0},
                 spRadio_CountPendingPackageRequests);
}

} // namespace ris::db
