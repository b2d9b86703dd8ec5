// The lines of the management and professional-fee reports of the report-parameter dialogs:
// a section's charged and cancelled exams, the exams per staff role, the fee lines with their
// settlement and the radiation-oncology procedures. Dates come as "mm/dd/yyyy" and take the
// whole of the ending day.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/procedures/reportsql.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

using reportsql::daySql;
using reportsql::dayStart;

const QString kPatient = QStringLiteral(
    "L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || COALESCE(L.MiddleName, '')");

// From, to, RevenueID, by section ("1"): every exam line of the section in the range, charged
// or cancelled, with the day and the section's name (the group when asked for).
RecordSet spRadio_ReportSectionLines(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT %1 AS TransDay, L.RequestNum, L.RefNum, %2 AS PatientName, L.ItemID, "
            "COALESCE(L.Description, '') AS Description, L.LineState, "
            "CASE WHEN L.LineState = ? THEN 'CANCELLED' ELSE 'CHARGED' END AS Status, "
            "CASE WHEN L.LineState = ? THEN 0 ELSE L.Amount END AS Charged, "
            "CASE WHEN L.LineState = ? THEN L.Amount ELSE 0 END AS Cancelled, "
            "COALESCE(S.SectionName, L.SectionRevenueID) AS SectionName, "
            "CASE WHEN ? = '1' THEN COALESCE(S.SectionName, L.SectionRevenueID) ELSE '' END "
            "AS SectionGroup "
            "FROM radiology.tbRISRequestLine L LEFT JOIN radiology.tbRadiologyRevenues S ON "
            "S.RevenueID = L.SectionRevenueID WHERE L.LineKind = ? AND L.TransDate >= ? AND "
            "L.TransDate < ? AND (? = '' OR L.SectionRevenueID = ?) "
            "ORDER BY L.TransDate, L.RequestNum")
            .arg(daySql(c, QStringLiteral("L.TransDate")), kPatient),
        {QString(letters::line::Cancelled), QString(letters::line::Cancelled),
         QString(letters::line::Cancelled), a[4].trimmed(), QString(letters::line::Exam),
         dayStart(a.date(1)), dayStart(a.date(2).addDays(1)), a[3].trimmed(), a[3].trimmed()});
}

// From, to, user-type letter: the charged exams counted per person of the role the letter
// names; the letter only picks one of these columns.
RecordSet spRadio_ReportStaffExams(Connection &c, const ProcArgs &a)
{
    static const QHash<QString, QString> roles{
        {QStringLiteral("A"), QStringLiteral("R.RadCode")},
        {QStringLiteral("C"), QStringLiteral("R.RadTech")},
        {QStringLiteral("B"), QStringLiteral("L.resident")},
        {QStringLiteral("D"), QStringLiteral("R.TranscribedbyID")},
        {QStringLiteral("E"), QStringLiteral("L.EnteredBy")},
        {QStringLiteral("F"), QStringLiteral("L.RequestDoctorCode")}};
    const QString column = roles.value(a[3].trimmed().toUpper());
    if (column.isEmpty())
        throw DbError(a.procedure() + QStringLiteral(": no user type ") + a[3]);
    return c.query(
        QStringLiteral("SELECT COALESCE(%1, '') AS PersonCode, L.SectionRevenueID AS Section, "
                       "COUNT(*) AS Exams, SUM(L.Amount) AS Amount "
                       "FROM radiology.tbRISRequestLine L LEFT JOIN radiology.tbRISResult R ON "
                       "R.RequestNum = L.RequestNum AND R.RevenueID = L.SectionRevenueID "
                       "WHERE L.LineKind = ? AND (L.LineState IS NULL OR L.LineState <> ?) AND "
                       "L.TransDate >= ? AND L.TransDate < ? "
                       "GROUP BY COALESCE(%1, ''), L.SectionRevenueID ORDER BY 1, 2")
            .arg(column),
        {QString(letters::line::Exam), QString(letters::line::Cancelled), dayStart(a.date(1)),
         dayStart(a.date(2).addDays(1))});
}

// From, to, RevenueID ('' every section), doctor ('' every doctor), unsettled only ("1") or
// settled only ("2"): the
// fee lines of the range with the manual bill that settled them, if any. A late charge's fee is
// a posting without a fee line: it is read from the postings, under the section of its
// reference's first line, and a fee that has its line is read once, from the line.
RecordSet spRadio_ReportFeeLines(Connection &c, const ProcArgs &a)
{
    const QString settled = QStringLiteral("1900-01-02 00:00:00");
    const QString from = dayStart(a.date(1)), to = dayStart(a.date(2).addDays(1));
    const QString section = a[3].trimmed(), unsettled = a[5].trimmed();
    const QString postings = QStringLiteral(
        "SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, Description, Amount, TransDate FROM "
        "billing.tbBillDailyBill UNION ALL SELECT IDNum, HospNum, RefNum, RevenueID, ItemID, "
        "Description, Amount, TransDate FROM billing.tbBillOPDailyOut");
    return c.query(
        QStringLiteral(
            "SELECT TransDay, RequestNum, RefNum, IdNum, PatientName, Description, DoctorID, "
            "DoctorName, Section, Amount, Settlement, Paid, DateSettled FROM ("
            "SELECT %1 AS TransDay, L.TransDate AS SortDate, L.RequestNum, L.RefNum, L.IdNum, "
            "%2 AS PatientName, COALESCE(L.Description, '') AS Description, COALESCE(L.ProfID, "
            "'') AS DoctorID, COALESCE(D.LastName || ', ' || D.FirstName, L.ProfID, '') AS "
            "DoctorName, L.SectionRevenueID AS Section, L.Amount, "
            "CASE WHEN B.SequenceNum IS NULL THEN 'UNSETTLED' ELSE 'SETTLED' END AS Settlement, "
            "COALESCE(B.Amount, 0) AS Paid, B.DateSettled "
            "FROM radiology.tbRISRequestLine L "
            "LEFT JOIN radiology.tbRadManualBill B ON B.RefNum = L.RefNum AND "
            "B.DoctorID = L.ProfID AND B.DateSettled > ? "
            "LEFT JOIN build_file.tbCoDoctor D ON D.DoctorID = L.ProfID "
            "WHERE L.LineKind = ? AND L.TransDate >= ? AND L.TransDate < ? AND "
            "(? = '' OR L.SectionRevenueID = ?) AND (? = '' OR L.ProfID = ?) AND "
            "(? <> '1' OR B.SequenceNum IS NULL) AND (? <> '2' OR B.SequenceNum IS NOT NULL) "
            "UNION ALL SELECT %3, P.TransDate, NULL, P.RefNum, P.IDNum, COALESCE(M.LastName || "
            "', ' || COALESCE(M.FirstName, '') || ' ' || COALESCE(M.MiddleName, ''), ''), "
            "COALESCE(P.Description, ''), P.ItemID, COALESCE(D.LastName || ', ' || D.FirstName, "
            "P.ItemID), P.Section, P.Amount, CASE WHEN B.SequenceNum IS NULL THEN 'UNSETTLED' "
            "ELSE 'SETTLED' END, COALESCE(B.Amount, 0), B.DateSettled FROM (SELECT Q.*, "
            "COALESCE((SELECT X.SectionRevenueID FROM radiology.tbRISRequestLine X WHERE "
            "X.RefNum = Q.RefNum ORDER BY X.TransDate, X.RequestNum LIMIT 1), '') AS Section "
            "FROM (%4) Q WHERE Q.RevenueID IN ('MD', 'RS', 'RD', 'SN') AND NOT EXISTS (SELECT 1 "
            "FROM radiology.tbRISRequestLine F WHERE F.RefNum = Q.RefNum AND F.LineKind = ? AND "
            "F.RevenueID = Q.RevenueID AND F.ProfID = Q.ItemID)) P "
            "LEFT JOIN radiology.tbRadManualBill B ON B.RefNum = P.RefNum AND "
            "B.DoctorID = P.ItemID AND B.DateSettled > ? "
            "LEFT JOIN build_file.tbCoDoctor D ON D.DoctorID = P.ItemID "
            "LEFT JOIN patient_data.tbMaster M ON M.HospNum = P.HospNum "
            "WHERE P.TransDate >= ? AND P.TransDate < ? AND (? = '' OR P.Section = ?) AND "
            "(? = '' OR P.ItemID = ?) AND (? <> '1' OR B.SequenceNum IS NULL) AND (? <> '2' OR "
            "B.SequenceNum IS NOT NULL)) u "
            "ORDER BY u.SortDate, u.RequestNum")
            .arg(daySql(c, QStringLiteral("L.TransDate")), kPatient,
                 daySql(c, QStringLiteral("P.TransDate")), postings),
        {settled,
         QString(letters::line::Fee),
         from,
         to,
         section,
         section,
         a[4],
         a[4],
         unsettled,
         unsettled,
         QString(letters::line::Fee),
         settled,
         from,
         to,
         section,
         section,
         a[4],
         a[4],
         unsettled,
         unsettled});
}

// From, to, procedure group ("All Procedures" for every one), in-patients ("1"), out-patients
// ("0") or both (''): the charged radiation-oncology lines.
RecordSet spRadio_ReportRadOnco(Connection &c, const ProcArgs &a)
{
    const QString group = a[3].trimmed();
    const QString patients = a[4].trimmed().isEmpty()
                                 ? QString()
                                 : (a.flag(4) ? QStringLiteral("I") : QStringLiteral("O"));
    return c.query(
        QStringLiteral("SELECT %1 AS TransDay, L.RequestNum, %2 AS PatientName, L.PatientType, "
                       "COALESCE(L.Classification, '') AS ProcedureGroup, "
                       "COALESCE(L.Description, '') AS Description, L.Amount "
                       "FROM radiology.tbRISRequestLine L WHERE L.SectionRevenueID = 'RADONCO' AND "
                       "L.LineKind = ? AND (L.LineState IS NULL OR L.LineState <> ?) AND "
                       "L.TransDate >= ? AND L.TransDate < ? AND (? = 'All Procedures' OR "
                       "L.Classification = ?) AND (? = '' OR L.PatientType = ?) "
                       "ORDER BY L.Classification, L.TransDate, L.RequestNum")
            .arg(daySql(c, QStringLiteral("L.TransDate")), kPatient),
        {QString(letters::line::Exam), QString(letters::line::Cancelled), dayStart(a.date(1)),
         dayStart(a.date(2).addDays(1)), group, group, patients, patients});
}

} // namespace

void registerManagementReportProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportSectionLines"), {4},
                 spRadio_ReportSectionLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportStaffExams"), {3},
                 spRadio_ReportStaffExams);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportFeeLines"), {5}, spRadio_ReportFeeLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportRadOnco"), {4}, spRadio_ReportRadOnco);
}

} // namespace ris::db
