// The daily reports: the procedures that prepare a day's work rows for one employee (films used
// and wasted, the in-patient and out-patient audit) or for one date (the discharges), and the
// ones the daily report files read. Dates come as "mm/dd/yyyy"; a day runs from its midnight to
// the next.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/procedures/reportsql.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

using reportsql::daySql;
using reportsql::dayStart;

QString isoDay(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The time of day of a stored time, "hh:mm:ss".
QString timeSql(const Connection &c, const QString &column)
{
    return c.engine() == Engine::Postgres ? QStringLiteral("TO_CHAR(%1, 'HH24:MI:SS')").arg(column)
                                          : QStringLiteral("substr(%1, 12, 8)").arg(column);
}

const QString kPatient = QStringLiteral(
    "L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || COALESCE(L.MiddleName, '')");

// The sum of the eight film columns named `stem` ("Film" used, "FilmWaste" wasted).
QString filmSum(const QString &stem)
{
    QStringList terms;
    for (int i = 1; i <= 8; ++i)
        terms << QStringLiteral("COALESCE(F.%1%2, 0)").arg(stem).arg(i);
    return terms.join(QStringLiteral(" + "));
}

// Films of an exam line used ("Film") or wasted ("FilmWaste") between two times, as the employee's
// lines of kind `kind`; the employee's earlier lines go first.
void prepareFilmLines(Connection &c, const QString &employee, const QString &kind,
                      const QString &stem, const QDate &from, const QDate &to)
{
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadioDailyFilmReport WHERE EmployeeCode = ?"),
              {employee});
    const QString done = QStringLiteral("COALESCE(F.DateDone, L.TransDate)");
    const QString sum = filmSum(stem);
    QString films;
    for (int i = 1; i <= 8; ++i)
        films += QStringLiteral(", COALESCE(F.%1%2, 0)").arg(stem).arg(i);
    c.execute(
        QStringLiteral(
            "INSERT INTO radiology.tbRadioDailyFilmReport (EmployeeCode, LineNo, Kind, RequestNum, "
            "RevenueID, GType, HospNum, PatientName, Description, DateDone, Film1, Film2, Film3, "
            "Film4, Film5, Film6, Film7, Film8, Total, WastageCause) "
            "SELECT ?, ROW_NUMBER() OVER (ORDER BY %1, L.RequestNum), ?, L.RequestNum, "
            "L.RevenueID, CAST(L.GType AS VARCHAR(10)), L.HospNum, %2, L.Description, %3%4, %5, "
            "CASE WHEN ? = 'W' THEN F.WastageCause ELSE NULL END "
            "FROM radiology.tbRadioFilmUsage F INNER JOIN radiology.tbRISRequestLine L ON "
            "L.RequestNum = F.RequestNum WHERE L.LineKind = ? AND L.LineState <> ? AND %1 >= ? "
            "AND %1 < ? AND %5 <> 0")
            .arg(done, kPatient, daySql(c, done), films, sum),
        {employee, kind, kind, QString(letters::line::Exam), QString(letters::line::Cancelled),
         dayStart(from), dayStart(to.addDays(1))});
}

// Date, employee code: the films used on the exams of the day.
RecordSet spRadio_InOutDailyRep(Connection &c, const ProcArgs &a)
{
    const QDate day = a.date(1);
    prepareFilmLines(c, a[2].trimmed(), QStringLiteral("U"), QStringLiteral("Film"), day, day);
    return {};
}

// Begin date, employee code and, from the report-parameter dialog, the end date (the daily
// dialog gives one day): the films wasted in the range.
RecordSet spRadio_InOutDailyRep_Waste(Connection &c, const ProcArgs &a)
{
    const QDate from = a.date(1);
    const QDate to = a.count() >= 3 && !a[3].trimmed().isEmpty() ? a.date(3) : from;
    prepareFilmLines(c, a[2].trimmed(), QStringLiteral("W"), QStringLiteral("FilmWaste"), from, to);
    return {};
}

// GType, date, employee code: the day's exam lines of the group type for one patient type.
RecordSet dailyAudit(Connection &c, const ProcArgs &a, const QString &patientType)
{
    const QString employee = a[3].trimmed();
    const QDate day = a.date(2);
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadioDailyAudit WHERE EmployeeCode = ?"),
              {employee});
    c.execute(
        QStringLiteral(
            "INSERT INTO radiology.tbRadioDailyAudit (EmployeeCode, LineNo, PatientType, GType, "
            "ReportDate, RequestNum, RefNum, IdNum, HospNum, PatientName, RoomID, ItemID, "
            "Description, ExamSection, DoctorName, Amount, Status, TransTime) "
            "SELECT ?, ROW_NUMBER() OVER (ORDER BY L.TransDate, L.RequestNum), ?, ?, ?, "
            "L.RequestNum, L.RefNum, L.IdNum, L.HospNum, %1, L.RoomID, L.ItemID, L.Description, "
            "COALESCE(NULLIF(E.ReportGroup, ''), S.SectionName, L.RevenueID), "
            "L.RequestDoctorName, L.Amount, "
            "CASE WHEN L.LineState = ? THEN 'CANCELLED' ELSE 'CHARGED' END, %2 "
            "FROM radiology.tbRISRequestLine L LEFT JOIN radiology.tbRadiologyRevenues S ON "
            "S.RevenueID = L.RevenueID LEFT JOIN radiology.tbBillExamListing E ON "
            "E.RevenueID = L.RevenueID AND E.ItemID = L.ItemID "
            "WHERE L.LineKind = ? AND L.GType = ? AND L.PatientType = ? AND L.TransDate >= ? "
            "AND L.TransDate < ?")
            .arg(kPatient, timeSql(c, QStringLiteral("L.TransDate"))),
        {employee, patientType, a[1].trimmed(), isoDay(day), QString(letters::line::Cancelled),
         QString(letters::line::Exam), a.integer(1), patientType, dayStart(day),
         dayStart(day.addDays(1))});
    return {};
}

RecordSet spRadio_DailyIn(Connection &c, const ProcArgs &a)
{
    return dailyAudit(c, a, QStringLiteral("I"));
}

RecordSet spRadio_DailyOut(Connection &c, const ProcArgs &a)
{
    return dailyAudit(c, a, QStringLiteral("O"));
}

// Date: the admissions discharged that day, replacing that day's earlier list.
RecordSet sp_Adm_DailyDischarges(Connection &c, const ProcArgs &a)
{
    const QDate day = a.date(1);
    c.execute(
        QStringLiteral("DELETE FROM patient_data.tbAdmDailyDischarges WHERE DischargeDate = ?"),
        {isoDay(day)});
    c.execute(
        QStringLiteral(
            "INSERT INTO patient_data.tbAdmDailyDischarges (DischargeDate, IDNum, HospNum, "
            "PatientName, RoomID, AdmDate, DcrTime, AttendingDR1) "
            "SELECT ?, P.IDNum, P.HospNum, COALESCE(M.LastName || ', ' || COALESCE(M.FirstName, "
            "'') || ' ' || COALESCE(M.MiddleName, ''), P.HospNum), P.RoomID, %1, P.DcrTime, "
            "P.AttendingDR1 FROM patient_data.tbPatient P LEFT JOIN patient_data.tbMaster M ON "
            "M.HospNum = P.HospNum WHERE P.DcrDate >= ? AND P.DcrDate < ?")
            .arg(daySql(c, QStringLiteral("P.AdmDate"))),
        {isoDay(day), dayStart(day), dayStart(day.addDays(1))});
    return {};
}

// Start date, end date, RevenueID: the section's charged exams of the range counted per exam,
// in-patients and out-patients apart.
RecordSet spRadio_ReportDipsLines(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT L.ItemID, COALESCE(L.Description, '') AS Description, "
            "SUM(CASE WHEN L.PatientType = 'I' THEN 1 ELSE 0 END) AS InPatients, "
            "SUM(CASE WHEN L.PatientType = 'I' THEN 0 ELSE 1 END) AS OutPatients, "
            "COUNT(*) AS Total, SUM(L.Amount) AS Amount FROM radiology.tbRISRequestLine L "
            "WHERE L.LineKind = ? AND L.LineState <> ? AND L.RevenueID = ? AND L.TransDate >= ? "
            "AND L.TransDate < ? GROUP BY L.ItemID, L.Description ORDER BY L.Description"),
        {QString(letters::line::Exam), QString(letters::line::Cancelled), a[3].trimmed(),
         dayStart(a.date(1)), dayStart(a.date(2).addDays(1))});
}

// From, to: every exam's films used and wasted in the range, whatever the section.
RecordSet spRadio_ReportFilmUsage(Connection &c, const ProcArgs &a)
{
    const QString done = QStringLiteral("COALESCE(F.DateDone, L.TransDate)");
    return c.query(
        QStringLiteral("SELECT L.RequestNum, L.RevenueID, %1 AS PatientName, L.Description, "
                       "%2 AS TimeDone, %3 AS Used, %4 AS Wasted, "
                       "COALESCE(F.WastageCause, '') AS WastageCause "
                       "FROM radiology.tbRadioFilmUsage F INNER JOIN radiology.tbRISRequestLine L "
                       "ON L.RequestNum = F.RequestNum WHERE L.LineKind = ? AND %5 >= ? AND "
                       "%5 < ? AND (%3) + (%4) <> 0 ORDER BY %5, L.RequestNum")
            .arg(kPatient, timeSql(c, done), filmSum(QStringLiteral("Film")),
                 filmSum(QStringLiteral("FilmWaste")), done),
        {QString(letters::line::Exam), dayStart(a.date(1)), dayStart(a.date(2).addDays(1))});
}

// Date, account letter, RevenueID: the section's exam lines of the day charged to an account of
// that kind: "A" an HMO (company class P), "B" one the sponsor funds paid, "C" a corporate
// account (class C). Any other letter has no lines.
RecordSet spRadio_ReportDailyAccountLines(Connection &c, const ProcArgs &a)
{
    const QDate day = a.date(1);
    const QString letter = a[2].trimmed().toUpper();
    return c.query(
        QStringLiteral(
            "SELECT L.RequestNum, L.IdNum, L.HospNum, %1 AS PatientName, L.Description, "
            "L.Amount, COALESCE(K.Company, '') AS Company FROM radiology.tbRISRequestLine L "
            "LEFT JOIN (SELECT IDNum, AccountNum FROM patient_data.tbOutPatient UNION ALL "
            "SELECT IDNum, AccountNum FROM patient_data.tbPatient) V ON V.IDNum = L.IdNum "
            "LEFT JOIN build_file.tbCoCompany K ON K.AccountNum = V.AccountNum "
            "LEFT JOIN billing.tbPDAFRegistration R ON R.IdNum = L.IdNum "
            "WHERE L.LineKind = ? AND L.LineState <> ? AND L.RevenueID = ? AND L.TransDate >= ? "
            "AND L.TransDate < ? AND ((? = 'A' AND K.Class = 'P') OR (? = 'B' AND R.IdNum IS "
            "NOT NULL) OR (? = 'C' AND K.Class = 'C')) ORDER BY L.TransDate, L.RequestNum")
            .arg(kPatient),
        {QString(letters::line::Exam), QString(letters::line::Cancelled), a[3].trimmed(),
         dayStart(day), dayStart(day.addDays(1)), letter, letter, letter});
}

// Date, include exams ("1"), discharged only ("1"): the fee lines of the day (and the exam lines
// when asked), of every admission and visit or only of the admissions discharged that day.
RecordSet spRadio_ReportDailyFeeLines(Connection &c, const ProcArgs &a)
{
    const QDate day = a.date(1);
    return c.query(
        QStringLiteral(
            "SELECT L.RequestNum, L.IdNum, L.HospNum, %1 AS PatientName, L.Description, "
            "L.LineKind, CASE WHEN L.LineKind = ? THEN 'FEE' ELSE 'EXAM' END AS LineType, "
            "COALESCE(L.RequestDoctorName, '') AS DoctorName, L.Amount "
            "FROM radiology.tbRISRequestLine L LEFT JOIN patient_data.tbPatient P ON "
            "P.IDNum = L.IdNum WHERE (L.LineKind = ? OR (? = '1' AND L.LineKind = ? AND "
            "L.LineState <> ?)) AND ((? <> '1' AND L.TransDate >= ? AND L.TransDate < ?) OR "
            "(? = '1' AND P.DcrDate >= ? AND P.DcrDate < ?)) ORDER BY PatientName, L.RequestNum")
            .arg(kPatient),
        {QString(letters::line::Fee), QString(letters::line::Fee), a[2].trimmed(),
         QString(letters::line::Exam), QString(letters::line::Cancelled), a[3].trimmed(),
         dayStart(day), dayStart(day.addDays(1)), a[3].trimmed(), dayStart(day),
         dayStart(day.addDays(1))});
}

// Date: the wards' discharge notices of the day with the clearance of each section.
RecordSet spRadio_ReportDischargeNotices(Connection &c, const ProcArgs &a)
{
    const QDate day = a.date(1);
    return c.query(
        QStringLiteral(
            "SELECT N.idnum AS IdNum, COALESCE(P.HospNum, '') AS HospNum, "
            "COALESCE(M.LastName || ', ' || COALESCE(M.FirstName, ''), '') AS PatientName, "
            "COALESCE(N.StationID, '') AS StationID, %1 AS NoticeTime, "
            "COALESCE(N.DischargeNurse, '') AS DischargeNurse, COALESCE(C.RevenueID, '') AS "
            "RevenueID, CASE WHEN C.ClearDate IS NULL THEN 'OPEN' ELSE 'CLEARED' END AS Clearance, "
            "COALESCE(C.UserID, '') AS ClearedBy FROM station.tbnursedischargenotice N "
            "LEFT JOIN patient_data.tbPatient P ON P.IDNum = N.idnum LEFT JOIN "
            "patient_data.tbMaster M ON M.HospNum = P.HospNum LEFT JOIN "
            "radiology.tbRadioDischargeClearance C ON C.IdNum = N.idnum WHERE N.NoticeDate >= ? "
            "AND N.NoticeDate < ? ORDER BY N.NoticeDate, N.idnum, C.RevenueID")
            .arg(timeSql(c, QStringLiteral("N.NoticeDate"))),
        {dayStart(day), dayStart(day.addDays(1))});
}

} // namespace

void registerDailyReportProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep"), {2}, spRadio_InOutDailyRep);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste"), {2, 3},
                 spRadio_InOutDailyRep_Waste);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_DailyIn"), {3}, spRadio_DailyIn);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_DailyOut"), {3}, spRadio_DailyOut);
    registry.add(QStringLiteral("patient_data..sp_Adm_DailyDischarges"), {1},
                 sp_Adm_DailyDischarges);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportDipsLines"), {3},
                 spRadio_ReportDipsLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportFilmUsage"), {2},
                 spRadio_ReportFilmUsage);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportDailyAccountLines"), {3},
                 spRadio_ReportDailyAccountLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportDailyFeeLines"), {3},
                 spRadio_ReportDailyFeeLines);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportDischargeNotices"), {1},
                 spRadio_ReportDischargeNotices);
}

} // namespace ris::db
