// The wards' discharge notices as a section sees them, the section's clearance of an admission,
// the one reading of "pending" that both pending checks share, the statement-of-account header
// and the lines of the patient's ledger.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace {

// What still waits for the section on an admission: its exam lines without a result (swfin 'X')
// and the ward's requests not yet accepted or revoked (form printed or not). Fee and other-item
// lines, cancelled and resulted exams, and the requests of other sections or admissions are not
// pending. Binds: admission, section, admission, section.
QString pendingOfAdmissionSql()
{
    return QStringLiteral(
        "SELECT l.RequestNum AS RequestNum, l.ItemID AS ItemID, l.Description AS Description "
        "FROM radiology.tbRISRequestLine l WHERE l.IdNum = ? AND l.RevenueID = ? "
        "AND l.LineKind = 'E' AND l.LineState = 'X' "
        "AND NOT EXISTS (SELECT 1 FROM radiology.tbRISResult r WHERE r.RequestNum = l.RequestNum) "
        "UNION ALL "
        "SELECT n.RequestNum, n.ItemID, COALESCE(e.Description, '') "
        "FROM station.tbNurseCommunicationFile n "
        "LEFT JOIN radiology.tbBillExamListing e ON e.RevenueID = n.RevenueID "
        "AND e.ItemID = n.ItemID "
        "WHERE n.IDNum = ? AND n.RevenueID = ? "
        "AND (n.RecordStatus IS NULL OR n.RecordStatus IN ('', 'P'))");
}

QVariantList pendingBinds(const ProcArgs &a)
{
    const QString idNum = a[1].trimmed(), revenueId = a[2].trimmed();
    return {idNum, revenueId, idNum, revenueId};
}

RecordSet spRadio_PendingRequestPatient(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT RequestNum, ItemID, Description FROM (") +
                       pendingOfAdmissionSql() + QStringLiteral(") p ORDER BY RequestNum"),
                   pendingBinds(a));
}

// The same lines counted (column Total).
RecordSet Lab_CheckWithPending(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT COUNT(*) AS Total FROM (") + pendingOfAdmissionSql() +
                       QStringLiteral(") p"),
                   pendingBinds(a));
}

// The admission of a notice; an out-patient visit stands in for a number ending in a letter.
QString noticeVisitsSql()
{
    return QStringLiteral(
        "(SELECT IDNum, HospNum, RoomID, AttendingDR1 AS DoctorID, AdmDate "
        "FROM patient_data.tbPatient UNION ALL SELECT IDNum, HospNum, NULL, DoctorID1, AdmDate "
        "FROM patient_data.tbOutPatient)");
}

// Every ward notice is the section's to clear: the department confirms that nothing of the
// patient waits for it, whether or not it ever saw the patient.
RecordSet spRadio_LoadDischargeNotice(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT CASE WHEN m.HospNum IS NULL THEN NULL ELSE m.LastName || ', ' || "
                       "m.FirstName || ' ' || m.MiddleName END AS PatientName, p.RoomID, "
                       "n.idnum AS IdNum, n.DischargeNurse, n.NoticeDate, k.ClearDate "
                       "FROM station.tbnursedischargenotice n "
                       "LEFT JOIN ") +
            noticeVisitsSql() +
            QStringLiteral(" p ON p.IDNum = n.idnum "
                           "LEFT JOIN patient_data.tbMaster m ON m.HospNum = p.HospNum "
                           "LEFT JOIN radiology.tbRadioDischargeClearance k ON k.IdNum = n.idnum "
                           "AND k.RevenueID = ? ORDER BY n.NoticeDate, n.idnum"),
        {a[1].trimmed()});
}

// The notice of one admission with the admission, the patient and the section's clearance.
RecordSet spRadio_LoadDischargeNoticePatient(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName, p.HospNum, "
                       "n.idnum AS IdNum, p.AdmDate, ") +
            sql::doctorsName(QStringLiteral("p.DoctorID")) +
            QStringLiteral(" AS Doctor, p.RoomID, n.NoticeDate, n.OrderedDate, "
                           "n.DischargeNurse, n.Remarks, k.UserID, k.ClearDate, k.ClearRemarks "
                           "FROM station.tbnursedischargenotice n "
                           "LEFT JOIN ") +
            noticeVisitsSql() +
            QStringLiteral(" p ON p.IDNum = n.idnum "
                           "LEFT JOIN patient_data.tbMaster m ON m.HospNum = p.HospNum "
                           "LEFT JOIN radiology.tbRadioDischargeClearance k "
                           "ON k.IdNum = n.idnum AND k.RevenueID = ? WHERE n.idnum = ?"),
        {a[2].trimmed(), a[1].trimmed()});
}

// Records the section's clearance, or replaces an earlier one; the remarks are stored as they
// come (the window has already turned apostrophes into backticks). Only an admission with a
// notice can be cleared.
RecordSet spRadio_ClearPatientForDischarge(Connection &c, const ProcArgs &a)
{
    const QString idNum = a[1].trimmed(), revenueId = a[2].trimmed();
    if (c.query(QStringLiteral("SELECT 1 FROM station.tbnursedischargenotice WHERE idnum = ?"),
                {idNum})
            .eof())
        throw DbError(a.procedure() + QStringLiteral(": no discharge notice for admission ") +
                      idNum);
    const QString now = c.dialect().nowSql();
    if (c.execute(QStringLiteral("UPDATE radiology.tbRadioDischargeClearance SET ClearDate = ") +
                      now +
                      QStringLiteral(", UserID = ?, ClearRemarks = ?, RecordStatus = 'C' "
                                     "WHERE IdNum = ? AND RevenueID = ?"),
                  {a[3].trimmed(), a[4], idNum, revenueId}) == 0)
        c.execute(QStringLiteral("INSERT INTO radiology.tbRadioDischargeClearance (IdNum, "
                                 "RevenueID, ClearDate, UserID, ClearRemarks, RecordStatus) "
                                 "VALUES (?, ?, ") +
                      now + QStringLiteral(", ?, ?, 'C')"),
                  {idNum, revenueId, a[3].trimmed(), a[4]});
    return {};
}

QString shownDate(const Field &f)
{
    return f.isNull() ? QString() : f.toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
}

// The header of a statement of account: the admission (a number ending in a digit) or the
// out-patient visit of the hospital number, with the patient and the company that carries the
// account. Dates are "mm/dd/yyyy" texts; a room's rate is not kept, so RoomRate is empty.
RecordSet sp_Hemo_PatientInfoForSOA(Connection &c, const ProcArgs &a)
{
    const QString hospNum = a[1].trimmed(), idNum = a[2].trimmed();
    const bool admitted = !idNum.isEmpty() && idNum.back().isDigit();
    const QString visit =
        admitted ? QStringLiteral("SELECT IDNum, HospNum, AccountNum, AdmDate, AdmTime, DcrDate, "
                                  "DcrTime, RoomID FROM patient_data.tbPatient")
                 : QStringLiteral("SELECT IDNum, HospNum, AccountNum, AdmDate, NULL AS AdmTime, "
                                  "DcrDate, NULL AS DcrTime, NULL AS RoomID "
                                  "FROM patient_data.tbOutPatient");
    RecordSet rs = c.query(
        QStringLiteral("SELECT v.AccountNum, m.LastName, m.FirstName, m.MiddleName, "
                       "m.HouseStreet, m.Barangay, m.Town, m.Province, m.ZipCode, "
                       "co.Company, v.HospNum, v.AdmDate, v.AdmTime, v.DcrDate, v.DcrTime, "
                       "v.RoomID FROM (") +
            visit +
            QStringLiteral(") v LEFT JOIN patient_data.tbMaster m ON m.HospNum = v.HospNum "
                           "LEFT JOIN build_file.tbCoCompany co ON co.AccountNum = v.AccountNum "
                           "WHERE v.IDNum = ? AND v.HospNum = ?"),
        {idNum, hospNum});
    const QStringList columns = {
        QStringLiteral("AccountNum"), QStringLiteral("PatientName"), QStringLiteral("Address1"),
        QStringLiteral("Address2"),   QStringLiteral("company"),     QStringLiteral("HospNum"),
        QStringLiteral("AdmDate"),    QStringLiteral("AdmTime"),     QStringLiteral("DcrDate"),
        QStringLiteral("DcrTime"),    QStringLiteral("RoomID"),      QStringLiteral("RoomRate")};
    std::vector<QVariantList> rows;
    auto joined = [](const QStringList &parts, const QString &separator) {
        QStringList kept;
        for (const QString &p : parts)
            if (!p.trimmed().isEmpty())
                kept << p.trimmed();
        return kept.join(separator);
    };
    for (; !rs.eof(); rs.moveNext()) {
        auto t = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
        const QString name = t("LastName").isEmpty() && t("FirstName").isEmpty()
                                 ? QString()
                                 : t("LastName") + QStringLiteral(", ") + t("FirstName") +
                                       QLatin1Char(' ') + t("MiddleName");
        rows.push_back({t("AccountNum"), name.trimmed(),
                        joined({t("HouseStreet"), t("Barangay")}, QStringLiteral(", ")),
                        joined({t("Town"), t("Province"), t("ZipCode")}, QStringLiteral(", ")),
                        t("Company"), t("HospNum"), shownDate(rs.field(QStringLiteral("AdmDate"))),
                        t("AdmTime"), shownDate(rs.field(QStringLiteral("DcrDate"))), t("DcrTime"),
                        t("RoomID"), QString()});
    }
    return RecordSet::fromRows(columns, rows);
}

// The postings of an admission (type "I") or an out-patient visit ("O"), reversals included as
// the negative amounts they are, oldest first. Without a type the number tells: an admission's
// ends in a digit.
RecordSet spRadio_PatientLedgerLines(Connection &c, const ProcArgs &a)
{
    const QString type = a[1].trimmed(), idNum = a[2].trimmed();
    const bool admitted = type == QLatin1String("I") ||
                          (type.isEmpty() && !idNum.isEmpty() && idNum.back().isDigit());
    const QString table = admitted ? QStringLiteral("billing.tbBillDailyBill")
                                   : QStringLiteral("billing.tbBillOPDailyOut");
    return c.query(QStringLiteral("SELECT TransDate, RefNum, RevenueID, ItemID, Description, "
                                  "Quantity, Amount FROM ") +
                       table + QStringLiteral(" WHERE IDNum = ? ORDER BY TransDate, ChargeID"),
                   {idNum});
}

} // namespace

void registerDischargeProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_PendingRequestPatient"), {2},
                 spRadio_PendingRequestPatient);
    registry.add(QStringLiteral("LABORATORY..Lab_CheckWithPending"), {2}, Lab_CheckWithPending);
    registry.add(QStringLiteral("Radiology..spRadio_LoadDischargeNotice"), {1},
                 spRadio_LoadDischargeNotice);
    registry.add(QStringLiteral("Radiology..spRadio_LoadDischargeNoticePatient"), {2},
                 spRadio_LoadDischargeNoticePatient);
    registry.add(QStringLiteral("Radiology..spRadio_ClearPatientForDischarge"), {4},
                 spRadio_ClearPatientForDischarge);
    registry.add(QStringLiteral("RADIOLOGY..sp_Hemo_PatientInfoForSOA"), {2},
                 sp_Hemo_PatientInfoForSOA);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_PatientLedgerLines"), {2},
                 spRadio_PatientLedgerLines);
}

} // namespace ris::db
