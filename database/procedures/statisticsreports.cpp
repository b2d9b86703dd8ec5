// The lines behind the statistics, census, audit, assessment and film reports of the
// report-parameter dialog. Dates come as "mm/dd/yyyy" and take the whole of the ending day; a
// blank section means every section. Counts that a report prints side by side (in-patients
// beside out-patients) are columns of the statement, so a report only sums them.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/procedures/reportsql.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

using reportsql::daySql;
using reportsql::dayStart;
using reportsql::minutesSql;

const QString kPatient = QStringLiteral(
    "L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || COALESCE(L.MiddleName, '')");

QString doctorName(const QString &alias, const QString &code)
{
    return QStringLiteral("COALESCE(%1.LastName || ', ' || %1.FirstName, %2, '')").arg(alias, code);
}

// The range as binds: from the first day's start to the start of the day after the last.
QVariantList range(const ProcArgs &a, int fromValue = 1)
{
    return {dayStart(a.date(fromValue)), dayStart(a.date(fromValue + 1).addDays(1))};
}

// From, to, RevenueID, doctor ('' every one), timeliness ('' every exam; "PENDING" those
// without a result, "LATE" and "ON TIME" those read after or within the exam's turnaround time,
// 24 hours where the section set none), and for the logbook the account's company ('' any) and
// the patients ("I" admitted, "O" the others, "A" or '' all): the section's exam requests with
// their result and exam times, read from the lines' own tables: the department's request view
// would join each line to itself again, a third of the work of a month's census.
RecordSet spRadio_ReportRequestLines(Connection &c, const ProcArgs &a)
{
    const QString done = QStringLiteral("COALESCE(D.DateandTime, L.TransDate)");
    const QString target = QStringLiteral(
        "CASE WHEN L.PatientType = 'I' THEN CAST(COALESCE(NULLIF(T.InHours, ''), '24') AS "
        "INTEGER) * 60 + CAST(COALESCE(NULLIF(T.InMinutes, ''), '0') AS INTEGER) ELSE "
        "CAST(COALESCE(NULLIF(T.OutHours, ''), '24') AS INTEGER) * 60 + "
        "CAST(COALESCE(NULLIF(T.OutMinutes, ''), '0') AS INTEGER) END");
    const QString minutes = minutesSql(c, done, QStringLiteral("R.ResultDate"));
    const QString section = a[3].trimmed(), doctor = a[4].trimmed(), timeliness = a[5].trimmed();
    const QString company = a[6].trimmed();
    QString patients = a[7].trimmed().toUpper();
    if (patients == QLatin1String("A"))
        patients.clear();
    QVariantList binds{QString(letters::line::Exam), QString(letters::line::Cancelled)};
    binds << range(a) << section << section << doctor << doctor << patients << patients << patients;
    // The account is looked up only when a company narrows the list.
    QString account;
    if (!company.isEmpty()) {
        account = QStringLiteral(
            " AND COALESCE((SELECT P.AccountNum FROM patient_data.tbPatient P WHERE P.IDNum = "
            "L.IdNum), (SELECT O.AccountNum FROM patient_data.tbOutPatient O WHERE O.IDNum = "
            "L.IdNum), '') = ?");
        binds << company;
    }
    binds << timeliness << timeliness;
    return c.query(
        QStringLiteral(
            "SELECT * FROM (SELECT %1 AS TransDay, L.TransDate, L.RequestNum, L.HospNum, "
            "L.IdNum, L.SectionRevenueID AS Section, %2 AS PatientName, "
            "COALESCE(L.PatientType, '') AS PatientType, "
            "CASE WHEN L.PatientType = 'I' THEN 'IN-PATIENT' ELSE 'OUT-PATIENT' END AS "
            "AdmissionType, CASE WHEN L.PatientType = 'I' THEN 1 ELSE 0 END AS InPatients, "
            "CASE WHEN L.PatientType = 'I' THEN 0 ELSE 1 END AS OutPatients, 1 AS Exams, "
            "L.ItemID, COALESCE(L.Description, '') AS Description, COALESCE(L.RoomID, '') AS "
            "RoomID, COALESCE(L.RequestDoctorName, %3) AS RequestingDoctor, "
            "COALESCE(R.RadCode, L.ProfID, '') AS RadCode, %4 AS Radiologist, "
            "CASE WHEN R.ResultDate IS NULL THEN 0 ELSE 1 END AS WithResult, "
            "CASE WHEN R.ResultDate IS NULL THEN 1 ELSE 0 END AS WithoutResult, "
            "COALESCE(NULLIF(R.Resultcode, ''), 'UNCLASSIFIED') AS Classification, "
            "D.StartDate AS ExamStart, D.DateandTime AS ExamEnd, R.ResultDate, CASE WHEN "
            "R.ResultDate IS NULL THEN NULL ELSE %5 END AS TatMinutes, CASE WHEN R.ResultDate IS "
            "NULL THEN 'PENDING' WHEN %5 > "
            "%6 THEN 'LATE' ELSE 'ON TIME' END AS Timeliness, L.Amount "
            "FROM radiology.tbRISRequestLine L LEFT JOIN radiology.tbRISResult R ON R.RevenueID = "
            "L.RevenueID AND R.RequestNum = L.RequestNum LEFT JOIN "
            "radiology.tbRadioDateofProcedureDone D ON D.RequestNum = L.RequestNum AND D.DeptID "
            "= L.GType LEFT JOIN build_file.tbCoDoctor RD ON RD.DoctorID = L.RequestDoctorCode "
            "LEFT JOIN build_file.tbCoDoctor XD ON XD.DoctorID = COALESCE(R.RadCode, L.ProfID) "
            "LEFT JOIN radiology.tbBuildTAT T ON T.RevenueID = L.RevenueID AND T.ItemID = "
            "L.ItemID WHERE L.LineKind = ? AND (L.LineState IS NULL OR L.LineState <> ?) AND "
            "L.TransDate >= ? AND L.TransDate < ? AND (? = '' OR L.SectionRevenueID = ?) AND "
            "(? = '' OR COALESCE(R.RadCode, L.ProfID) = ?) AND (? = '' OR (? = 'I' AND "
            "L.PatientType = 'I') OR (? = 'O' AND COALESCE(L.PatientType, '') <> 'I'))%7) q "
            "WHERE (? = '' OR q.Timeliness = ?) ORDER BY q.TransDate, q.RequestNum")
            .arg(daySql(c, QStringLiteral("L.TransDate")), kPatient,
                 doctorName(QStringLiteral("RD"), QStringLiteral("L.RequestDoctorCode")),
                 doctorName(QStringLiteral("XD"), QStringLiteral("COALESCE(R.RadCode, L.ProfID)")),
                 minutes, target, account),
        binds);
}

// From, to, RevenueID, grouping, patient type ('' every one), lines ("E" exams, "R" the
// medicines and supplies): the charged lines with their patient, room, account and doctors, and
// GroupKey the column the grouping names ("1" admission type, "2" classification, "3" account
// type, or MODALITY, ROOMCLASS, DOCTOR, PROCEDURE, GENDER, DATE, SPECIALTY, HMO, RADIOLOGIST).
RecordSet spRadio_ReportStatLines(Connection &c, const ProcArgs &a)
{
    const QString section = a[3].trimmed(), grouping = a[4].trimmed().toUpper();
    const QString patientType = a[5].trimmed();
    const QString kind = a[6].trimmed().isEmpty() ? QString(letters::line::Exam) : a[6].trimmed();
    QVariantList binds{grouping, kind, QString(letters::line::Cancelled)};
    binds << range(a) << section << section << patientType << patientType;
    return c.query(
        QStringLiteral(
            "SELECT q.*, CASE ? WHEN '1' THEN q.AdmissionType WHEN '2' THEN q.Classification "
            "WHEN '3' THEN q.AccountType WHEN 'MODALITY' THEN q.Modality WHEN 'ROOMCLASS' THEN "
            "q.RoomClass WHEN 'DOCTOR' THEN q.Doctor WHEN 'PROCEDURE' THEN q.Description WHEN "
            "'GENDER' THEN q.DoctorGender WHEN 'DATE' THEN q.TransDay WHEN 'SPECIALTY' THEN "
            "q.Specialty WHEN 'HMO' THEN q.HMOType WHEN 'RADIOLOGIST' THEN q.Radiologist ELSE '' "
            "END AS GroupKey FROM (SELECT %1 AS TransDay, L.TransDate, L.RequestNum, %2 AS "
            "PatientName, COALESCE(L.PatientType, '') AS PatientType, L.ItemID, "
            "COALESCE(L.Description, '') AS Description, COALESCE(S.SectionName, "
            "L.SectionRevenueID) AS Modality, CASE WHEN L.PatientType = 'I' THEN 'IN-PATIENT' "
            "ELSE 'OUT-PATIENT' END AS AdmissionType, COALESCE(NULLIF(L.MSSClassification, ''), "
            "NULLIF(L.Classification, ''), 'REGULAR') AS Classification, "
            "COALESCE(NULLIF(RM.RoomClassID, ''), 'OPD') AS RoomClass, CASE WHEN CO.AccountNum IS "
            "NULL THEN 'PERSONAL' WHEN CO.Class = 'P' THEN 'COMPANY' ELSE 'HMO' END AS "
            "AccountType, COALESCE(CO.Company, 'PERSONAL') AS Account, CASE WHEN "
            "COALESCE(CO.SpecialHMO, '') <> '' THEN 'HMO ' || CO.SpecialHMO WHEN CO.AccountNum IS "
            "NOT NULL THEN 'HMO' ELSE 'NON-HMO' END AS HMOType, %3 AS Doctor, CASE RD.Sex WHEN "
            "'F' THEN 'FEMALE' WHEN 'M' THEN 'MALE' ELSE 'NOT GIVEN' END AS DoctorGender, "
            "COALESCE(NULLIF(RD.Specialization, ''), 'GENERAL PRACTICE') AS Specialty, %4 AS "
            "Radiologist, CASE WHEN L.PatientType = 'I' THEN 1 ELSE 0 END AS InPatients, CASE "
            "WHEN L.PatientType = 'I' THEN 0 ELSE 1 END AS OutPatients, 1 AS Exams, "
            "COALESCE(L.Quantity, 1) AS Quantity, L.Amount FROM radiology.tbRISRequestLine L "
            "LEFT JOIN radiology.tbRadiologyRevenues S ON S.RevenueID = L.SectionRevenueID "
            "LEFT JOIN build_file.tbCoRoom RM ON RM.RoomID = L.RoomID LEFT JOIN "
            "patient_data.tbPatient P ON P.IDNum = L.IdNum LEFT JOIN patient_data.tbOutPatient O "
            "ON O.IDNum = L.IdNum LEFT JOIN build_file.tbCoCompany CO ON CO.AccountNum = "
            "COALESCE(P.AccountNum, O.AccountNum) LEFT JOIN build_file.tbCoDoctor RD ON "
            "RD.DoctorID = L.RequestDoctorCode LEFT JOIN build_file.tbCoDoctor XD ON XD.DoctorID = "
            "L.ProfID WHERE L.LineKind = ? AND (L.LineState IS NULL OR L.LineState <> ?) AND "
            "L.TransDate >= ? AND L.TransDate < ? AND (? = '' OR L.SectionRevenueID = ?) AND "
            "(? = '' OR L.PatientType = ?)) q ORDER BY q.TransDate, q.RequestNum")
            .arg(daySql(c, QStringLiteral("L.TransDate")), kPatient,
                 doctorName(QStringLiteral("RD"), QStringLiteral("L.RequestDoctorCode")),
                 doctorName(QStringLiteral("XD"), QStringLiteral("L.ProfID"))),
        binds);
}

// From, to, RevenueID, adjustments only ("1"): the section's exam lines as charged, with what
// their account postings carry, the cancelled lines and the charges revoked after the fact.
RecordSet spRadio_ReportAuditLines(Connection &c, const ProcArgs &a)
{
    const QString section = a[3].trimmed(),
                  adjustments = a.flag(4) ? QStringLiteral("1") : QString();
    const QString postings = QStringLiteral(
        "SELECT RefNum, ItemID, Amount FROM billing.tbBillDailyBill UNION ALL SELECT RefNum, "
        "ItemID, Amount FROM billing.tbBillOPDailyOut");
    QVariantList binds{QString(letters::line::Cancelled), QString(letters::line::Cancelled),
                       QString(letters::line::Cancelled), QString(letters::line::Exam)};
    binds << range(a) << section << section << adjustments << QString(letters::line::Cancelled);
    binds << QString(letters::line::Cancelled) << range(a) << section << section;
    return c.query(
        QStringLiteral(
            "SELECT * FROM (SELECT %1 AS TransDay, L.TransDate AS SortDate, L.RequestNum, "
            "L.RefNum, %2 AS PatientName, L.ItemID, COALESCE(L.Description, '') AS Description, "
            "CASE WHEN L.LineState = ? THEN 'CANCELLED' ELSE 'CHARGED' END AS Status, "
            "CASE WHEN L.LineState = ? THEN 0 ELSE L.Amount END AS Charged, "
            "CASE WHEN L.LineState = ? THEN L.Amount ELSE 0 END AS Cancelled, 0 AS Revoked, "
            "COALESCE((SELECT SUM(P.Amount) FROM (%3) P WHERE P.RefNum = L.RefNum AND P.ItemID = "
            "L.ItemID), 0) AS Posted, COALESCE(L.CancelReason, '') AS Reason, "
            "COALESCE(L.CancelledBy, '') AS ByUser, 1 AS Lines FROM radiology.tbRISRequestLine L "
            "WHERE L.LineKind = ? AND L.TransDate >= ? AND L.TransDate < ? AND (? = '' OR "
            "L.SectionRevenueID = ?) AND (? = '' OR L.LineState = ?) "
            "UNION ALL SELECT %4, K.RevokeDate, K.RequestNum, L.RefNum, %2, L.ItemID, "
            "COALESCE(L.Description, ''), 'REVOKED', 0, 0, L.Amount, 0, COALESCE(K.Reason, ''), "
            "COALESCE(K.UserID, ''), 1 FROM radiology.tbRadioRevokedCharges K INNER JOIN "
            "radiology.tbRISRequestLine L ON L.RequestNum = K.RequestNum WHERE (L.LineState IS "
            "NULL OR L.LineState <> ?) AND K.RevokeDate >= ? AND K.RevokeDate < ? AND (? = '' OR "
            "K.RevenueID = ?)) u ORDER BY u.SortDate, u.RequestNum, u.Status")
            .arg(daySql(c, QStringLiteral("L.TransDate")), kPatient, postings,
                 daySql(c, QStringLiteral("K.RevokeDate"))),
        binds);
}

// Status ("1" paid, "X" not yet paid), from, to, RevenueID: the section's cash assessment
// lines. An 'X' in the table is an expired line, neither paid nor waiting.
RecordSet spRadio_ReportAssessmentLines(Connection &c, const ProcArgs &a)
{
    const QString status = a[1].trimmed().toUpper();
    if (status != QLatin1String("1") && status != QLatin1String("X"))
        throw DbError(a.procedure() + QStringLiteral(": no assessment status ") + a[1]);
    const QString section = a[4].trimmed();
    QVariantList binds{status, status};
    binds << range(a, 2) << section << section << section;
    return c.query(
        QStringLiteral(
            "SELECT %1 AS TransDay, A.TransDate, A.refnum AS RefNum, COALESCE(A.Name, '') AS "
            "PatientName, COALESCE(A.HospNum, '') AS HospNum, COALESCE(A.IDNum, '') AS IDNum, "
            "A.ItemID, COALESCE(E.Description, A.ItemID) AS Description, A.Amount, "
            "COALESCE(A.ORNumber, '') AS ORNumber, A.PaidDate, 1 AS Lines "
            "FROM billing.tbCashAssessment A LEFT JOIN radiology.tbBillExamListing E ON "
            "E.RevenueID = A.RevenueID AND E.ItemID = A.ItemID WHERE ((? = '1' AND A.RecordStatus "
            "= '1') OR (? = 'X' AND COALESCE(A.RecordStatus, '') = '')) AND A.TransDate >= ? AND "
            "A.TransDate < ? AND (? = '' OR A.RevenueID = ? OR A.DepartmentID = ?) "
            "ORDER BY A.TransDate, A.refnum, A.assessnum")
            .arg(daySql(c, QStringLiteral("A.TransDate"))),
        binds);
}

// From, to, RevenueID, wasted only ("1"): the films of the section's exams, one row per film
// type an exam used or spoiled, named by the films build file.
RecordSet spRadio_ReportFilmLines(Connection &c, const ProcArgs &a)
{
    const QString section = a[3].trimmed(), wasted = a.flag(4) ? QStringLiteral("1") : QString();
    const QString done = QStringLiteral("COALESCE(F.DateDone, L.TransDate)");
    QStringList filmSlots;
    QVariantList binds;
    for (int i = 1; i <= 8; ++i) {
        filmSlots << QStringLiteral(
                         "SELECT F.RequestNum, F.GType, %1 AS Slot, COALESCE(F.Film%1, 0) "
                         "AS Used, COALESCE(F.FilmWaste%1, 0) AS Wasted, "
                         "COALESCE(F.WastageCause, '') AS Cause, %2 AS DoneAt FROM "
                         "radiology.tbRadioFilmUsage F INNER JOIN radiology.tbRISRequestLine "
                         "L ON L.RequestNum = F.RequestNum WHERE %2 >= ? AND %2 < ?")
                         .arg(i)
                         .arg(done);
        binds << range(a);
    }
    binds << QString(letters::line::Cancelled) << section << section << wasted;
    return c.query(
        QStringLiteral(
            "SELECT %1 AS TransDay, U.DoneAt, U.RequestNum, %2 AS PatientName, "
            "COALESCE(L.Description, '') AS Description, L.SectionRevenueID AS Section, "
            "COALESCE(B.Description, 'FILM ' || CAST(U.Slot AS VARCHAR(2))) AS FilmType, U.Slot, "
            "U.Used, U.Wasted, U.Used + U.Wasted AS Films, CASE WHEN U.Wasted > 0 THEN U.Cause "
            "ELSE '' END AS Cause FROM (%3) U INNER JOIN radiology.tbRISRequestLine L ON "
            "L.RequestNum = U.RequestNum LEFT JOIN radiology.tbBuildFilms B ON B.GType = "
            "COALESCE(U.GType, CAST(L.GType AS VARCHAR(10))) AND B.Code = U.Slot WHERE "
            "(L.LineState IS NULL OR L.LineState <> ?) AND (? = '' OR L.SectionRevenueID = ?) "
            "AND U.Used + U.Wasted > 0 AND (? = '' OR U.Wasted > 0) "
            "ORDER BY U.DoneAt, U.RequestNum, U.Slot")
            .arg(daySql(c, QStringLiteral("U.DoneAt")), kPatient,
                 filmSlots.join(QStringLiteral(" UNION ALL "))),
        binds);
}

} // namespace

void registerStatisticsReportProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportRequestLines"), {3, 4, 5, 6, 7},
                 spRadio_ReportRequestLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportStatLines"), {4, 5, 6},
                 spRadio_ReportStatLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportAuditLines"), {3, 4},
                 spRadio_ReportAuditLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportAssessmentLines"), {4},
                 spRadio_ReportAssessmentLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportFilmLines"), {3, 4},
                 spRadio_ReportFilmLines);
}

} // namespace ris::db
