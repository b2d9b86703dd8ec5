// The in-patient census of one day, prepared for the census reports: every admission in the
// house at the end of that day with its room's nursing station. The reports read the rows back
// by the same date text they are given, so the day's rows are replaced, never added to.

#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"

namespace ris::db {

namespace {

// The census date comes as "yyyy/mm/dd"; the client's other date forms are read as well.
QDate censusDate(const ProcArgs &a)
{
    const QDate d = QDate::fromString(a[1].trimmed(), QStringLiteral("yyyy/MM/dd"));
    if (d.isValid())
        return d;
    const QDate other = a.date(1);
    if (!other.isValid())
        throw DbError(a.procedure() + QStringLiteral(": no census date"));
    return other;
}

// Census date, a second value that no caller fills and nothing reads. The station is the room's
// (the build file's), else the one the admission was recorded under. The names are printed as
// read, so their stored backticks go back to apostrophes.
RecordSet prepareCensus(Connection &c, const ProcArgs &a)
{
    const QDate day = censusDate(a);
    const QString key = day.toString(Qt::ISODate);
    const QString dayEnd =
        day.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
    c.execute(QStringLiteral("DELETE FROM patient_data.tbAdmCensus WHERE CensusDate = ?"), {key});
    c.execute(
        QStringLiteral(
            "INSERT INTO patient_data.tbAdmCensus (CensusDate, IDNum, HospNum, PatientName, Sex, "
            "RoomID, StationID, AdmDate, AttendingDoctor) SELECT ?, p.IDNum, p.HospNum, "
            "REPLACE(TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' "
            "|| COALESCE(m.MiddleName, '')), '`', ?), m.Sex, COALESCE(p.RoomID, ''), "
            "COALESCE(NULLIF(r.stationID, ''), NULLIF(p.stationID, ''), '(NO STATION)'), "
            "p.AdmDate, COALESCE(%1, '') "
            "FROM patient_data.tbPatient p "
            "LEFT JOIN patient_data.tbMaster m ON m.HospNum = p.HospNum "
            "LEFT JOIN build_file.tbCoRoom r ON r.RoomID = p.RoomID "
            "WHERE p.AdmDate < ? AND (p.DcrDate IS NULL OR p.DcrDate >= ?)")
            .arg(sql::doctorsName(QStringLiteral("p.AttendingDR1"))),
        {key, QStringLiteral("'"), dayEnd, dayEnd});
    return {};
}

} // namespace

void registerCensusProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Patient_Data..sp_adm_censusbystation"), {2}, prepareCensus);
    registry.add(QStringLiteral("Patient_Data..sp_adm_censusallpatient"), {2}, prepareCensus);
}

} // namespace ris::db
