#pragma once

// The parsed report file, shared by a report and its subreports; never changed after parsing.

#include "database/recordset.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace ris::report {

struct ParameterDef {
    QString name;
    int type = 12;
    QVariant defaultValue;
    // A subreport's field that its opener gives no value takes the main report's field of this
    // name (the subreport follows its report, as a linked subreport did).
    QString link;
};

struct TableDef {
    QString name;
    QString location;
};

enum class Align { Left, Center, Right };

struct ColumnDef {
    QString field;
    QString heading;
    double width = 0; // mm; 0 shares what is left of the page's width
    Align align = Align::Left;
    QString format;
    bool wrap = false;
    int maxLines = 4;
};

// One row of a text band: texts at the left, centre and right, a rule, column totals, or a
// subreport placed here.
struct RowDef {
    enum Kind { Text, Rule, Totals, Space, Subreport, RichText } kind = Text;
    QString left, center, right;
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    double height = 0; // points; 0 follows the font size
    // Totals: field -> "sum" or "count"; the label goes in the first column without a total.
    QList<QPair<QString, QString>> totals;
    QString label;
    QString subreport;
    // RichText: the field of the band's row holding a result's stored rich text (RTF with its
    // apostrophes as backticks, or plain text), drawn across the page and over as many pages as
    // it needs; `size` is the points of text that names no size.
    QString richField;
    // The row prints only when this text, its placeholders filled in, is not blank.
    QString showIf;
};

struct GroupDef {
    QString field;
    std::vector<RowDef> header, footer;
};

struct DataDef {
    QString procedure;  // a registered procedure, or
    QString sql;        // portable SQL with `?` binds and {{Table}} for each table's schema.name
    QStringList values; // parameter names in the procedure's order / the binds' order
};

struct ReportDef {
    QString name;
    QString title;
    QString font = QStringLiteral("DejaVu Sans");
    QPageLayout page;
    std::vector<ParameterDef> parameters;
    std::vector<TableDef> tables;
    DataDef data;
    bool sortGroups = true;
    std::vector<RowDef> reportHeader, pageHeader, pageFooter, reportFooter;
    std::vector<GroupDef> groups;
    std::vector<ColumnDef> columns;
    double detailSize = 8.5;
    bool columnHeadings = true;
};

struct Definition {
    std::vector<ReportDef> reports; // [0] the report, then its subreports
};

// Parses the file's text; throws ReportError naming `name` and what is wrong.
std::shared_ptr<const Definition> parseDefinition(const QByteArray &text, const QString &name);

// The data of one report as it ran: the record set, the row order after grouping and the
// detail columns' field positions.
struct ResultData {
    db::RecordSet rows;
    std::vector<int> order;                    // rows in print order
    std::vector<int> columnIdx;                // field index of each detail column (-1: none)
    std::vector<int> groupIdx;                 // field index of each group's field
    int fieldIndex(const QString &name) const; // -1 when the data has no such field
};

// Formats a value the way the file's formats read: "0.00", "#,##0", "mm/dd/yyyy",
// "hh:nn AM/PM", ... ; an empty format gives the value's text.
QString formatValue(const db::Field &value, const QString &format);
QString formatVariant(const QVariant &value, const QString &format);
bool isDateFormat(const QString &format);
// The old runtime's date tokens as QDateTime::toString reads them.
QString qtDateFormat(const QString &format);
// The same for Excel's number formats.
QString excelDateFormat(const QString &format);

} // namespace ris::report
