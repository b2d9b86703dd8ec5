/*
 * Reads and writes the result templates of a section, partly by direct queries on
 * radiology.tbRadInterpretations and partly through registered procedures. A template is
 * identified by its code and section together. Procedure arguments are positional, so the order of
 * the value lists must stay as the procedures expect it. Updates and deletes learn from the row a
 * procedure returns whether something was changed. The measurement table goes through one
 * procedure both ways, with a leading mode argument that selects reading or storing.
 */
#include "database/interpretations.h"

#include "database/connection.h"
#include "database/functions.h"
#include "database/recordset.h"
#include "database/sqlfunctions.h"

namespace ris::db {

std::optional<TemplateMarks> templateMarks(Connection &c, const QString &revenueId,
                                           const QString &code)
{
    // The exam is a left join on code and section, so a template whose exam is not listed still
    // gives its other marks. doctorsName() is spliced in over the RadCode column and adds no bind.
    RecordSet rs = c.query(
        QStringLiteral("SELECT e.Description AS ExamName, COALESCE(i.Gender, 'N') AS Gender, "
                       "COALESCE(i.RadCode, '') AS RadCode, ") +
            sql::doctorsName(QStringLiteral("i.RadCode")) +
            QStringLiteral(" AS RadName FROM radiology.tbRadInterpretations i "
                           "LEFT JOIN radiology.tbBillExamListing e ON e.ItemID = i.ExamCode "
                           "AND e.RevenueID = i.RevenueID "
                           "WHERE i.Code = ? AND i.RevenueID = ? ORDER BY i.Code"),
        {code.trimmed(), revenueId});
    if (rs.eof())
        return std::nullopt;
    return TemplateMarks{rs.text(QStringLiteral("ExamName")), rs.text(QStringLiteral("Gender")),
                         rs.text(QStringLiteral("RadCode")), rs.text(QStringLiteral("RadName"))};
}

std::optional<QString> templateEquipment(Connection &c, const QString &revenueId,
                                         const QString &code)
{
    RecordSet rs = c.query(QStringLiteral("SELECT Equipment FROM radiology.tbRadInterpretations "
                                          "WHERE Code = ? AND RevenueID = ?"),
                           {code, revenueId});
    if (rs.eof())
        return std::nullopt;
    const QString equipment = rs.text(QStringLiteral("Equipment"));
    // A second row makes the code ambiguous, so no equipment is returned rather than that of an
    // arbitrary row.
    rs.moveNext();
    if (!rs.eof())
        return std::nullopt;
    return equipment;
}

void insertTemplate(Connection &c, const TemplateEntry &t)
{
    c.call(QStringLiteral("RADIOLOGY..spRadio_InsertInterpret"),
           {t.revenueId, t.code, t.description, t.sectionId, t.interpretation, t.normal, t.examCode,
            t.radCode, t.gender});
}

bool updateTemplate(Connection &c, const TemplateEntry &t)
{
    const RecordSet rs = c.call(QStringLiteral("RADIOLOGY..spRadio_UpdateInterpret"),
                                {t.revenueId, t.code, t.description, t.sectionId, t.interpretation,
                                 t.normal, t.examCode, t.examCode, t.radCode, t.gender});
    // No row and a count of 0 both read as nothing updated.
    return !rs.eof() && rs.field(QStringLiteral("Updated")).toInt() > 0;
}

bool deleteTemplate(Connection &c, const QString &revenueId, const QString &code)
{
    const RecordSet rs =
        c.call(QStringLiteral("RADIOLOGY..spRadio_DeleteInterpret"), {revenueId, code});
    return !rs.eof() && rs.field(QStringLiteral("Deleted")).toInt() > 0;
}

bool templateCodeExists(Connection &c, const QString &revenueId, const QString &code)
{
    return !c.call(QStringLiteral("Radiology..spRadio_CheckExistInterpretation"), {revenueId, code})
                .eof();
}

RecordSet templateList(Connection &c, const QString &revenueId, const QString &search,
                       const QString &doctorId)
{
    return c.call(QStringLiteral("RADIOLOGY..spRadio_ViewInterpretation"),
                  {revenueId, search, QString(), doctorId});
}

std::optional<InterpretationTable> interpretationTable(Connection &c, const QString &code,
                                                       const QString &revenueId)
{
    const RecordSet rs = c.call(QStringLiteral("RADIOLOGY..Radio_InterpretationTable"),
                                {QStringLiteral("1"), code, revenueId});
    if (rs.eof())
        return std::nullopt;
    InterpretationTable table;
    // Labels are read by column name, FieldName1 to FieldName13, but cells by position, from index
    // 17 to 44, so the order of the procedure's columns matters here.
    for (int k = 1; k <= 13; ++k)
        table.labels << rs.text(QStringLiteral("FieldName%1").arg(k));
    for (int k = 0; k < 28; ++k)
        table.cells << rs.field(17 + k).text();
    return table;
}

void storeInterpretationTable(Connection &c, const QString &code, const QString &revenueId,
                              const InterpretationTable &table)
{
    QStringList values{QStringLiteral("0"), code, revenueId};
    // value() gives an empty string past the end of a list, so a short table still sends 3 + 13 +
    // 28 = 44 arguments, and entries beyond 13 labels or 28 cells are dropped.
    for (int k = 0; k < 13; ++k)
        values << table.labels.value(k);
    for (int k = 0; k < 28; ++k)
        values << table.cells.value(k);
    c.call(QStringLiteral("RADIOLOGY..Radio_InterpretationTable"), values);
}

} // namespace ris::db
