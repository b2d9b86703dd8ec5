// The template procedures of the interpretation build file over radiology.tbRadInterpretations,
// keyed by (RevenueID, Code).
#include "database/interpretations.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/procedures.h"
#include "database/sqlfunctions.h"
#include "database/textmatch.h"

namespace ris::db {

namespace {

// RevenueID, search text, (unused), doctor code: the section's templates whose code or
// description holds the text (an apostrophe also as the stored backtick), by code. The list
// keeps every radiologist's templates: it is the section's master file.
RecordSet spRadio_ViewInterpretation(Connection &c, const ProcArgs &a)
{
    const QString typed = a[2].trimmed();
    const QString pattern = QLatin1Char('%') + likeEscaped(typed) + QLatin1Char('%');
    const QString stored =
        QLatin1Char('%') + likeEscaped(withStoredApostrophes(typed)) + QLatin1Char('%');
    return c.query(
        QStringLiteral("SELECT i.Code, i.Description, "
                       "CASE WHEN i.Normal = '1' THEN 'Normal' ELSE 'Complicated' END "
                       "AS Classification, e.Description AS Exam, ") +
            sql::doctorsName(QStringLiteral("i.RadCode")) +
            QStringLiteral(" AS Radiologist, COALESCE(i.Gender, 'N') AS Gender "
                           "FROM radiology.tbRadInterpretations i "
                           "LEFT JOIN radiology.tbBillExamListing e ON e.ItemID = i.ExamCode "
                           "AND e.RevenueID = i.RevenueID "
                           "WHERE i.RevenueID = ? AND (UPPER(i.Code) LIKE UPPER(?) ESCAPE '\\' "
                           "OR UPPER(COALESCE(i.Description, '')) LIKE UPPER(?) ESCAPE '\\' "
                           "OR UPPER(COALESCE(i.Description, '')) LIKE UPPER(?) ESCAPE '\\') "
                           "ORDER BY i.Code"),
        {a[1].trimmed(), pattern, pattern, stored});
}

bool exists(Connection &c, const QString &revenueId, const QString &code)
{
    return !c.query(QStringLiteral("SELECT Code FROM radiology.tbRadInterpretations "
                                   "WHERE RevenueID = ? AND Code = ?"),
                    {revenueId, code})
                .eof();
}

// RevenueID, Code, Description, SectionID, Interpretation, Normal, ExamCode, RadCode, Gender.
RecordSet spRadio_InsertInterpret(Connection &c, const ProcArgs &a)
{
    if (a[2].size() > kTemplateCodeLength)
        throw DbError(
            QStringLiteral("A template code has at most %1 characters.").arg(kTemplateCodeLength));
    if (exists(c, a[1], a[2]))
        throw DbError(
            QStringLiteral("The section already has a template with the code %1.").arg(a[2]));
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadInterpretations (RevenueID, Code, "
                             "Description, SectionID, Interpretation, Normal, ExamCode, RadCode, "
                             "Gender) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]});
    return {};
}

// RevenueID, Code, Description, SectionID, Interpretation, Normal, ExamCode, the exam code again
// (the second exam of the row, kept equal), RadCode, Gender. Updated: the rows rewritten.
RecordSet spRadio_UpdateInterpret(Connection &c, const ProcArgs &a)
{
    const int updated =
        c.execute(QStringLiteral("UPDATE radiology.tbRadInterpretations SET Description = ?, "
                                 "SectionID = ?, Interpretation = ?, Normal = ?, ExamCode = ?, "
                                 "RadCode = ?, Gender = ? WHERE RevenueID = ? AND Code = ?"),
                  {a[3], a[4], a[5], a[6], a[7], a[9], a[10], a[1], a[2]});
    return RecordSet::fromRows({QStringLiteral("Updated")}, {{updated}});
}

// RevenueID, Code. Deleted: the rows removed.
RecordSet spRadio_DeleteInterpret(Connection &c, const ProcArgs &a)
{
    const int deleted = c.execute(
        QStringLiteral(
            "DELETE FROM radiology.tbRadInterpretations WHERE RevenueID = ? AND Code = ?"),
        {a[1], a[2]});
    return RecordSet::fromRows({QStringLiteral("Deleted")}, {{deleted}});
}

// RevenueID, Code: the row of that code, none when the section has no such template.
RecordSet spRadio_CheckExistInterpretation(Connection &c, const ProcArgs &a)
{
    return c.query(QStringLiteral("SELECT Code, Description FROM radiology.tbRadInterpretations "
                                  "WHERE RevenueID = ? AND Code = ?"),
                   {a[1], a[2]});
}

// Hospital name, address, RevenueID, the code shown: the section's templates for the printed
// list, with the hospital's lines and the code on every row for the report's heading.
RecordSet spRadio_ReportCodedInterpretation(Connection &c, const ProcArgs &a)
{
    return c.query(
        QStringLiteral("SELECT i.Code, i.Description, "
                       "CASE WHEN i.Normal = '1' THEN 'Normal' ELSE 'Complicated' END "
                       "AS Classification, e.Description AS Exam, ") +
            sql::doctorsName(QStringLiteral("i.RadCode")) +
            QStringLiteral(" AS Radiologist, CASE COALESCE(i.Gender, 'N') WHEN 'M' THEN 'Male' "
                           "WHEN 'F' THEN 'Female' ELSE 'No Data' END AS Gender, "
                           "r.SectionName AS SectionName "
                           "FROM radiology.tbRadInterpretations i "
                           "LEFT JOIN radiology.tbBillExamListing e ON e.ItemID = i.ExamCode "
                           "AND e.RevenueID = i.RevenueID "
                           "LEFT JOIN radiology.tbRadiologyRevenues r ON r.RevenueID = i.RevenueID "
                           "WHERE i.RevenueID = ? ORDER BY i.Code"),
        {a[3].trimmed()});
}

QString tableColumns()
{
    QStringList names;
    for (int k = 1; k <= 13; ++k)
        names << QStringLiteral("FieldName%1").arg(k);
    for (int k = 1; k <= 28; ++k)
        names << QStringLiteral("Cell%1").arg(k, 2, 10, QLatin1Char('0'));
    return names.join(QStringLiteral(", "));
}

// Mode '0': mode, code, RevenueID, the 13 labels and the 28 cells; the table of that code and
// section is replaced. Mode '1': mode, code, RevenueID; the stored table as one row: RevenueID,
// Code, FieldName1 to FieldName13, the row and column counts, then the cells from position 17.
RecordSet Radio_InterpretationTable(Connection &c, const ProcArgs &a)
{
    if (a[1] == QLatin1String("1"))
        return c.query(QStringLiteral("SELECT RevenueID, Code, ") +
                           QStringLiteral("FieldName1, FieldName2, FieldName3, FieldName4, "
                                          "FieldName5, FieldName6, FieldName7, FieldName8, "
                                          "FieldName9, FieldName10, FieldName11, FieldName12, "
                                          "FieldName13, 7 AS TableRows, 4 AS TableColumns, ") +
                           tableColumns().section(QStringLiteral(", "), 13) +
                           QStringLiteral(" FROM radiology.tbRadInterpretTable "
                                          "WHERE RevenueID = ? AND Code = ?"),
                       {a[3], a[2]});
    if (a[1] != QLatin1String("0"))
        throw DbError(QStringLiteral("Radio_InterpretationTable: unknown mode %1").arg(a[1]));
    c.execute(QStringLiteral("DELETE FROM radiology.tbRadInterpretTable "
                             "WHERE RevenueID = ? AND Code = ?"),
              {a[3], a[2]});
    QVariantList values{a[3], a[2]};
    for (int k = 4; k <= 44; ++k)
        values << a[k];
    c.execute(QStringLiteral("INSERT INTO radiology.tbRadInterpretTable (RevenueID, Code, ") +
                  tableColumns() + QStringLiteral(") VALUES (?, ?") +
                  QStringLiteral(", ?").repeated(41) + QStringLiteral(")"),
              values);
    return {};
}

} // namespace

void registerInterpretationProcedures(ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ViewInterpretation"), {4},
                 spRadio_ViewInterpretation);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_InsertInterpret"), {9},
                 spRadio_InsertInterpret);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_UpdateInterpret"), {10},
                 spRadio_UpdateInterpret);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_DeleteInterpret"), {2},
                 spRadio_DeleteInterpret);
    registry.add(QStringLiteral("Radiology..spRadio_CheckExistInterpretation"), {2},
                 spRadio_CheckExistInterpretation);
    registry.add(QStringLiteral("RADIOLOGY..spRadio_ReportCodedInterpretation"), {4},
                 spRadio_ReportCodedInterpretation);
    registry.add(QStringLiteral("RADIOLOGY..Radio_InterpretationTable"), {44, 3},
                 Radio_InterpretationTable);
}

} // namespace ris::db
