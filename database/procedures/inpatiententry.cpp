#include "database/connection.h"
#include "database/dialect.h"
#include "database/procedures.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// Whether the discharge clearance of the admission has cleared the department: one row with
// RecordStatus 1 once the section marked it cleared ('C'), 0 while it is pending; no row when
// the section holds no clearance for the admission.
RecordSet Radio_CheckClearance(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT CASE WHEN RecordStatus = 'C' THEN 1 ELSE 0 END AS "
                                  "RecordStatus FROM radiology.tbRadioDischargeClearance "
                                  "WHERE IdNum = ? AND RevenueID = ?"),
                   {a[1].trimmed(), a[2].trimmed()});
}

// The wards' waiting lines (not yet accepted or revoked: NULL, '' or form printed 'P') of the
// admissions in the section, with what the in-patient hand-over fills the entry from; the text
// is the beginning of the last name ("LAST, FIRST" keeps the part before the comma; empty: all).
// The stored civil-status letters come as the entry's codes 0 to 3.
RecordSet spRadio_NurseRequest_AllSecs(Connection &c, const ProcArgs &a)
{
    const QString rev = a[2].trimmed();
    const QString name = a[3].section(QLatin1Char(','), 0, 0).trimmed();
    const QString sql =
        QStringLiteral(
            "SELECT p.HospNum, L.IDNum AS IdNum, m.LastName, m.FirstName, m.MiddleName, "
            "L.ItemID, COALESCE(E.Description, '') AS Description, m.HouseStreet, m.Barangay, "
            "m.Town, m.Sex, CASE m.CivilStatus WHEN 'C' THEN '0' WHEN 'S' THEN '1' "
            "WHEN 'M' THEN '2' WHEN 'W' THEN '3' ELSE COALESCE(m.CivilStatus, '') END "
            "AS CivilStatusId, m.BirthDate, p.AdmDate, p.RoomID, "
            "COALESCE(L.Remarks, '') AS Remarks, L.RequestNum, L.RevenueID, "
            "COALESCE(L.StationID, '') AS StationID, COALESCE(L.Stat, '') AS Stat, "
            "COALESCE(L.RecordStatus, '') AS RecordStatus "
            "FROM station.tbNurseCommunicationFile L "
            "INNER JOIN patient_data.tbPatient p ON p.IDNum = L.IDNum "
            "INNER JOIN patient_data.tbMaster m ON m.HospNum = p.HospNum "
            "LEFT JOIN radiology.tbBillExamListing E ON E.RevenueID = L.RevenueID "
            "AND E.ItemID = L.ItemID "
            "WHERE L.RevenueID = ? AND (L.RecordStatus IS NULL OR L.RecordStatus IN ('', 'P')) "
            "AND %1 ORDER BY m.LastName, m.FirstName, L.RequestNum, L.ItemID")
            .arg(c.dialect().likeAnyCaseSql(QStringLiteral("m.LastName")));
    return c.query(sql, {rev, likeBeginsWith(withStoredApostrophes(name))});
}

} // namespace

void registerInpatientEntryProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_NurseRequest_AllSecs"), {3},
                 spRadio_NurseRequest_AllSecs);
    registry.add(QStringLiteral("Radiology..Radio_CheckClearance"), {2}, Radio_CheckClearance);
}

} // namespace ris::db
