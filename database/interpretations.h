#pragma once

// The section's coded interpretations (result templates) as their build file keeps them: the
// marks shown beside a loaded template, and the save and delete over the registered template
// procedures. Codes and texts go as binds; the text is stored as the caller hands it (RTF with
// backticks for apostrophes).

#include <QString>
#include <QStringList>
#include <optional>

namespace ris::db {

class Connection;
class RecordSet;

// The template's exam name (empty without an exam row), gender (NULL as "N"), radiologist code
// and that radiologist's name; nothing when the section has no template of that code (trimmed).
struct TemplateMarks {
    QString examName;
    QString gender;
    QString radCode;
    QString radName;
};
std::optional<TemplateMarks> templateMarks(Connection &c, const QString &revenueId,
                                           const QString &code);

// The equipment of the section's template of that code (NULL as empty); nothing unless exactly
// one row has the code.
std::optional<QString> templateEquipment(Connection &c, const QString &revenueId,
                                         const QString &code);

// A template as its save writes it; the texts as the boxes hold them.
struct TemplateEntry {
    QString revenueId;
    QString code;
    QString description;
    QString sectionId;
    QString interpretation; // stored form
    QString normal;         // "1" or "0"
    QString examCode;
    QString radCode;
    QString gender; // "M", "F" or "N"
};
// The longest template code: the build file's code box holds no more, so a longer stored code
// could never be opened again for an edit or a delete.
constexpr int kTemplateCodeLength = 4;
// spRadio_InsertInterpret; throws DbError when the section already has the code or the code is
// longer than kTemplateCodeLength.
void insertTemplate(Connection &c, const TemplateEntry &t);
// spRadio_UpdateInterpret, the exam code given twice; false when the section has no template of
// that code, so nothing was rewritten.
bool updateTemplate(Connection &c, const TemplateEntry &t);
// spRadio_DeleteInterpret; false when the section had no template of that code.
bool deleteTemplate(Connection &c, const QString &revenueId, const QString &code);
// spRadio_CheckExistInterpretation: true when the section has a template of that code.
bool templateCodeExists(Connection &c, const QString &revenueId, const QString &code);
// spRadio_ViewInterpretation: the section's templates whose code or description holds the text.
RecordSet templateList(Connection &c, const QString &revenueId, const QString &search,
                       const QString &doctorId);

// A template's measurement table: the 13 labels (two heads, four sub-heads, seven row labels)
// and the 28 cells, row by row.
struct InterpretationTable {
    QStringList labels;
    QStringList cells;
};
// Radio_InterpretationTable mode '1': the table last stored for the code and section, nothing
// when none was; a NULL reads as empty.
std::optional<InterpretationTable> interpretationTable(Connection &c, const QString &code,
                                                       const QString &revenueId);
// Radio_InterpretationTable mode '0': replaces the table of the code and section.
void storeInterpretationTable(Connection &c, const QString &code, const QString &revenueId,
                              const InterpretationTable &table);

} // namespace ris::db
