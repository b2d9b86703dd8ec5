#pragma once

// The pages of one report: every band row and detail row as a line of a known height, placed on
// pages. Units are "dots" of 1/720 inch (a tenth of a point), so layout never depends on the
// device that paints it.

#include "platform/reportengine/composedtext.h"
#include "platform/reportengine/reportdefinition.h"

#include <QDateTime>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QTextDocument>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace ris::report {

class Report;

struct Layout {
    struct Line {
        enum Kind : unsigned char { Text, Rule, Space, Totals, Headings, Detail, RichText } kind;
        Report *report;    // whose data and columns the line shows
        const RowDef *row; // Text, Rule, Totals
        int context = -1;  // the group (or whole report) a band row belongs to
        int cells = -1;    // Detail: first of its formatted texts in `cells`
        double height = 0; // dots
        bool keepWithNext = false;
        // RichText: the document (`cells` is its index in `documents`) and the top of the
        // slice of it this line shows, in the document's units.
        double sliceTop = 0;
    };
    // The rows a group (or a whole report's footer) sums and counts.
    struct Context {
        Report *report;
        int first, last; // positions in the report's print order, last exclusive
        int row;         // the first row in data, for the group header's fields
    };
    struct Page {
        std::vector<std::pair<int, double>> lines; // body line, its top
    };
    struct Columns {
        std::vector<double> x, w; // dots
    };

    static std::unique_ptr<Layout> build(Report &report);
    void paint(QPainter &painter, int index);

    Report *main = nullptr;
    double width = 0, height = 0; // the paint area, dots
    QDateTime printed;
    std::vector<Line> lines;  // body: report header, groups, details, report footer
    std::vector<Line> header; // page header rows and the column headings
    std::vector<Line> footer; // page footer rows
    double headerHeight = 0, footerHeight = 0, reportHeaderHeight = 0;
    int reportHeaderLines = 0; // the first lines of `lines` are the report header
    std::vector<QString> cells;
    std::vector<Context> contexts;
    std::vector<Page> pages;
    QHash<Report *, Columns> columns;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    QList<QPair<QString, int>> groupStarts; // outermost group value, its page

private:
    void addRows(Report &r, const std::vector<RowDef> &rows, int context, bool keep,
                 std::vector<Line> &into);
    void addBody(Report &r, bool withHeader);
    void paginate();
    void addRichText(Report &r, const RowDef &row, int context, std::vector<Line> &into);
    void paintLine(QPainter &p, const Line &line, double y, int page);
    QString resolve(const QString &text, const Line &line, int page) const;
    double sum(const Context &c, const QString &field) const;
    QFont font(const Report &r, double size, bool bold, bool italic = false) const;
    // A one-line text in the painter's font, shaped once for the whole report: a month's census
    // repeats its days, rooms, exams and doctors on every page, and shaping is most of the cost
    // of painting a cell.
    struct Shaped {
        QList<QGlyphRun> runs; // positions from the line's top left
        double advance = 0;
    };
    struct DetailShapes {
        QHash<QString, Shaped> texts;
        CharacterShapes characters;
    };
    const Shaped &shaped(QPainter &p, DetailShapes &shapes, const QString &text);
    void paintDetail(QPainter &p, const Line &line, double y);
    // Each report's detail texts, shaped in its detail font at m_shapedDpi.
    QHash<const Report *, DetailShapes> m_shaped;
    Shaped m_composed;
    int m_shapedDpi = 0;
    std::vector<int> outerGroupLine; // body lines that open an outermost group
    std::vector<QString> outerGroupValue;
    struct FontChoice {
        QString family;
        double size;
        bool bold, italic;
        QFont font;
    };
    mutable std::vector<FontChoice> m_fonts;
};

} // namespace ris::report
