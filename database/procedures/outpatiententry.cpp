#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

// The lines an entry window loads from a ward request or an appointment, under the names the
// windows bind by: the exam (Department, Code, Exam, Price, Quantity, Amount, Classification),
// the line's own reference for the save (RequestRef), then the request's number, doctor,
// portable and STAT marks, read from the first line.
QString loadedLineColumns(const QString &ref, const QString &requestNum, const QString &doctor,
                          const QString &portable, const QString &stat)
{
    return QStringLiteral("SELECT L.RevenueID AS Department, L.ItemID AS Code, "
                          "COALESCE(E.Description, '') AS Exam, COALESCE(E.RateA, 0) AS Price, "
                          "1 AS Quantity, COALESCE(E.RateA, 0) AS Amount, "
                          "COALESCE(E.Classification, '') AS Classification, %1 AS RequestRef, "
                          "%2 AS RequestNum, COALESCE(%3, '') AS DoctorID, %4 AS DoctorName, "
                          "%5 AS isportable, %6 AS Stat ")
        .arg(ref, requestNum, doctor,
             sql::doctorsName(QStringLiteral("COALESCE(") + doctor + QStringLiteral(", '')")),
             portable, stat);
}

// A ward's waiting lines for the visit in one section (not yet accepted or revoked: '', NULL,
// 'P'), all of the visit's items when the item is empty. The doctor is the visit's own.
RecordSet spRadio_NurseRequestByIdNum_AllSecs(Connection &c, const ProcArgs &a)
{
    const QString id = a[1].trimmed(), rev = a[3].trimmed(), item = a[4].trimmed();
    const QString sql =
        loadedLineColumns(QStringLiteral("L.RequestNum"), QStringLiteral("L.RequestNum"),
                          QStringLiteral("V.Doctor"),
                          QStringLiteral("CASE WHEN L.isPortable IN ('1', 'Y') THEN 1 ELSE 0 END"),
                          QStringLiteral("COALESCE(L.Stat, '')")) +
        QStringLiteral(
            "FROM station.tbNurseCommunicationFile L "
            "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = L.RevenueID "
            "AND E.ItemID = L.ItemID "
            "LEFT JOIN (SELECT IDNum, DoctorID1 AS Doctor FROM patient_data.tbOutPatient "
            "UNION ALL SELECT IDNum, AttendingDR1 FROM patient_data.tbPatient) V "
            "ON V.IDNum = L.IDNum "
            "WHERE L.IDNum = ? AND L.RevenueID = ? AND (? = '' OR L.ItemID = ?) "
            "AND (L.RecordStatus IS NULL OR L.RecordStatus IN ('', 'P')) "
            "ORDER BY L.RequestNum, L.ItemID");
    return c.query(sql, {id, rev, item, item});
}

// The open schedule rows of the visit in one section ('' or NULL). A row is marked by its
// section and sequence number, so the sequence number is the line's reference. Walk-ins all
// share the IDNum "TEMP", so a hospital number in value 2 ("0" or empty: any) narrows the
// rows to that patient's.
RecordSet spRadio_SchedRequestByIdNum_AllSecs(Connection &c, const ProcArgs &a)
{
    const QString seq = QStringLiteral("CAST(L.Sequencenum AS VARCHAR(20))");
    const QString sql =
        loadedLineColumns(seq, seq, QStringLiteral("L.DoctorID"), QStringLiteral("0"),
                          QStringLiteral("''")) +
        QStringLiteral("FROM radiology.tbRadioSchedule L "
                       "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = L.RevenueID "
                       "AND E.ItemID = L.ItemID "
                       "WHERE L.IDNum = ? AND L.RevenueID = ? AND (? = '' OR L.HospNum = ?) "
                       "AND (L.Status IS NULL OR L.Status = '') "
                       "ORDER BY L.SchedDate, L.Sequencenum");
    QString hospNum = a[2].trimmed();
    if (hospNum == QLatin1String("0"))
        hospNum.clear();
    return c.query(sql, {a[1].trimmed(), a[3].trimmed(), hospNum, hospNum});
}

// The ward's request for the exam of the visit is revoked: its waiting lines become 'R' with
// who revoked them (the fourth value; empty when the caller names nobody), and the ward's log
// book follows.
RecordSet spRadio_RevokedStatusNurse(Connection &c, const ProcArgs &a)
{
    const QString rev = a[1].trimmed(), item = a[2].trimmed(), id = a[3].trimmed();
    const QString user = a[4].trimmed();
    using namespace letters;
    // Waiting at the ward: NULL, '' or form printed. Binds: waiting, printed.
    const QString waiting = QStringLiteral("(RecordStatus IS NULL OR RecordStatus IN (?, ?))");
    const QString nurseWaiting = nurse::Waiting, nursePrinted = nurse::Printed;
    // The log book's own waiting letters: NULL, '' or 'X'.
    c.execute(QStringLiteral("UPDATE station.tbNurseLogbook SET RecordStatus = ?, ProcessBy = ? "
                             "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? "
                             "AND (RecordStatus IS NULL OR RecordStatus IN ('', ?)) "
                             "AND RequestNum IN (SELECT RequestNum FROM "
                             "station.tbNurseCommunicationFile WHERE IDNum = ? AND ItemID = ? "
                             "AND RevenueID = ? AND ") +
                  waiting + QLatin1Char(')'),
              {QString(logbook::Revoked), user, id, item, rev, QString(logbook::Waiting), id, item,
               rev, nurseWaiting, nursePrinted});
    c.execute(QStringLiteral("UPDATE station.tbNurseCommunicationFile SET RecordStatus = ?, "
                             "Revoke_UserID = ? WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? "
                             "AND ") +
                  waiting,
              {QString(nurse::Revoked), user, id, item, rev, nurseWaiting, nursePrinted});
    return RecordSet();
}

// Mode '0': stores the typed reason and brief history of the visit (or admission), each only
// when one was typed, then gives what is kept for it: the chief complaint and admission
// diagnosis of the clinical history, the reason (also as ImagingReason) and the brief history
// (SurgicalReason). No row when nothing is kept.
RecordSet Radio_BriefHistory(Connection &c, const ProcArgs &a)
{
    const QString id = a[2].trimmed(), reason = a[3].trimmed(), history = a[4].trimmed();
    if (!id.isEmpty() && (!reason.isEmpty() || !history.isEmpty())) {
        const Dialect &d = c.dialect();
        if (c.execute(QStringLiteral("UPDATE radiology.tbRadioBriefHistory SET Reason = "
                                     "CASE WHEN ? = '' THEN Reason ELSE ? END, SurgicalReason = "
                                     "CASE WHEN ? = '' THEN SurgicalReason ELSE ? END, "
                                     "UpdatedDate = %1 WHERE IdNum = ?")
                          .arg(d.nowSql()),
                      {reason, reason, history, history, id}) == 0)
            c.execute(QStringLiteral("INSERT INTO radiology.tbRadioBriefHistory (IdNum, Reason, "
                                     "SurgicalReason, UpdatedDate) VALUES (?, ?, ?, %1)")
                          .arg(d.nowSql()),
                      {id, reason, history});
    }
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(h.ChiefComplaint, o.ChiefComplaints, '') AS ChiefComplaint, "
            "COALESCE(h.AdmDiagnosis, '') AS AdmDiagnosis, COALESCE(b.Reason, '') AS Reason, "
            "COALESCE(b.Reason, '') AS ImagingReason, COALESCE(b.SurgicalReason, '') AS "
            "SurgicalReason FROM (SELECT ? AS IdNum) v "
            "LEFT JOIN patient_data.tbPatientHistory h ON h.IDNum = v.IdNum "
            "LEFT JOIN patient_data.tbOutPatientHistory o ON o.IDNum = v.IdNum "
            "LEFT JOIN radiology.tbRadioBriefHistory b ON b.IdNum = v.IdNum "
            "WHERE h.IDNum IS NOT NULL OR o.IDNum IS NOT NULL OR b.IdNum IS NOT NULL"),
        {id});
}

// Admission id: the clinical details the ward keeps for it (chief complaint, admitting
// diagnosis, brief history; a missing one reads as empty text); no row for an admission the
// history does not know.
RecordSet spRadio_GetPatientAdmissionDetails(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COALESCE(ChiefComplaint, '') AS ChiefComplaint, "
                                  "COALESCE(AdmDiagnosis, '') AS AdmDiagnosis, "
                                  "COALESCE(BriefHistory, '') AS BriefHistory FROM "
                                  "patient_data.tbPatientHistory WHERE IDNum = ?"),
                   {a[1].trimmed()});
}

// An exam's default supplies: '0' lists them (RevenueID is the supply's department), '1' adds
// one after the others, '2' removes them all.
RecordSet Radio_SaveBuildSupplies(Connection &c, const ProcArgs &a)
{
    const QString mode = a[1].trimmed(), rev = a[2].trimmed(), exam = a[3].trimmed();
    if (mode == QLatin1String("0") && a.count() == 3)
        return c.query(QStringLiteral("SELECT DeptRevenueID AS RevenueID, ItemID, ItemDesc, "
                                      "Quantity, Location, InventoryCode, ExamCode FROM "
                                      "radiology.tbRadioBuildSupplies WHERE RevenueID = ? AND "
                                      "ExamCode = ? ORDER BY LineNo"),
                       {rev, exam});
    if (mode == QLatin1String("2") && a.count() == 3) {
        c.execute(QStringLiteral("DELETE FROM radiology.tbRadioBuildSupplies WHERE RevenueID = ? "
                                 "AND ExamCode = ?"),
                  {rev, exam});
        return RecordSet();
    }
    if (mode == QLatin1String("1") && a.count() == 9) {
        const qint64 quantity = a.integer(7);
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioBuildSupplies (RevenueID, ExamCode, "
                                 "LineNo, DeptRevenueID, ItemID, ItemDesc, Quantity, Location, "
                                 "InventoryCode) SELECT ?, ?, COALESCE(MAX(LineNo), 0) + 1, ?, ?, "
                                 "?, ?, ?, ? FROM radiology.tbRadioBuildSupplies WHERE RevenueID "
                                 "= ? AND ExamCode = ?"),
                  {rev, exam, a[4].trimmed(), a[5].trimmed(), a[6], quantity, a[8].trimmed(),
                   a[9].trimmed(), rev, exam});
        return RecordSet();
    }
    throw DbError(QStringLiteral("%1: mode '%2' with %3 values is not known.")
                      .arg(a.procedure(), mode)
                      .arg(a.count()));
}

} // namespace

void registerOutpatientEntryProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_NurseRequestByIdNum_AllSecs"), {4},
                 spRadio_NurseRequestByIdNum_AllSecs);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_SchedRequestByIdNum_AllSecs"), {3},
                 spRadio_SchedRequestByIdNum_AllSecs);
    registry.add(QStringLiteral("Radiology..spRadio_RevokedStatusNurse"), {3, 4},
                 spRadio_RevokedStatusNurse);
    registry.add(QStringLiteral("RADIOLOGY..Radio_BriefHistory"), {4}, Radio_BriefHistory);
    registry.add(QStringLiteral("Radiology..spRadio_GetPatientAdmissionDetails"), {1},
                 spRadio_GetPatientAdmissionDetails);
    registry.add(QStringLiteral("Radiology..Radio_SaveBuildSupplies"), {3, 9},
                 Radio_SaveBuildSupplies);
}

} // namespace ris::db
