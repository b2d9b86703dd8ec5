// A patient's earlier results, which the result window lists beside the one being read, and
// the search of a section's result templates.

#include "database/connection.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// The list's columns by position, as the windows read them: 1 to 5, 10 and 17 are shown, 18 is
// the request number and 20 the reader's doctor code.
QString previousResultColumns()
{
    return QStringLiteral("SELECT r.ResultDate AS \"Result Date\", r.Examination AS "
                          "\"Examination\", ") +
           sql::doctorsName(QStringLiteral("r.RadCode")) +
           QStringLiteral(
               " AS \"Reader\", s.SectionName AS \"Section\", CASE WHEN COALESCE(r.VerifyByID, '') "
               "<> "
               "'' AND r.VerifyDate IS NOT NULL THEN 'VERIFIED' ELSE 'DRAFT' END AS \"Status\", "
               "r.RevenueID, r.ItemCode, r.IdNum, r.HospNum, ") +
           sql::employeeName(QStringLiteral("r.VerifyByID")) +
           QStringLiteral(" AS \"Verified By\", r.TransDate, r.ExamDate, r.RoomID, r.FileNum, "
                          "r.ControlNum, r.DoctorID, r.VerifyDate AS \"Verify Date\", "
                          "r.RequestNum, r.GType, r.RadCode");
}

// Department (a RevenueID, or '' for all), hospital number; with a flag and a request number,
// that one result with its text.
RecordSet spRadio_ListPreviousResults(Connection &c, const ProcArgs &a)
{
    QString sql = previousResultColumns();
    if (a.count() == 4)
        sql += QStringLiteral(", r.Interpretation, r.ResultDate AS Resultdate");
    sql += QStringLiteral(" FROM radiology.tbRISResult r LEFT JOIN radiology.tbRadiologyRevenues s "
                          "ON s.RevenueID = r.RevenueID WHERE r.HospNum = ?");
    QVariantList values{a[2].trimmed()};
    if (const QString dept = a[1].trimmed(); !dept.isEmpty()) {
        sql += QStringLiteral(" AND r.RevenueID = ?");
        values << dept;
    }
    if (a.count() == 4) {
        sql += QStringLiteral(" AND r.RequestNum = ?");
        values << a[4].trimmed();
    }
    sql += QStringLiteral(" ORDER BY COALESCE(r.ResultDate, r.TransDate) DESC, r.RequestNum DESC");
    const RecordSet rs = c.query(sql, values);
    // The dates as the lists show them.
    static const QStringList dates = {QStringLiteral("Result Date"), QStringLiteral("TransDate"),
                                      QStringLiteral("ExamDate"), QStringLiteral("Verify Date"),
                                      QStringLiteral("Resultdate")};
    std::vector<QVariantList> rows;
    for (int i = 0; i < rs.recordCount(); ++i) {
        QVariantList row;
        for (int col = 0; col < rs.fieldCount(); ++col) {
            const Field f = rs.fieldAt(i, col);
            const bool isDate = dates.contains(rs.fieldName(col), Qt::CaseInsensitive);
            const bool dayOnly = rs.fieldName(col) == QLatin1String("Result Date");
            row << (isDate && !f.isNull() ? QVariant(f.toDateTime().toString(
                                                dayOnly ? QStringLiteral("MM/dd/yyyy")
                                                        : QStringLiteral("MM/dd/yyyy hh:mm AP")))
                                          : f.value());
        }
        rows.push_back(row);
    }
    return RecordSet::fromRows(rs.fieldNames(), rows);
}

// RevenueID, text, exam code, radiologist code, gender: the section's templates whose
// description holds the text, meant for the exam (or for any), the radiologist (or for all)
// and the gender (or for either); description and code first.
RecordSet spRadio_ViewInterpretationByRAdio(Connection &c, const ProcArgs &a)
{
    QString sql = QStringLiteral(
        "SELECT Description AS \"Description\", Code AS \"Code\" FROM "
        "radiology.tbRadInterpretations "
        "WHERE RevenueID = ? AND UPPER(COALESCE(Description, '')) LIKE UPPER(?) ESCAPE '\\'");
    const QString text = a[2].trimmed();
    QVariantList values{a[1].trimmed(), QLatin1Char('%') + likeEscaped(text) + QLatin1Char('%')};
    if (const QString exam = a[3].trimmed(); !exam.isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(ExamCode, '') IN ('', ?)");
        values << exam;
    }
    if (const QString doctor = a[4].trimmed(); !doctor.isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(RadCode, '') IN ('', ?)");
        values << doctor;
    }
    if (const QString gender = a[5].trimmed(); !gender.isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(Gender, 'N') IN ('N', '', ?)");
        values << gender;
    }
    sql += QStringLiteral(" ORDER BY Description, Code");
    return c.query(sql, values);
}

} // namespace

void registerPreviousResultProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("Radiology..spRadio_ListPreviousResults"), {2, 4},
                 spRadio_ListPreviousResults);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ViewInterpretationByRAdio"), {5},
                 spRadio_ViewInterpretationByRAdio);
}

} // namespace ris::db
