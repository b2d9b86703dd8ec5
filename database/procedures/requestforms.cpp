// The lines the printed papers of a saved request read: the charge slip, the request form and
// the cost-centre slip. Cancelled lines are no longer charged and leave every paper.

#include "database/connection.h"
#include "database/procedures.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

QString patientName()
{
    return QStringLiteral("L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || "
                          "COALESCE(L.MiddleName, '') AS PatientName");
}

// The lines of a cash assessment in the columns of a request's slip: its number names no
// request, so its slip reads billing.tbCashAssessment (lines of the section by line or by
// entry section, a reader's fee included; every section's without one).
RecordSet assessmentSlipLines(Connection &c, const QString &refNum, const QString &revenueId,
                              bool anySection = false)
{
    QVariantList binds{refNum};
    if (!anySection)
        binds << revenueId << revenueId;
    return c.query(
        QStringLiteral(
            "SELECT a.assessnum AS RequestNum, a.RevenueID, a.ItemID, COALESCE(CASE WHEN "
            "a.RevenueID IN ('MD', 'RS', 'RD', 'SN') THEN 'PROF. FEE: DR. ' || d.LastName || "
            "', ' || COALESCE(d.FirstName, '') ELSE e.Description END, i.ItemName, a.ItemID) AS "
            "Description, a.Quantity, a.Amount, a.refnum AS RefNum, a.HospNum, a.IDNum AS "
            "IdNum, a.Name AS PatientName, COALESCE(a.DoctorName, '') AS RequestDoctorName, "
            "a.TransDate, COALESCE(a.UserID, '') AS EnteredBy, COALESCE(s.SectionName, '') AS "
            "SectionName FROM billing.tbCashAssessment a LEFT JOIN build_file.tbCoDoctor d ON "
            "d.DoctorID = a.ItemID LEFT JOIN radiology.tbBillExamListing e ON e.ItemID = "
            "a.ItemID AND e.RevenueID = a.RevenueID LEFT JOIN inventory.tbInvMaster i ON "
            "i.ItemID = a.ItemID LEFT JOIN radiology.tbRadiologyRevenues s ON s.RevenueID = "
            "a.DepartmentID WHERE a.refnum = ?%1 ORDER BY a.assessnum")
            .arg(anySection ? QString()
                            : QStringLiteral(" AND (a.RevenueID = ? OR a.DepartmentID = ?)")),
        binds);
}

// Assessment number, section: the quotation's lines with their amounts.
RecordSet spRadio_LoadAssessmentQuote(Connection &c, const ProcArgs &a)
{
    return assessmentSlipLines(c, a[1].trimmed(), a[2].trimmed());
}

// The assessment slip's title ("<form> ASSESSMENT NO. <number>"): the slip takes its values by
// name and none of them is the number alone, so its lines are those of the number the title
// ends with, in every section.
RecordSet spRadio_LoadAssessSlip(Connection &c, const ProcArgs &a)
{
    const QString title = a[1];
    const QString marker = QStringLiteral(" ASSESSMENT NO. ");
    const qsizetype at = title.lastIndexOf(marker);
    const QString number = at < 0 ? QString() : title.mid(at + marker.size()).trimmed();
    return assessmentSlipLines(c, number, QString(), true);
}

} // namespace

QString lateChargeFeesSql()
{
    return QStringLiteral(
        "SELECT P.IDNum, P.HospNum, P.RefNum, P.RevenueID, P.ItemID, P.Description, P.Quantity, "
        "P.Amount, P.TransDate, P.UserID FROM (SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, "
        "Description, Quantity, Amount, TransDate, UserID FROM billing.tbBillDailyBill WHERE "
        "RefNum = ? UNION ALL SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, Description, "
        "Quantity, Amount, TransDate, UserID FROM billing.tbBillOPDailyOut WHERE RefNum = ?) P "
        "WHERE P.RevenueID IN ('MD', 'RS', 'RD', 'SN') AND NOT EXISTS (SELECT 1 FROM "
        "radiology.tbRISRequestLine F WHERE F.RefNum = P.RefNum AND F.LineKind = ? AND "
        "F.RevenueID = P.RevenueID AND F.ProfID = P.ItemID) AND COALESCE((SELECT "
        "X.SectionRevenueID FROM radiology.tbRISRequestLine X WHERE X.RefNum = P.RefNum ORDER BY "
        "X.TransDate, X.RequestNum LIMIT 1), ?) = ?");
}

QVariantList lateChargeFeesBinds(const QString &refNum, const QString &section)
{
    return {refNum, refNum, QString(letters::line::Fee), section, section};
}

QString supplyColumnSql(const QString &column)
{
    return QStringLiteral("CASE WHEN L.LineKind = ? THEN COALESCE(NULLIF(L.%1, ''), (SELECT "
                          "MIN(k.%1) FROM inventory.tbInvStockCard k WHERE k.RefNum = L.RefNum "
                          "AND k.ItemID = L.ItemID AND COALESCE(k.ReturnMark, '') = ''), '') "
                          "ELSE '' END")
        .arg(column);
}

namespace {

// Reference number, section: the lines one save wrote under the number in the section, exam
// lines first, then a late charge's fees; a cash assessment's number gives its lines.
RecordSet spRadio_LoadChargeSlip(Connection &c, const ProcArgs &a)
{
    const QString refNum = a[1].trimmed(), section = a[2].trimmed();
    // The supply columns' letters first, as their CASE comes first in the statement.
    QVariantList binds{QString(letters::line::OtherItem),
                       QString(letters::line::OtherItem),
                       QString(letters::line::Exam),
                       refNum,
                       section,
                       QString(letters::line::Cancelled),
                       QString(letters::line::Fee)};
    binds << lateChargeFeesBinds(refNum, section) << section;
    RecordSet lines = c.query(
        QStringLiteral(
            "SELECT * FROM (SELECT L.RequestNum, L.RevenueID, L.ItemID, COALESCE(L.Description, "
            "'') AS Description, L.Quantity, L.Amount, L.LineKind, L.RefNum, L.HospNum, L.IdNum, "
            "%1, COALESCE(L.RequestDoctorName, '') AS RequestDoctorName, L.TransDate, "
            "COALESCE(L.EnteredBy, '') AS EnteredBy, COALESCE(S.SectionName, '') AS SectionName, "
            "%3 AS SupplyRef, %4 AS InventoryCode, "
            "CASE WHEN L.LineKind = ? THEN 0 ELSE 1 END AS SortKind "
            "FROM radiology.tbRISRequestLine L LEFT JOIN radiology.tbRadiologyRevenues S ON "
            "S.RevenueID = L.SectionRevenueID WHERE L.RefNum = ? AND L.SectionRevenueID = ? "
            "AND (L.LineState IS NULL OR L.LineState <> ?) "
            "UNION ALL SELECT NULL, P.RevenueID, P.ItemID, 'PROF. FEE: DR. ' || "
            "COALESCE(P.Description, P.ItemID), P.Quantity, P.Amount, CAST(? AS VARCHAR(1)), "
            "P.RefNum, P.HospNum, P.IDNum, COALESCE(M.LastName || ', ' || COALESCE(M.FirstName, "
            "'') || ' ' || COALESCE(M.MiddleName, ''), ''), '', P.TransDate, COALESCE(P.UserID, "
            "''), COALESCE(S.SectionName, ''), '', '', 2 FROM (%2) P LEFT JOIN "
            "patient_data.tbMaster M "
            "ON M.HospNum = P.HospNum LEFT JOIN radiology.tbRadiologyRevenues S ON S.RevenueID "
            "= ?) u ORDER BY u.SortKind, u.RequestNum")
            .arg(patientName(), lateChargeFeesSql(), supplyColumnSql(QStringLiteral("LocationID")),
                 supplyColumnSql(QStringLiteral("InventoryCode"))),
        binds);
    if (lines.recordCount() > 0)
        return lines;
    return assessmentSlipLines(c, refNum, section);
}

// The columns of the request form that a slip which did not come through the department's own
// save lacks: its lines carry no clinical texts and no requesting doctor.
QString outsideSlipColumns()
{
    return QStringLiteral(
        "'' AS RoomID, '' AS RequestDoctorName, 'Routine' AS PriorityText, '' AS ImagingReason, "
        "'' AS BriefHistory, '' AS ContrastMedia, '' AS CreatinineResult, '' AS NeedEKG, '' AS "
        "NeedOximeter, '' AS Particular, '' AS Relevant, '' AS Precaution");
}

// Reference number, section and, when given, an item code: the exams of the request form with
// the clinical texts the clerk entered; with the code, the form of that one item. A slip that
// reached the section already charged (a ward's package in the log book, a prepaid charge) has
// no lines of its own here, so its form lists those.
RecordSet spRadio_LoadRequestForm(Connection &c, const ProcArgs &a)
{
    const QString slip = a[1].trimmed(), section = a[2].trimmed();
    const QString item = a[3].trimmed();
    QVariantList binds{slip, section, QString(letters::line::Exam),
                       QString(letters::line::Cancelled)};
    if (!item.isEmpty())
        binds << item;
    RecordSet own = c.query(
        QStringLiteral(
            "SELECT L.RequestNum, L.ItemID, COALESCE(L.Description, '') AS Description, "
            "L.RefNum, L.HospNum, L.IdNum, %1, L.Sex, L.Birthdate, COALESCE(L.RoomID, '') AS "
            "RoomID, COALESCE(L.RequestDoctorName, '') AS RequestDoctorName, L.TransDate, "
            "COALESCE(L.EnteredBy, '') AS EnteredBy, CASE WHEN L.isStat = '1' AND "
            "COALESCE(L.PriorityValue, '') <> '' THEN L.PriorityValue ELSE 'Routine' END AS "
            "PriorityText, "
            "COALESCE(L.ImagingReason, '') AS ImagingReason, COALESCE(L.BriefHistory, '') AS "
            "BriefHistory, COALESCE(L.ContrastMedia, '') AS ContrastMedia, "
            "COALESCE(L.CreatinineResult, '') AS CreatinineResult, COALESCE(L.NeedEKG, '') AS "
            "NeedEKG, COALESCE(L.NeedOximeter, '') AS NeedOximeter, COALESCE(L.Particular, '') "
            "AS Particular, COALESCE(L.Relevant, '') AS Relevant, COALESCE(L.Precaution, '') AS "
            "Precaution, COALESCE(S.SectionName, '') AS SectionName "
            "FROM radiology.tbRISRequestLine L LEFT JOIN radiology.tbRadiologyRevenues S ON "
            "S.RevenueID = L.SectionRevenueID WHERE L.RefNum = ? AND L.SectionRevenueID = ? AND "
            "L.LineKind = ? AND (L.LineState IS NULL OR L.LineState <> ?)%2 ORDER BY "
            "L.RequestNum")
            .arg(patientName(), item.isEmpty() ? QString() : QStringLiteral(" AND L.ItemID = ?")),
        binds);
    if (!own.eof())
        return own;
    QVariantList outside{slip, section};
    if (!item.isEmpty())
        outside << item;
    const QString master = QStringLiteral(
        "COALESCE(M.LastName || ', ' || M.FirstName || ' ' || M.MiddleName, '') AS PatientName");
    RecordSet package = c.query(
        QStringLiteral(
            "SELECT B.RequestNum, B.ItemID, COALESCE(B.Description, '') AS Description, "
            "B.ReferenceNum AS RefNum, B.HospNum, B.IDNum AS IdNum, %1, M.Sex, M.BirthDate AS "
            "Birthdate, B.RequestDate AS TransDate, COALESCE(B.ProcessBy, '') AS EnteredBy, %2, "
            "COALESCE(S.SectionName, '') AS SectionName FROM station.tbNurseLogbook B LEFT JOIN "
            "patient_data.tbMaster M ON M.HospNum = B.HospNum LEFT JOIN "
            "radiology.tbRadiologyRevenues S ON S.RevenueID = B.RevenueID WHERE "
            "B.ReferenceNum = ? AND B.RevenueID = ?%3 ORDER BY B.RequestNum, B.ItemID")
            .arg(master, outsideSlipColumns(),
                 item.isEmpty() ? QString() : QStringLiteral(" AND B.ItemID = ?")),
        outside);
    if (!package.eof())
        return package;
    RecordSet prepaid = c.query(
        QStringLiteral(
            "SELECT P.ChargeSlip AS RequestNum, P.ItemID, COALESCE(P.Description, '') AS "
            "Description, P.ChargeSlip AS RefNum, P.HospNum, P.IdNum, %1, M.Sex, M.BirthDate AS "
            "Birthdate, P.TransDate, '' AS EnteredBy, %2, COALESCE(S.SectionName, '') AS "
            "SectionName FROM prepaid.tbPrepaidCharges P LEFT JOIN patient_data.tbMaster M ON "
            "M.HospNum = P.HospNum LEFT JOIN radiology.tbRadiologyRevenues S ON S.RevenueID = "
            "P.RevenueId WHERE P.ChargeSlip = ? AND P.RevenueId = ?%3 ORDER BY P.ItemID")
            .arg(master, outsideSlipColumns(),
                 item.isEmpty() ? QString() : QStringLiteral(" AND P.ItemID = ?")),
        outside);
    if (!prepaid.eof())
        return prepaid;
    // A cash assessment's number: the form lists its exam lines with the texts the cashier
    // entered (no fee lines).
    return c.query(
        QStringLiteral(
            "SELECT a.assessnum AS RequestNum, a.ItemID, COALESCE(e.Description, a.ItemID) AS "
            "Description, a.refnum AS RefNum, a.HospNum, a.IDNum AS IdNum, a.Name AS "
            "PatientName, M.Sex, M.BirthDate AS Birthdate, '' AS RoomID, COALESCE(a.DoctorName, "
            "'') AS RequestDoctorName, a.TransDate, COALESCE(a.UserID, '') AS EnteredBy, "
            "'Routine' AS PriorityText, COALESCE(a.Reason, '') AS ImagingReason, "
            "COALESCE(a.BriefHistory, '') AS BriefHistory, '' AS ContrastMedia, '' AS "
            "CreatinineResult, '' AS NeedEKG, '' AS NeedOximeter, '' AS Particular, '' AS "
            "Relevant, '' AS Precaution, COALESCE(S.SectionName, '') AS SectionName FROM "
            "billing.tbCashAssessment a LEFT JOIN radiology.tbBillExamListing e ON e.ItemID = "
            "a.ItemID AND e.RevenueID = a.RevenueID LEFT JOIN patient_data.tbMaster M ON "
            "M.HospNum = a.HospNum LEFT JOIN radiology.tbRadiologyRevenues S ON S.RevenueID = "
            "a.DepartmentID WHERE a.refnum = ? AND (a.RevenueID = ? OR a.DepartmentID = ?) AND "
            "a.RevenueID NOT IN ('MD', 'RS', 'RD', 'SN')%1 ORDER BY a.assessnum")
            .arg(item.isEmpty() ? QString() : QStringLiteral(" AND a.ItemID = ?")),
        item.isEmpty() ? QVariantList{slip, section, section}
                       : QVariantList{slip, section, section, item});
}

// Reference number: every line of the save, whatever its section. The slip's reprint of a
// cash assessment gives no cost-centre number but the assessment number and its section.
RecordSet spRadio_LoadCostCenterSlip(Connection &c, const ProcArgs &a)
{
    if (a[1].trimmed().isEmpty() && !a[2].trimmed().isEmpty())
        return assessmentSlipLines(c, a[2].trimmed(), a[3].trimmed());
    return c.query(
        QStringLiteral("SELECT L.RequestNum, L.ItemID, COALESCE(L.Description, '') "
                       "AS Description, L.Quantity, L.Amount FROM "
                       "radiology.tbRISRequestLine L WHERE L.RefNum = ? AND "
                       "(L.LineState IS NULL OR L.LineState <> ?) ORDER BY CASE WHEN "
                       "L.LineKind = ? THEN 0 ELSE 1 END, L.RequestNum"),
        {a[1].trimmed(), QString(letters::line::Cancelled), QString(letters::line::Exam)});
}

} // namespace

void registerRequestFormProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadChargeSlip"), {2}, spRadio_LoadChargeSlip);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadRequestForm"), {2, 3},
                 spRadio_LoadRequestForm);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadCostCenterSlip"), {1, 3},
                 spRadio_LoadCostCenterSlip);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadAssessmentQuote"), {2},
                 spRadio_LoadAssessmentQuote);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadAssessSlip"), {1}, spRadio_LoadAssessSlip);
}

} // namespace ris::db
