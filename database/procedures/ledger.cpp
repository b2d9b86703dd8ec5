// What an admission or a slip holds, for the reprints, the slip verification, the patient's
// ledger and the statement of account. A line is read where the entry windows write it once: an
// exam, fee or item line of tbRISRequestLine, or a late charge's fee, which has only its posting.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/money.h"
#include "database/procedures.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

const QString kFeeDepartments = QStringLiteral("'MD', 'RS', 'RD', 'SN'");

QString bothPostings(const QString &where)
{
    const QString columns = QStringLiteral(
        "SELECT ChargeID, IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, "
        "Amount, TransDate, UserID, DrCr FROM ");
    return columns + QStringLiteral("billing.tbBillDailyBill WHERE ") + where +
           QStringLiteral(" UNION ALL ") + columns +
           QStringLiteral("billing.tbBillOPDailyOut WHERE ") + where;
}

// The section a slip was charged in: that of its first line, or for a slip of fees alone the
// section whose letter ends the charge-slip number ("C" + counter + letter). A number of another
// kind (the billing office's own postings) belongs to no section.
QString slipSectionSql(const QString &refNumColumn)
{
    return QStringLiteral("COALESCE((SELECT X.SectionRevenueID FROM radiology.tbRISRequestLine X "
                          "WHERE X.RefNum = %1 ORDER BY X.TransDate, X.RequestNum LIMIT 1), "
                          "(SELECT R.RevenueID FROM radiology.tbRadiologyRevenues R WHERE "
                          "COALESCE(R.RefNumSuffix, '') <> '' AND %1 LIKE 'C%' || "
                          "R.RefNumSuffix ORDER BY R.RevenueID LIMIT 1))")
        .arg(refNumColumn);
}

// A fee posting that no fee line of its slip stands for: a late charge's doctor's fee.
QString lateFeeSql()
{
    return QStringLiteral("P.RevenueID IN (%1) AND NOT EXISTS (SELECT 1 FROM "
                          "radiology.tbRISRequestLine F WHERE F.RefNum = P.RefNum AND "
                          "F.LineKind = ? AND F.RevenueID = P.RevenueID AND F.ProfID = P.ItemID)")
        .arg(kFeeDepartments);
}

QString masterName()
{
    return QStringLiteral("TRIM(COALESCE(M.LastName || ', ' || COALESCE(M.FirstName, '') || ' ' "
                          "|| COALESCE(M.MiddleName, ''), ''))");
}

// Section, admission or visit number: the charges of the admission in the section, oldest first,
// each line once (a cancelled exam is no longer a charge).
RecordSet spRadio_ChargesbyPatient(Connection &c, const ProcArgs &a)
{
    const QString section = a[1].trimmed(), idNum = a[2].trimmed();
    return c.query(
        QStringLiteral(
            "SELECT u.RefNum, u.TransDate, u.ItemID, u.Description, u.Quantity, u.Amount, "
            "u.UserID FROM (SELECT L.RefNum, L.TransDate, L.ItemID, COALESCE(L.Description, '') "
            "AS Description, L.Quantity, L.Amount, L.EnteredBy AS UserID, 0 AS Kind, "
            "L.RequestNum AS Seq FROM radiology.tbRISRequestLine L WHERE L.IdNum = ? AND "
            "L.SectionRevenueID = ? AND (L.LineState IS NULL OR L.LineState <> ?) "
            "UNION ALL SELECT P.RefNum, P.TransDate, P.ItemID, COALESCE(P.Description, "
            "P.ItemID), P.Quantity, P.Amount, P.UserID, 1, "
            "CAST(P.ChargeID AS VARCHAR(20)) FROM (%1) P WHERE %2 AND %3 = ?) u "
            "ORDER BY u.TransDate, u.Kind, u.Seq")
            .arg(bothPostings(QStringLiteral("IDNum = ?")), lateFeeSql(),
                 slipSectionSql(QStringLiteral("P.RefNum"))),
        {idNum, section, QString(letters::line::Cancelled), idNum, idNum,
         QString(letters::line::Fee), section});
}

// A slip number, compared as it comes: every line stored under it with its section and
// patient.
RecordSet spRadio_VerifySlip(Connection &c, const ProcArgs &a)
{
    const QString refNum = a[1];
    return c.query(
        QStringLiteral(
            "SELECT u.RefNum, u.ItemID, u.Description, u.Quantity, u.Amount, u.Section, "
            "u.HospNum, u.PatientName, u.IdNum, u.TransDate, u.UserID FROM (SELECT L.RefNum, "
            "L.ItemID, COALESCE(L.Description, '') AS Description, L.Quantity, L.Amount, "
            "L.SectionRevenueID AS Section, L.HospNum, %1 AS PatientName, L.IdNum, L.TransDate, "
            "L.EnteredBy AS UserID, 0 AS Kind, L.RequestNum AS Seq FROM "
            "radiology.tbRISRequestLine L LEFT JOIN patient_data.tbMaster M ON M.HospNum = "
            "L.HospNum WHERE L.RefNum = ? AND (L.LineState IS NULL OR L.LineState <> ?) "
            "UNION ALL SELECT P.RefNum, P.ItemID, COALESCE(P.Description, P.ItemID), P.Quantity, "
            "P.Amount, COALESCE(%3, P.RevenueID), P.HospNum, %1, "
            "P.IDNum, P.TransDate, P.UserID, 1, CAST(P.ChargeID AS VARCHAR(20)) FROM (%2) P "
            "LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum WHERE %4) u "
            "ORDER BY u.Kind, u.Seq")
            .arg(masterName(), bothPostings(QStringLiteral("RefNum = ?")),
                 slipSectionSql(QStringLiteral("P.RefNum")), lateFeeSql()),
        {refNum, QString(letters::line::Cancelled), refNum, refNum, QString(letters::line::Fee)});
}

// Patient type ("I" admission, else out-patient visit), admission or visit number, section,
// user: replaces the user's ledger lines with the account's postings of the section, oldest
// first, each with the balance after it. A section's items (which post no amount to the
// account here) are listed with their charge all the same, as the section billed them.
RecordSet spRadio_Ledger(Connection &c, const ProcArgs &a)
{
    const bool admitted = a[1].trimmed() == QLatin1String("I");
    const QString idNum = a[2].trimmed(), section = a[3].trimmed(), user = a[4].trimmed();
    if (user.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no user"));
    const QString table = admitted ? QStringLiteral("billing.tbBillDailyBill")
                                   : QStringLiteral("billing.tbBillOPDailyOut");
    RecordSet lines = c.query(
        QStringLiteral(
            "SELECT u.IDNum, u.HospNum, u.RevenueID, u.TransDate, u.RefNum, u.ItemID, "
            "u.Description, u.Quantity, u.Amount FROM (SELECT P.IDNum, P.HospNum, P.RevenueID, "
            "P.TransDate, P.RefNum, P.ItemID, CASE WHEN P.RevenueID IN (%2) THEN "
            "COALESCE(P.Description, "
            "P.ItemID) ELSE COALESCE(P.Description, '') END AS Description, P.Quantity, P.Amount, "
            "0 AS Kind, P.ChargeID AS Seq FROM %1 P WHERE "
            "P.IDNum = ? AND COALESCE(P.DrCr, 'D') <> 'C' AND (P.RevenueID = ? OR "
            "(P.RevenueID IN (%2) AND %3 = ?)) UNION ALL SELECT L.IdNum, "
            "L.HospNum, L.RevenueID, L.TransDate, L.RefNum, L.ItemID, COALESCE(L.Description, "
            "''), L.Quantity, L.Amount, 1, 0 FROM radiology.tbRISRequestLine L WHERE L.IdNum = ? "
            "AND L.SectionRevenueID = ? AND L.LineKind = ? AND (L.LineState IS NULL OR "
            "L.LineState <> ?)) u ORDER BY u.TransDate, u.Kind, u.Seq")
            .arg(table, kFeeDepartments, slipSectionSql(QStringLiteral("P.RefNum"))),
        {idNum, section, section, idNum, section, QString(letters::line::OtherItem),
         QString(letters::line::Cancelled)});
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadioLedger WHERE UserID = ?"), {user});
    Money balance;
    int lineNo = 0;
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const Money amount = Money::parse(lines.text(QStringLiteral("Amount"))).value_or(Money());
        balance = balance + amount;
        const bool credit = amount < Money();
        auto value = [&lines](const char *name) {
            const Field f = lines.field(QString::fromLatin1(name));
            return f.isNull() ? QVariant() : f.value();
        };
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioLedger (UserID, LineNo, IDNum, "
                                 "HospNum, RevenueID, TransDate, RefNum, ItemID, Description, "
                                 "Quantity, Debit, Credit, Balance) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?)"),
                  {user, ++lineNo, value("IDNum"), value("HospNum"), value("RevenueID"),
                   value("TransDate"), value("RefNum"), value("ItemID"), value("Description"),
                   value("Quantity"), credit ? QVariant(0.0) : QVariant(amount.toText(2)),
                   credit ? QVariant((-amount).toText(2)) : QVariant(0.0),
                   QVariant(balance.toText(2))});
    }
    return {};
}

// Admission or visit number: the account's hospital bill by department, the section's name where
// a section charged it, then the payments made on it (credit postings, kept as positive
// amounts).
RecordSet spBill_SOAHospitalBill(Connection &c, const ProcArgs &a)
{
    const QString idNum = a[1].trimmed();
    return c.query(
        QStringLiteral(
            "SELECT CASE WHEN COALESCE(P.DrCr, 'D') = 'C' THEN 'PAYMENTS' ELSE "
            "COALESCE(S.SectionName, P.RevenueID) END AS Department, P.TransDate, P.RefNum, "
            "COALESCE(P.Description, '') AS Description, CASE WHEN COALESCE(P.DrCr, 'D') = 'C' "
            "THEN 0 ELSE P.Amount END AS Charges, CASE WHEN COALESCE(P.DrCr, 'D') = 'C' THEN "
            "P.Amount ELSE 0 END AS Payments, CASE WHEN COALESCE(P.DrCr, 'D') = 'C' THEN "
            "-P.Amount ELSE P.Amount END AS Amount, CASE WHEN COALESCE(P.DrCr, 'D') = 'C' "
            "THEN 1 ELSE 0 END AS Kind FROM (%1) P LEFT JOIN radiology.tbRadiologyRevenues S "
            "ON S.RevenueID = P.RevenueID WHERE COALESCE(P.DrCr, 'D') = 'C' OR P.RevenueID NOT "
            "IN (%2) ORDER BY Kind, Department, P.TransDate, P.ChargeID")
            .arg(bothPostings(QStringLiteral("IDNum = ?")), kFeeDepartments),
        {idNum, idNum});
}

// Admission or visit number: the doctors' fees posted on the account.
RecordSet spBill_SOAMedicalFee(Connection &c, const ProcArgs &a)
{
    const QString idNum = a[1].trimmed();
    return c.query(QStringLiteral("SELECT COALESCE(P.Description, P.ItemID) AS Doctor, P.ItemID AS "
                                  "DoctorID, P.TransDate, P.RefNum, P.Amount FROM (%1) P WHERE "
                                  "COALESCE(P.DrCr, 'D') <> 'C' AND P.RevenueID IN (%2) ORDER BY "
                                  "P.TransDate, P.ChargeID")
                       .arg(bothPostings(QStringLiteral("IDNum = ?")), kFeeDepartments),
                   {idNum, idNum});
}

} // namespace

void registerLedgerProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ChargesbyPatient"), {2},
                 spRadio_ChargesbyPatient);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_VerifySlip"), {1}, spRadio_VerifySlip);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_Ledger"), {4}, spRadio_Ledger);
    registry.add(QStringLiteral("BILLING..spBill_SOAHospitalBill"), {1}, spBill_SOAHospitalBill);
    registry.add(QStringLiteral("BILLING..spBill_SOAMedicalFee"), {1}, spBill_SOAMedicalFee);
}

} // namespace ris::db
