#include "database/connection.h"
#include "database/procedures.h"
#include "database/statusletters.h"

namespace ris::db {

namespace {

// Reference number, section. The lines one save wrote under the number in the section, exam
// lines first, for the charge slip; cancelled lines are no longer charged.
RecordSet spRadio_LoadChargeSlip(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral(
            "SELECT L.RequestNum, L.RevenueID, L.ItemID, COALESCE(L.Description, '') AS "
            "Description, L.Quantity, L.Amount, L.LineKind, L.RefNum, L.HospNum, L.IdNum, "
            "L.LastName || ', ' || COALESCE(L.FirstName, '') || ' ' || COALESCE(L.MiddleName, "
            "'') AS PatientName, COALESCE(L.RequestDoctorName, '') AS RequestDoctorName, "
            "L.TransDate, COALESCE(L.EnteredBy, '') AS EnteredBy "
            "FROM radiology.tbRISRequestLine L WHERE L.RefNum = ? AND L.SectionRevenueID = ? "
            "AND (L.LineState IS NULL OR L.LineState <> ?) "
            "ORDER BY CASE WHEN L.LineKind = ? THEN 0 ELSE 1 END, L.RequestNum"),
        {a[1].trimmed(), a[2].trimmed(), QString(letters::line::Cancelled),
         QString(letters::line::Exam)});
}

} // namespace

void registerRequestFormProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_LoadChargeSlip"), {2}, spRadio_LoadChargeSlip);
}

} // namespace ris::db
