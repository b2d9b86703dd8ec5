#include "database/interpretations.h"

#include "database/connection.h"
#include "database/functions.h"
#include "database/recordset.h"
#include "database/sqlfunctions.h"

namespace ris::db {

std::optional<TemplateMarks> templateMarks(Connection &c, const QString &revenueId,
                                           const QString &code)
{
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

} // namespace ris::db
