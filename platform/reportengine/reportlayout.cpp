/*
 * Lays a report out as one long list of lines measured in dots of 1/720 inch, cuts that list into
 * pages and paints one page at a time. The build starts with the body, because its first context,
 * the whole main report, is what the page header and footer are resolved against. Pagination comes
 * last, since it needs the heights of both. Detail cells are formatted and shortened while the
 * body is built, whereas the tokens in row texts wait until painting, when page numbers and group
 * ends are known. Lines refer to contexts, cells and documents by index and to reports and row
 * definitions by pointer, so the report must outlive its layout.
 */
#include "platform/reportengine/reportlayout.h"
#include "platform/reportengine/composedtext.h"
#include "platform/reportengine/reportengine.h"
#include "platform/richtext/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ris::report {

namespace {

// Column widths come in millimetres: 25.4 mm make 720 dots, so a 20 mm column is about 567 dots
// wide.
constexpr double kDotsPerMm = 720.0 / 25.4;
constexpr double kPad = 25; // dots between a column's edge and its text
// The rich text's documents lay out in pixels of 1/96 inch.
constexpr double kDotsPerDocUnit = 720.0 / 96.0;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kRule(0x70, 0x70, 0x70);

int qtAlign(Align a)
{
    switch (a) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Size is in points and a point is ten dots, so a 10 point row gets 145 dots, the letters plus 45
// dots of spacing.
double textHeight(double size)
{
    return size * 14.5;
}
// Detail rows sit a little tighter than text rows: 135 dots at 10 points against 145.
double detailHeight(double size)
{
    return size * 13.5;
}

} // namespace

// The painter is scaled so that one unit is one dot, so the size is set in pixels, ten to the
// point, and does not depend on the device: 8.5 points gives 85. The lower limit of 1 is there
// because Qt refuses a pixel size of zero or less. Family is part of the match because a subreport
// may use another font than its parent.
QFont Layout::font(const Report &r, double size, bool bold, bool italic) const
{
    // A report uses a handful of fonts, asked for on every line.
    const QString &family = r.def().font;
    for (const FontChoice &f : m_fonts)
        if (f.size == size && f.bold == bold && f.italic == italic && f.family == family)
            return f.font;
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(size * 10))));
    f.setBold(bold);
    f.setItalic(italic);
    m_fonts.push_back({family, size, bold, italic, f});
    return f;
}

std::unique_ptr<Layout> Layout::build(Report &report)
{
    auto l = std::make_unique<Layout>();
    l->main = &report;
    l->printed = QDateTime::currentDateTime();
    // The paint area excludes the margins, and ten dots to the point turn it into layout units:
    // 540 points across become 5400 dots.
    const QRectF area = report.pageLayout().paintRect(QPageLayout::Point);
    l->width = area.width() * 10;
    l->height = area.height() * 10;
    // Must run before the header and footer rows are added: it creates context 0, which those rows
    // name, and resolving their conditions reads that context.
    l->addBody(report, false);
    const ReportDef &d = report.def();
    l->addRows(report, d.pageHeader, 0, false, l->header);
    // The main report's headings belong to the page header, so they come back on every page. The
    // 30 extra dots hold the rule under the text, and painting takes the same 30 off again.
    if (!d.columns.empty() && d.columnHeadings)
        l->header.push_back(
            {Line::Headings, &report, nullptr, 0, -1, textHeight(d.detailSize) + 30, false});
    l->addRows(report, d.pageFooter, 0, false, l->footer);
    for (const Line &line : l->header)
        l->headerHeight += line.height;
    for (const Line &line : l->footer)
        l->footerHeight += line.height;
    // At least a fifth of the page must be left for the body. On a height of 8000 dots, a header
    // and footer of more than 6400 together are refused, which also keeps the body height in
    // paginate positive.
    if (l->headerHeight + l->footerHeight > l->height * 0.8)
        throw ReportError(QStringLiteral("%1: the page header and footer leave no room for the "
                                         "report on the page.")
                              .arg(report.fileName()));
    l->paginate();
    return l;
}

// Measures the rows of one band and appends them to the given list. The context index decides
// which rows of data their tokens, counts and sums see. Keep marks group headers, which paginate
// holds together with the line after them.
void Layout::addRows(Report &r, const std::vector<RowDef> &rows, int context, bool keep,
                     std::vector<Line> &into)
{
    for (const RowDef &row : rows) {
        Line line{Line::Text, &r, &row, context, -1, 0, keep};
        // A row whose condition resolves to blank is dropped here and takes no space. This is
        // settled once, before there are any pages, so a condition cannot depend on the page the
        // row lands on.
        if (!row.showIf.isEmpty() && resolve(row.showIf, line, 0).trimmed().isEmpty())
            continue;
        switch (row.kind) {
        case RowDef::Text:
            line.height = row.height > 0 ? row.height * 10 : textHeight(row.size);
            break;
        case RowDef::Rule:
            line.kind = Line::Rule;
            // The rule's thickness in points becomes dots, plus 50 dots of air shared above and
            // below, as painting draws it at mid height: a 1 point rule takes 60 dots.
            line.height = row.size * 10 + 50;
            break;
        case RowDef::Space:
            line.kind = Line::Space;
            line.height = row.height * 10;
            break;
        case RowDef::Totals:
            line.kind = Line::Totals;
            line.height = textHeight(row.size) + 30;
            break;
        // Adds its own lines, one per slice, and none of them is marked to stay with the next, so
        // a long text can run over several pages.
        case RowDef::RichText:
            addRichText(r, row, context, into);
            continue;
        case RowDef::Subreport: {
            // The subreport's whole body is laid out in place at this point. It borrows the
            // parent's connection only when it has none, and this must happen before addBody,
            // which asks for its data.
            Report *sub = r.OpenSubreport(row.subreport);
            if (sub->connection() == nullptr)
                sub->setConnection(r.connection());
            addBody(*sub, true);
            continue;
        }
        }
        into.push_back(line);
    }
}

// Lays the stored text out as a document as wide as the page and cuts it into slices, each a line
// of its own that paginate can place. The text comes from the context's first row; with no row, no
// such field or a blank text, nothing is added and no space is used.
void Layout::addRichText(Report &r, const RowDef &row, int context, std::vector<Line> &into)
{
    const Context &ctx = contexts[context];
    QString stored;
    if (ctx.row >= 0) {
        const int idx = ctx.report->data().fieldIndex(row.richField);
        if (idx >= 0)
            stored = ctx.report->data().rows.fieldAt(ctx.row, idx).text();
    }
    if (stored.trimmed().isEmpty())
        return;
    auto doc = std::make_unique<QTextDocument>();
    QFont base(r.def().font);
    base.setPointSizeF(row.size);
    doc->setDefaultFont(base);
    doc->setDocumentMargin(0);
    richtext::readStoredRtf(stored, *doc);
    // The width is handed over in document units: 5400 dots are 720 units at 7.5 dots each.
    doc->setTextWidth(width / kDotsPerDocUnit);
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const double total = layout->documentSize().height();

    // A page may end only between lines: at a line's foot that no other line (a neighbouring
    // table cell's) runs across.
    std::vector<std::pair<double, double>> spans;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *tl = b.layout();
        if (!tl)
            continue;
        const QRectF box = layout->blockBoundingRect(b);
        // A line's y counts from its block's layout, so the block's place in the document is added
        // to make lines from different blocks and table cells comparable.
        const double origin = box.top() - tl->boundingRect().top();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            spans.emplace_back(origin + line.y(), origin + line.y() + line.height());
        }
    }
    std::vector<double> breaks;
    // Suppose one cell has lines at 0 to 20 and 20 to 40 and its neighbour a line at 0 to 30. The
    // foot at 20 cuts through the neighbour's line and the foot at 30 through the second line, so
    // 40 is the first possible break. The 0.01 margin absorbs rounding between lines that merely
    // touch.
    for (const auto &[top, bottom] : spans) {
        bool inside = false;
        for (const auto &[t, b] : spans)
            inside = inside || (t < bottom - 0.01 && b > bottom + 0.01);
        if (!inside && bottom > 0 && bottom < total)
            breaks.push_back(bottom);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end(),
                             [](double a, double b) { return std::abs(a - b) < 0.01; }),
                 breaks.end());
    // The document's full height closes the last slice, so space below the last line is kept too.
    breaks.push_back(total);

    const int index = int(documents.size());
    documents.push_back(std::move(doc));
    double top = 0;
    // Breaks at 40 and 90 give a slice from 0 to 40 and one from 40 to 90; the second is 50 units,
    // or 375 dots, high and remembers 40 as its top. Slices of next to no height, as when the last
    // foot all but meets the total, are skipped.
    for (double bottom : breaks) {
        if (bottom - top < 0.01)
            continue;
        Line line{Line::RichText, &r, &row, context, index, (bottom - top) * kDotsPerDocUnit,
                  false,          top};
        into.push_back(line);
        top = bottom;
    }
}

// Appends one report's body to the shared line list: report header, then groups and detail rows in
// the data's sorted order, then report footer. It is called again, through addRows, for a
// subreport. Since contexts may grow during such a call, open groups are held as indexes and not
// as references.
void Layout::addBody(Report &r, bool sub)
{
    const ReportDef &d = r.def();
    const ResultData &data = r.data();
    const int n = int(data.order.size());

    // Columns across the paint area: fixed widths first, the rest shared by the columns without
    // one; too wide a set is narrowed to fit.
    Columns cols;
    double fixed = 0;
    int stretch = 0;
    for (const ColumnDef &c : d.columns) {
        fixed += c.width * kDotsPerMm;
        stretch += c.width <= 0 ? 1 : 0;
    }
    const double minStretch = 15 * kDotsPerMm;
    // With 190 mm of paper, 200 mm of fixed columns and one open column, the open one keeps its
    // minimum of 15 mm and the fixed ones shrink by (190 - 15) / 200 = 0.875, so a 40 mm column
    // becomes 35 mm.
    const double scale =
        fixed + stretch * minStretch > width ? (width - stretch * minStretch) / fixed : 1.0;
    const double share = stretch ? std::max(minStretch, (width - fixed * scale) / stretch) : 0;
    double x = 0;
    for (const ColumnDef &c : d.columns) {
        const double w = c.width > 0 ? c.width * kDotsPerMm * scale : share;
        cols.x.push_back(x);
        cols.w.push_back(w);
        x += w;
    }
    columns.insert(&r, cols);

    const int all = int(contexts.size());
    // The context for the whole report covers positions 0 up to, but not including, n. Its row is
    // the first in sorted order, or -1 when there is no data, which the field lookups test for.
    contexts.push_back({&r, 0, n, n ? data.order[0] : -1});
    addRows(r, d.reportHeader, all, false, lines);
    // A subreport has no page header of its own, so its headings are an ordinary body line and
    // appear once, above its rows.
    if (sub && !d.columns.empty() && d.columnHeadings)
        lines.push_back(
            {Line::Headings, &r, nullptr, all, -1, textHeight(d.detailSize) + 30, false});

    const QFont detailFont = font(r, d.detailSize, false);
    const QFontMetricsF fm(detailFont);
    // Most cells fall well short of their column: the sum of their characters' own advances,
    // with room to spare for kerning, settles them without shaping the text. The rest are
    // measured once for each distinct text.
    double ascii[127] = {};
    for (char16_t ch = 32; ch < 127; ++ch)
        ascii[ch] = fm.horizontalAdvance(QChar(ch));
    QHash<QString, double> measured;
    const auto fits = [&](const QString &text, double w) {
        double sum = 0;
        bool plain = true;
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u < 32 || u >= 127) {
                plain = false;
                break;
            }
            sum += ascii[u];
        }
        // The quick sum gets 5 percent and an average character on top: a sum of 300 with an
        // average of 50 passes when the column has 365 or more. Failing here does not mean the
        // text is too wide, only that it has to be measured.
        if (plain && sum * 1.05 + fm.averageCharWidth() <= w)
            return true;
        auto it = measured.constFind(text);
        if (it == measured.constEnd())
            it = measured.insert(text, fm.horizontalAdvance(text));
        return *it <= w;
    };
    const double rowHeight = detailHeight(d.detailSize);
    const int levels = int(d.groups.size());
    std::vector<int> open(levels, -1);
    // Closes groups from the innermost out to the given level, so inner footers come before outer
    // ones. The end must be set before the footer is added, as a condition in the footer may
    // already use the group's count or sum. The position is the first row after the group.
    const auto closeFrom = [&](int level, int position) {
        for (int g = levels - 1; g >= level; --g) {
            contexts[open[g]].last = position;
            addRows(r, d.groups[g].footer, open[g], false, lines);
        }
    };
    for (int i = 0; i < n; ++i) {
        const int row = data.order[i];
        // The outermost level whose value differs from the previous row's, or levels when none
        // does. The first row opens every level.
        int changed = levels;
        if (i == 0) {
            changed = 0;
        } else {
            const int prev = data.order[i - 1];
            for (int g = 0; g < levels; ++g) {
                if (data.rows.fieldAt(row, data.groupIdx[g]).text() !=
                    data.rows.fieldAt(prev, data.groupIdx[g]).text()) {
                    changed = g;
                    break;
                }
            }
        }
        if (changed < levels) {
            if (i > 0)
                closeFrom(changed, i);
            // A change at an outer level reopens all levels inside it, even where the inner value
            // stayed the same, so that inner totals start again under the new outer group.
            for (int g = changed; g < levels; ++g) {
                open[g] = int(contexts.size());
                // The end is provisionally n until closeFrom sets it. Header texts are resolved at
                // painting, when the group is closed, so a count printed in a group header covers
                // just that group.
                contexts.push_back({&r, i, n, row});
                if (g == 0 && !sub) {
                    // Recorded before the header rows are added, so it points at the group's first
                    // line, be that a header or, without one, its first detail row.
                    outerGroupLine.push_back(int(lines.size()));
                    outerGroupValue.push_back(data.rows.fieldAt(row, data.groupIdx[0]).text());
                }
                addRows(r, d.groups[g].header, open[g], true, lines);
            }
        }
        // Remembers where this row's cells begin. The loop below must push exactly one text per
        // column, empty ones included, because painting finds a cell by adding the column number
        // to this start.
        Line line{Line::Detail, &r, nullptr, all, int(cells.size()), rowHeight, false};
        for (std::size_t c = 0; c < d.columns.size(); ++c) {
            const ColumnDef &col = d.columns[c];
            QString text = formatValue(data.rows.fieldAt(row, data.columnIdx[c]), col.format);
            const double w = cols.w[c] - 2 * kPad;
            // A wrapped text that fits on one line needs no breaking: the common case, and the
            // costly one to lay out.
            if (col.wrap && !text.contains(QLatin1Char('\n')) && fits(text, w)) {
                text = text.trimmed();
            } else if (col.wrap) {
                // Broken into at most maxLines lines here, the last one shortened, so the
                // painter only draws the lines.
                QTextLayout tl(text, detailFont);
                tl.beginLayout();
                QStringList parts;
                for (QTextLine tline = tl.createLine(); tline.isValid(); tline = tl.createLine()) {
                    tline.setLineWidth(w);
                    // The last permitted line takes all the text that is left, shortened with an
                    // ellipsis. With a limit of 3, two lines are broken normally and the third
                    // receives the remainder.
                    if (parts.size() + 1 == col.maxLines) {
                        parts << fm.elidedText(text.mid(tline.textStart()).simplified(),
                                               Qt::ElideRight, w);
                        break;
                    }
                    parts << text.mid(tline.textStart(), tline.textLength()).trimmed();
                }
                tl.endLayout();
                text = parts.join(QLatin1Char('\n'));
                const int count = std::max(1, int(parts.size()));
                // The row grows to its tallest cell: a cell of three lines needs two line spacings
                // more than the plain row height, and a shorter cell after it does not shrink the
                // row.
                line.height = std::max(line.height, (count - 1) * fm.lineSpacing() + rowHeight);
            } else if (!fits(text, w)) {
                text = fm.elidedText(text, Qt::ElideRight, w);
            }
            cells.push_back(text);
        }
        lines.push_back(line);
    }
    if (n > 0)
        closeFrom(0, n);
    addRows(r, d.reportFooter, all, false, lines);
}

// Fills pages from top to bottom with pairs of line index and offset within the body. There is at
// least one page, even for a report without lines, so its header and footer still print.
void Layout::paginate()
{
    const double body = height - headerHeight - footerHeight;
    pages.emplace_back();
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double need = lines[i].height;
        // A group header goes to the next page rather than stay alone at the foot of one.
        for (std::size_t j = i; lines[j].keepWithNext && j + 1 < lines.size(); ++j)
            need += lines[j + 1].height;
        // A page is only broken when something is already on it; a line taller than the body
        // therefore goes at the top of a page instead of leaving a blank one before it.
        if (y > 0 && y + std::min(need, body) > body) {
            pages.emplace_back();
            y = 0;
        }
        pages.back().lines.emplace_back(int(i), y);
        y += lines[i].height;
    }
    // Both the group starts and the lines on the pages are in rising order, so a single sweep
    // finds the page of each outer group's first line.
    std::size_t next = 0;
    for (int p = 0; p < int(pages.size()) && next < outerGroupLine.size(); ++p) {
        for (const auto &[li, top] : pages[p].lines) {
            while (next < outerGroupLine.size() && outerGroupLine[next] <= li) {
                groupStarts.append({outerGroupValue[next], p});
                ++next;
            }
        }
    }
}

// Adds the field over the context's positions from first up to, not including, last: first 5 and
// last 8 add positions 5, 6 and 7, each looked up through the sort order. An unknown field gives
// 0.
double Layout::sum(const Context &c, const QString &field) const
{
    const ResultData &data = c.report->data();
    const int idx = data.fieldIndex(field);
    if (idx < 0)
        return 0;
    double total = 0;
    for (int i = c.first; i < c.last; ++i)
        total += data.rows.fieldAt(data.order[i], idx).toDouble();
    return total;
}

// Replaces each {{name}} or {{name|format}} token and copies the text between them unchanged. In
// {{Sum:Fee|0.00}} the name is Sum:Fee and the format 0.00. Names are looked up in the line's own
// report, so a subreport's rows see its parameters and header texts, not the parent's.
QString Layout::resolve(const QString &text, const Line &line, int page) const
{
    if (!text.contains(QLatin1String("{{")))
        return text;
    static const QRegularExpression token(
        QStringLiteral("\\{\\{\\s*([^}|]+?)\\s*(?:\\|([^}]*))?\\}\\}"));
    Report &r = *line.report;
    const Context &ctx = contexts[line.context];
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString name = m.captured(1);
        const QString format = m.captured(2);
        const auto is = [&name](const char *n) {
            return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
        };
        // The order of the tests is the precedence: built-in names, then sums, then parameters,
        // then fields of the context's first row. Title is the exception, giving way to a
        // parameter of that name. A name found nowhere leaves the value unset.
        QVariant value;
        if (is("Page"))
            value = page + 1;
        else if (is("PageCount"))
            value = int(pages.size());
        else if (is("PrintDate"))
            value = printed.date();
        else if (is("PrintTime"))
            value = printed.time();
        else if (is("PrintDateTime"))
            value = printed;
        else if (is("Title") && !r.findParameterField(name))
            value = r.title();
        else if (is("HeaderName") || is("InstitutionName"))
            value = r.HeaderName();
        else if (is("HeaderAddress") || is("InstitutionAddress"))
            value = r.HeaderAddress();
        else if (is("RecordCount"))
            value = int(r.data().order.size());
        else if (is("Count"))
            value = ctx.last - ctx.first;
        else if (name.startsWith(QLatin1String("Sum:"), Qt::CaseInsensitive))
            value = sum(ctx, name.mid(4).trimmed());
        else if (ParameterField *p = r.findParameterField(name))
            value = p->value();
        else if (ctx.row >= 0) {
            const int idx = ctx.report->data().fieldIndex(name);
            if (idx >= 0)
                value = ctx.report->data().rows.fieldAt(ctx.row, idx).value();
        }
        out += formatVariant(value, format);
    }
    out += text.mid(at);
    return out;
}

// Paints one page, counted from 0; an index outside the pages paints nothing. The header starts at
// the top, the body lines are offset by the header's height, and the footer is measured up from
// the bottom edge.
void Layout::paint(QPainter &p, int index)
{
    if (index < 0 || index >= int(pages.size()))
        return;
    // Shaped glyphs hold for one resolution of the device.
    const int dpi = p.device()->logicalDpiX() * 100000 + p.device()->logicalDpiY();
    // Both resolutions are packed into one number, 600 by 600 giving 60000600, so a change in
    // either one empties the cache.
    if (dpi != m_shapedDpi) {
        m_shaped.clear();
        m_shapedDpi = dpi;
    }
    p.save();
    // From here on one painter unit is one dot on any device: at 600 dpi a dot is 600 / 720, about
    // 0.83 device pixels.
    p.scale(p.device()->logicalDpiX() / 720.0, p.device()->logicalDpiY() / 720.0);
    p.setRenderHint(QPainter::Antialiasing);
    double y = 0;
    for (const Line &line : header) {
        paintLine(p, line, y, index);
        y += line.height;
    }
    for (const auto &[li, top] : pages[index].lines)
        paintLine(p, lines[li], headerHeight + top, index);
    y = height - footerHeight;
    for (const Line &line : footer) {
        paintLine(p, line, y, index);
        y += line.height;
    }
    p.restore();
}

void Layout::paintLine(QPainter &p, const Line &line, double y, int page)
{
    Report &r = *line.report;
    const ReportDef &d = r.def();
    const Columns &cols = columns[&r];
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignVCenter;
    switch (line.kind) {
    case Line::Text: {
        const RowDef &row = *line.row;
        p.setFont(font(r, row.size, row.bold, row.italic));
        p.setPen(kInk);
        const QRectF box(0, y, width, line.height);
        if (!row.left.isEmpty())
            p.drawText(box, flags | Qt::AlignLeft, resolve(row.left, line, page));
        if (!row.center.isEmpty())
            p.drawText(box, flags | Qt::AlignHCenter, resolve(row.center, line, page));
        if (!row.right.isEmpty())
            p.drawText(box, flags | Qt::AlignRight, resolve(row.right, line, page));
        break;
    }
    case Line::Rule: {
        p.setPen(QPen(kRule, line.row->size * 10));
        const double at = y + line.height / 2;
        p.drawLine(QPointF(0, at), QPointF(width, at));
        break;
    }
    case Line::Space:
        break;
    case Line::RichText: {
        // For a rich text line, cells holds the document's index, not a position among the detail
        // cells.
        QTextDocument &doc = *documents[size_t(line.cells)];
        const double h = line.height / kDotsPerDocUnit;
        p.save();
        p.translate(0, y);
        p.scale(kDotsPerDocUnit, kDotsPerDocUnit);
        // Pulls the document up so that the slice's top meets the line's y. This happens after
        // scaling, so it is in document units: a slice starting at 40 moves up 40 units, or 300
        // dots.
        p.translate(0, -line.sliceTop);
        // The painter clips to the slice; the layout's clip, a little inside it, leaves out the
        // lines of the neighbouring slices altogether, so no text is written twice in the file.
        const QRectF slice(0, line.sliceTop, doc.textWidth(), h);
        p.setClipRect(slice, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, kInk);
        context.clip = slice.adjusted(0, 0.5, 0, -0.5);
        doc.documentLayout()->draw(&p, context);
        p.restore();
        break;
    }
    case Line::Headings: {
        p.setFont(font(r, d.detailSize, true));
        p.setPen(kInk);
        const double h = line.height - 30;
        for (std::size_t c = 0; c < d.columns.size(); ++c)
            p.drawText(QRectF(cols.x[c] + kPad, y, cols.w[c] - 2 * kPad, h),
                       flags | qtAlign(d.columns[c].align), d.columns[c].heading);
        p.setPen(QPen(kRule, 6));
        const double right = cols.x.empty() ? width : cols.x.back() + cols.w.back();
        p.drawLine(QPointF(0, y + h + 5), QPointF(right, y + h + 5));
        break;
    }
    case Line::Detail:
        paintDetail(p, line, y);
        break;
    // Here the 30 extra dots lie above the text, with the short line over each total in the middle
    // of them, 15 dots down.
    case Line::Totals: {
        const RowDef &row = *line.row;
        const Context &ctx = contexts[line.context];
        p.setFont(font(r, row.size, row.bold));
        const double top = y + 30;
        const double h = line.height - 30;
        // The label goes into the first column that shows no total; -1 means none was found, and
        // the label then starts at the left edge.
        int labelAt = -1;
        double right = 0;
        for (std::size_t c = 0; c < d.columns.size(); ++c) {
            const ColumnDef &col = d.columns[c];
            QString text;
            // Fields are matched to columns whatever their case. A count is the number of rows in
            // the line's context, and any other function name is treated as a sum in the column's
            // own format. If a field is listed twice, the later entry wins.
            for (const auto &[field, fn] : row.totals) {
                if (field.compare(col.field, Qt::CaseInsensitive) != 0)
                    continue;
                text = fn == QLatin1String("count") ? QString::number(ctx.last - ctx.first)
                                                    : formatVariant(sum(ctx, field), col.format);
            }
            if (text.isEmpty()) {
                if (labelAt < 0)
                    labelAt = int(c);
                continue;
            }
            p.setPen(QPen(kRule, 4));
            p.drawLine(QPointF(cols.x[c] + kPad, y + 15),
                       QPointF(cols.x[c] + cols.w[c] - kPad, y + 15));
            p.setPen(kInk);
            p.drawText(QRectF(cols.x[c] + kPad, top, cols.w[c] - 2 * kPad, h),
                       flags | qtAlign(col.align), text);
            right = cols.x[c];
        }
        if (!row.label.isEmpty()) {
            const double x = labelAt >= 0 ? cols.x[labelAt] : 0;
            p.setPen(kInk);
            p.drawText(QRectF(x + kPad, top, std::max(right - x, width / 3), h),
                       flags | Qt::AlignLeft, resolve(row.label, line, page));
        }
        break;
    }
    }
}

// Gives the glyphs and width of one cell text, put together from single characters where compose
// can do it, otherwise laid out in full and cached. The reference may point at m_composed, which
// the next call overwrites, or into a cache that the next call may empty, so the caller must
// finish with it before asking again.
const Layout::Shaped &Layout::shaped(QPainter &p, DetailShapes &shapes, const QString &text)
{
    QHash<QString, Shaped> &cache = shapes.texts;
    if (cache.size() > 100000)
        cache.clear();
    auto it = cache.find(text);
    if (it != cache.end())
        return *it;
    // Put together afresh each time: cheaper than keeping the census's every patient name.
    if (shapes.characters.compose(p, text, m_composed.runs, m_composed.advance))
        return m_composed;
    Shaped s;
    layOutLine(p, text, s.runs, s.advance);
    return *cache.insert(text, s);
}

void Layout::paintDetail(QPainter &p, const Line &line, double y)
{
    Report &r = *line.report;
    const ReportDef &d = r.def();
    const Columns &cols = columns[&r];
    p.setFont(font(r, d.detailSize, false));
    p.setPen(kInk);
    // Centres a single text line of 11.5 dots per point in the 13.5 dot row: at 8 points that is
    // (108 - 92) / 2 = 8 dots above the text.
    const double pad = (detailHeight(d.detailSize) - d.detailSize * 11.5) / 2;
    // Kept per report because a subreport may have another font or detail size, which would make
    // the same text's glyphs differ.
    DetailShapes &shapes = m_shaped[&r];
    // The whole row's glyphs go out as one run per font: every text item the PDF writer gets
    // costs it a state change and a text object of its own.
    struct Run {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    QVarLengthArray<Run, 2> row;
    for (std::size_t c = 0; c < d.columns.size(); ++c) {
        const QString &text = cells[line.cells + c];
        if (text.isEmpty())
            continue;
        const ColumnDef &col = d.columns[c];
        const QRectF box(cols.x[c] + kPad, y + pad, cols.w[c] - 2 * kPad, line.height - pad);
        const bool rightOrCentre = col.align != Align::Left;
        // These cells are drawn by Qt at once and take no part in the shared runs. For broken text
        // the single line flag must stay off, as it would turn the line breaks made in addBody
        // into spaces.
        if ((col.wrap && text.contains(QLatin1Char('\n'))) ||
            (rightOrCentre && text.at(0).isSpace())) {
            const int flags = col.wrap && text.contains(QLatin1Char('\n'))
                                  ? Qt::TextWordWrap
                                  : Qt::TextSingleLine | Qt::TextDontClip;
            p.drawText(box, flags | Qt::AlignTop | qtAlign(col.align), text);
            continue;
        }
        const Shaped &s = shaped(p, shapes, text);
        double x = box.left();
        // The advance places the text: in a box from 1000 to 1400, a text 150 wide starts at 1250
        // when aligned right and at 1125 when centred.
        if (col.align == Align::Right)
            x = box.right() - s.advance;
        else if (col.align == Align::Center)
            x = box.left() + (box.width() - s.advance) / 2;
        const QPointF at(x, box.top());
        for (const QGlyphRun &g : s.runs) {
            const QRawFont f = g.rawFont();
            Run *run = nullptr;
            for (Run &candidate : row)
                if (candidate.font == f)
                    run = &candidate;
            if (!run) {
                row.append(Run{f, {}, {}});
                run = &row.back();
            }
            // Glyphs and positions must grow together, one position for each glyph. Positions are
            // moved to the cell's place on the page here, which lets cells from different columns
            // share a run drawn from the origin.
            run->glyphs += g.glyphIndexes();
            for (const QPointF &pos : g.positions())
                run->positions.append(pos + at);
        }
    }
    for (const Run &run : row) {
        QGlyphRun g;
        g.setRawFont(run.font);
        g.setGlyphIndexes(run.glyphs);
        g.setPositions(run.positions);
        p.drawGlyphRun(QPointF(0, 0), g);
    }
}

} // namespace ris::report
