/*
 * Fills a QTextDocument from the paragraphs and tables the reader collected. buildDocument()
 * gathers neighbouring paragraphs and writes them with placeParas(), and gives a table to
 * placeTable(), which works out merges, fills the cells through placeParas() again and merges
 * last. One cursor moves through the whole document, and a "fresh" flag says whether it stands in
 * an empty block that is to be formatted in place or whether a new block must be inserted.
 */
#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace ris::richtext::detail {
namespace {

double px(int twips)
{
    return twips / TwipsPerPixel;
}

QTextListFormat listFormat(const ListState &l)
{
    QTextListFormat f;
    f.setStyle(l.style);
    // The paragraph's own left margin already holds the RTF indent; Qt's default list indent of 1
    // would be added to it.
    f.setIndent(0);
    if (!l.prefix.isEmpty())
        f.setNumberPrefix(l.prefix);
    // RTF numbers have no suffix unless one is given; Qt's default would add a full stop.
    const bool bullet = l.style == QTextListFormat::ListDisc ||
                        l.style == QTextListFormat::ListCircle ||
                        l.style == QTextListFormat::ListSquare;
    if (!bullet)
        f.setNumberSuffix(l.suffix);
    return f;
}

// With fresh set, the first paragraph takes over the block the cursor is in, as a new document and
// a new cell each have one already. Inserting a block there would leave an empty paragraph in
// front.
void placeParas(QTextCursor &cursor, const QList<Para> &paras, bool fresh)
{
    QTextList *list = nullptr;
    std::optional<ListState> listState;
    for (const Para &p : paras) {
        if (fresh) {
            cursor.setBlockFormat(p.block);
            cursor.setBlockCharFormat(p.mark);
            fresh = false;
        } else {
            cursor.insertBlock(p.block, p.mark);
        }
        if (p.list) {
            // Neighbouring paragraphs with equal list states share one QTextList, so their numbers
            // run on. A paragraph without a list, or with a different state, ends it, and the next
            // list counts from its start.
            if (list && listState == p.list) {
                list->add(cursor.block());
            } else {
                list = cursor.createList(listFormat(*p.list));
                listState = p.list;
            }
        } else {
            list = nullptr;
            listState.reset();
        }
        for (const Run &r : p.runs) {
            if (r.format.isImageFormat())
                cursor.insertImage(r.format.toImageFormat());
            else
                cursor.insertText(r.text, r.format);
        }
    }
}

// The top-left cell of a merge and its size, both counts including that cell: down 1 and across 3
// is one row by three columns.
struct Merge {
    int row, column, down, across;
};

// The merges RTF asks for, as Qt can make them: a \clmrg or \clvmrg with no first cell before
// it is an ordinary cell, and no cell is in two merges.
QList<Merge> merges(const QList<Row> &rows, int columns, QList<QList<bool>> &covered)
{
    // Marks the cells swallowed by a merge; a merge's own first cell stays false, because it still
    // holds the text.
    covered = QList<QList<bool>>(rows.size(), QList<bool>(columns, false));
    QList<Merge> found;
    for (int r = 0; r < rows.size(); ++r) {
        const QList<CellDef> &defs = rows.at(r).def.cells;
        for (int c = 0; c < qMin(int(defs.size()), columns); ++c) {
            if (covered[r][c])
                continue;
            int across = 1;
            // Counts the run of cells marked 2 after a cell marked 1: marks 1, 2, 2, 0 give across
            // = 3. The count stops at the end of this row's definitions or at a cell another merge
            // already took.
            if (defs.at(c).hmerge == 1) {
                while (c + across < qMin(int(defs.size()), columns) &&
                       defs.at(c + across).hmerge == 2 && !covered[r][c + across])
                    ++across;
            }
            int down = 1;
            if (defs.at(c).vmerge == 1) {
                // A merge grows down only by whole rows of its width, so every column it spans
                // must still be free in the next row.
                auto free = [&](int row) {
                    for (int k = c; k < c + across; ++k) {
                        if (covered[row][k])
                            return false;
                    }
                    return true;
                };
                // Rows may define different numbers of cells, so the row below must have this
                // column before its mark is read.
                while (r + down < rows.size() && c < rows.at(r + down).def.cells.size() &&
                       rows.at(r + down).def.cells.at(c).vmerge == 2 && free(r + down))
                    ++down;
            }
            if (across == 1 && down == 1)
                continue;
            for (int rr = r; rr < r + down; ++rr) {
                for (int cc = c; cc < c + across; ++cc)
                    covered[rr][cc] = rr != r || cc != c;
            }
            found.append(Merge{r, c, down, across});
        }
    }
    return found;
}

void placeTable(QTextCursor &cursor, const QList<Row> &rows, const QList<QColor> &colours_,
                const QTextCharFormat &plain)
{
    // The widest row sets the column count, whether by cells with text or by defined cells, and a
    // table has at least one column.
    int columns = 0;
    for (const Row &r : rows)
        columns = qMax(columns, int(qMax(r.cells.size(), r.def.cells.size())));
    columns = qMax(columns, 1);
    // The table needs at least one row; its first row decides the padding, the alignment and the
    // left margin for the whole table.
    const RowDef &def = rows.first().def;
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellSpacing(0);
    tf.setBorderCollapse(true);
    tf.setCellPadding(px(def.gap));
    if (def.align != Qt::AlignLeft)
        tf.setAlignment(def.align);
    // The margin is the row's left edge plus the cell gap: \trleft-108 with \trgaph108 gives 0, so
    // no margin is set.
    if (def.left + def.gap > 0)
        tf.setLeftMargin(px(def.left + def.gap));
    // Qt has one width a column: the first row that defines the column gives it, and a column
    // no row defines gets the share of the width RTF writers assume.
    QList<QTextLength> widths;
    bool shares = false;
    for (int c = 0; c < columns; ++c) {
        QTextLength length(QTextLength::FixedLength, px(DefaultTableWidth / columns));
        for (const Row &r : rows) {
            if (c < r.def.cells.size()) {
                const CellDef &d = r.def.cells.at(c);
                // RTF gives right edges, so a width is the distance from the edge before:
                // \cellx2000\cellx5000 makes the second column 3000 twips, or 200 pixels.
                const int left = c == 0 ? r.def.left : r.def.cells.at(c - 1).right;
                if (d.widthKind == 2 && d.width > 0) {
                    // Widths of kind 2 count 50ths of a percent: 2500 / 50 is 50 percent.
                    length = QTextLength(QTextLength::PercentageLength, d.width / 50.0);
                    shares = true;
                } else {
                    length = QTextLength(QTextLength::FixedLength, px(qMax(0, d.right - left)));
                }
                break;
            }
        }
        widths.append(length);
    }
    tf.setColumnWidthConstraints(widths);
    // Columns given as shares of the table make it as wide as the text it stands in.
    if (shares)
        tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *table = cursor.insertTable(int(rows.size()), columns, tf);
    QList<QList<bool>> covered;
    // The merges are worked out now and carried out after the cells are filled, while cellAt(r, c)
    // still gives every place its own cell.
    const QList<Merge> merged = merges(rows, columns, covered);
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        for (int c = 0; c < columns; ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            QTextTableCellFormat cf;
            if (c < row.def.cells.size()) {
                const CellDef &d = row.def.cells.at(c);
                // The sides follow the order of CellDef::borders: top, left, bottom, right.
                for (int side = 0; side < 4; ++side) {
                    const Border &b = d.borders[side];
                    if (b.style == QTextFrameFormat::BorderStyle_None)
                        continue;
                    // A border with a style but no width gets 15 twips, which is one pixel.
                    const double width = px(b.width > 0 ? b.width : 15);
                    // Colour 0 is "auto"; it, an index past the table and an entry without a
                    // colour are all drawn black.
                    const QBrush brush = b.colour > 0 && b.colour < colours_.size() &&
                                                 colours_.at(b.colour).isValid()
                                             ? QBrush(colours_.at(b.colour))
                                             : QBrush(Qt::black);
                    if (side == 0) {
                        cf.setTopBorder(width);
                        cf.setTopBorderStyle(b.style);
                        cf.setTopBorderBrush(brush);
                    } else if (side == 1) {
                        cf.setLeftBorder(width);
                        cf.setLeftBorderStyle(b.style);
                        cf.setLeftBorderBrush(brush);
                    } else if (side == 2) {
                        cf.setBottomBorder(width);
                        cf.setBottomBorderStyle(b.style);
                        cf.setBottomBorderBrush(brush);
                    } else {
                        cf.setRightBorder(width);
                        cf.setRightBorderStyle(b.style);
                        cf.setRightBorderBrush(brush);
                    }
                }
                if (d.shading > 0 && d.shading < colours_.size() &&
                    colours_.at(d.shading).isValid())
                    cf.setBackground(colours_.at(d.shading));
                if (d.valign == Qt::AlignVCenter)
                    cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (d.valign == Qt::AlignBottom)
                    cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
            }
            QTextCharFormat first;
            // A swallowed cell gets its borders and shading but no paragraphs. A cell that has a
            // place in the grid but no text in its row gets one empty paragraph in the \plain
            // format.
            if (!covered[r][c]) {
                const QList<Para> paras =
                    c < row.cells.size() ? row.cells.at(c) : QList<Para>{Para{{}, plain, {}, {}}};
                QTextCursor cc = cell.firstCursorPosition();
                placeParas(cc, paras, true);
                first = paras.first().mark;
            }
            // Qt keeps a cell's format in its first paragraph's mark: the two are one format.
            if (cf.propertyCount() > 0 || first.propertyCount() > 0) {
                first.merge(cf);
                cell.setFormat(first);
            }
        }
    }
    // Merged cells last: RTF keeps the merged-away cells, empty, in their rows.
    for (const Merge &m : merged)
        table->mergeCells(m.row, m.column, m.down, m.across);
    // Moves into the paragraph Qt keeps after the table, which the next paragraph read then takes
    // over.
    cursor.setPosition(table->lastPosition() + 1);
}

} // namespace

void buildDocument(const ReadDocument &read, QTextDocument &doc_)
{
    // Loading is no edit: nothing to undo, and the document reads as unmodified afterwards.
    const bool undo = doc_.isUndoRedoEnabled();
    doc_.setUndoRedoEnabled(false);
    doc_.clear();
    // The pictures are registered before any text, under the names the image formats refer to.
    for (const auto &[name, image] : read.resources)
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextCursor cursor(&doc_);
    cursor.beginEditBlock();
    // A cleared document still has one empty block, which the first paragraph uses.
    bool fresh = true;
    QList<Para> paras;
    for (const Item &item : read.items) {
        if (item.para) {
            paras.append(*item.para);
            continue;
        }
        // Paragraphs waiting from before the table are written first, to keep the order of the
        // source. They are placed in one call because placeParas() joins list items only within a
        // call.
        if (!paras.isEmpty()) {
            placeParas(cursor, paras, fresh);
            paras.clear();
            fresh = false;
        }
        if (!item.table.isEmpty()) {
            placeTable(cursor, item.table, read.colours, read.plain);
            fresh = true;
        }
    }
    if (!paras.isEmpty())
        placeParas(cursor, paras, fresh);
    // The edit block ends before the flags are restored, so the changes made in it count neither
    // as undoable nor as modifications.
    cursor.endEditBlock();
    doc_.setUndoRedoEnabled(undo);
    doc_.setModified(false);
}

} // namespace ris::richtext::detail
