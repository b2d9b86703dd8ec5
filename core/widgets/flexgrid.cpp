/*
 * Makes a QTableView behave as a grid whose headings count as cells, with sizes in twips and a
 * current cell plus a far selection corner. Content and cell attributes live in the model, while
 * this class keeps the column widths, the heading height and the four current and selection
 * numbers. Moves made by code change those numbers and push them to the view through
 * syncViewCurrent; moves made by the user come back through currentChanged and selectionChanged,
 * and m_syncing keeps the first kind from echoing as the second. Grid numbers become view numbers
 * by subtracting headerRows or headerCols.
 */
#include "core/widgets/flexgrid.h"
#include "core/handlerguard.h"

#include "core/twips.h"
#include "core/widgets/keys.h"
#include "database/recordset.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <thread>

namespace ris {

namespace {

constexpr int kPictureAlignmentRole = Qt::UserRole + 1;
// The grid's default column width and row height, as the legacy grid had them.
constexpr int kDefaultColWidthTwips = 975;
constexpr int kDefaultRowHeightTwips = 240;

// Paints pictures where the cell's picture alignment puts them (a tick centred in column 0), and
// lets a selected line keep its status colour when the grid asks for it.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(QObject *parent) : QStyledItemDelegate(parent) {}
    bool keepForeColor = false;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Fixed cells take no focus or selection, which the view paints as disabled; they are
        // headings and labels, and read as such while the grid itself is enabled.
        if (!(index.flags() & Qt::ItemIsEnabled) && opt.widget && opt.widget->isEnabled()) {
            opt.state |= QStyle::State_Enabled;
            opt.palette.setCurrentColorGroup(QPalette::Active);
        }
        const QVariant fg = index.data(Qt::ForegroundRole);
        // The style draws a selected cell's text with HighlightedText, so the cell's own colour
        // has to replace that brush to stay visible.
        if (keepForeColor && fg.isValid())
            opt.palette.setBrush(QPalette::HighlightedText, fg.value<QBrush>());
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        // With the decoration removed the style neither draws the picture nor reserves room for
        // it; it is painted below, on top of the finished cell.
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
        const QWidget *w = option.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        if (!picture.isNull()) {
            const auto align = Qt::Alignment(index.data(kPictureAlignmentRole).toInt());
            // The logical size keeps a high-density picture from being drawn too large. Each
            // dimension is limited on its own, so a 40 x 40 picture in a cell 60 wide and 16 high
            // is drawn 40 x 16.
            const QSize size = picture.deviceIndependentSize().toSize().boundedTo(opt.rect.size());
            const QRect target =
                QStyle::alignedRect(opt.direction, align, size, opt.rect.adjusted(1, 1, -1, -1));
            painter->drawPixmap(target, picture);
        }
    }
};

// The codes are separate bits (1, 2, 4); a button outside these three reports 0.
int mouseButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// Picture alignment travels to the delegate through a role of its own, kept out of the store.
class FlexGridViewModel : public FlexGridModel {
public:
    using FlexGridModel::FlexGridModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == kPictureAlignmentRole && index.isValid()) {
            const FlexCellAttributes *a = attributes(gridRow(index), gridCol(index));
            // A cell without attributes answers with centre, the same fallback setCellPicture uses
            // for an unknown code.
            return int(a ? a->pictureAlignment : Qt::AlignCenter);
        }
        return FlexGridModel::data(index, role);
    }
};

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), m_model(new FlexGridViewModel(this))
{
    setModel(m_model);
    setItemDelegate(new FlexGridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView *hh = horizontalHeader();
    QHeaderView *vh = verticalHeader();
    for (QHeaderView *h : {hh, vh}) {
        // A click on a heading is the window's to handle (the header sort), not a selection.
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        // Mouse events on a heading arrive at the header's viewport, not at the grid, so
        // eventFilter has to pick them up there.
        h->viewport()->installEventFilter(this);
    }
    hh->setSectionResizeMode(QHeaderView::Interactive);
    // A small minimum lets narrow widths set in twips stand; a width of 0 is handled by hiding the
    // section.
    hh->setMinimumSectionSize(1);
    vh->setSectionResizeMode(QHeaderView::Fixed);
    vh->setMinimumSectionSize(1);
    // The text must fit: 240 twips are 16 pixels at 96 dpi, but a font 15 pixels high asks for 19,
    // and the larger value wins.
    vh->setDefaultSectionSize(
        std::max(twipsToPx(kDefaultRowHeightTwips, this), fontMetrics().height() + 4));
    hh->setDefaultSectionSize(defaultColWidthPx());

    // A model reset also clears the selection model's current index. Connected after setModel,
    // this runs once the view has handled the reset itself, then puts the recorded widths back on
    // the headers and restores the current cell within the new size.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnGeometry();
        clampCurrent();
    });

    m_colWidth.assign(2, -1);
    m_model->setCols(2);
    m_model->setRows(2);
    m_model->setFixedRows(1);
    m_model->setFixedCols(1);
    // The grid starts on the first cell past the fixed row and column; the fields are set
    // directly, so no cell signals go out.
    m_row = m_col = m_rowSel = m_colSel = 1;
    syncViewCurrent();
}

int FlexGrid::defaultColWidthPx() const
{
    return twipsToPx(kDefaultColWidthTwips, this);
}

// ---- geometry and content ----------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    m_model->setRows(rows);
    clampCurrent();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(0, cols);
    // Columns that remain keep their width; new ones get -1, the mark for the default width.
    m_colWidth.resize(size_t(cols), -1);
    m_model->setCols(cols);
    clampCurrent();
}

void FlexGrid::setFixedRows(int n)
{
    m_model->setFixedRows(n);
}

void FlexGrid::setFixedCols(int n)
{
    m_model->setFixedCols(n);
}

// Answers in twips from the recorded widths, not from the header. The mark -1 reads back as 975,
// while 0 stays 0 and means a hidden column.
int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int w = m_colWidth[size_t(col)];
    return w < 0 ? kDefaultColWidthTwips : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    // Any negative width means the default, stored as the single mark -1.
    m_colWidth[size_t(col)] = twips < 0 ? -1 : twips;
    applyColumnGeometry(col);
    emit geometryMoved();
}

void FlexGrid::applyColumnGeometry()
{
    m_colWidth.resize(size_t(Cols()), -1);
    for (int c = 0; c < Cols(); ++c)
        applyColumnGeometry(c);
    QHeaderView *hh = horizontalHeader();
    // A heading height of 0 hides the heading row, and a negative one means none was set, so the
    // header keeps its natural height.
    hh->setVisible(m_model->headerRows() == 1 && m_headerHeightTwips != 0);
    if (m_headerHeightTwips > 0)
        hh->setFixedHeight(twipsToPx(m_headerHeightTwips, this));
    // Without a heading column, the per-column pass has no column that would set the vertical
    // header's visibility, so it is hidden here.
    if (m_model->headerCols() == 0)
        verticalHeader()->hide();
}

// Carries one recorded width to the view. A heading column is the vertical header itself, so its
// width goes to that widget; the others are view columns, where with one heading column grid
// column 3 is view column 2.
void FlexGrid::applyColumnGeometry(int col)
{
    const int twips = m_colWidth[size_t(col)];
    const int px = twips < 0 ? defaultColWidthPx() : twipsToPx(twips, this);
    if (col < m_model->headerCols()) {
        QHeaderView *vh = verticalHeader();
        vh->setVisible(px > 0);
        if (px > 0)
            vh->setFixedWidth(px);
        return;
    }
    const int mc = col - m_model->headerCols();
    // Hiding stands in for a zero width, since sections have a minimum of 1 pixel. The column is
    // shown again before a new width is set.
    setColumnHidden(mc, px <= 0);
    if (px > 0)
        setColumnWidth(mc, px);
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    // The heading row answers with the height that was set, or with the header's size hint when
    // none was.
    if (row < m_model->headerRows())
        return m_headerHeightTwips >= 0 ? m_headerHeightTwips
                                        : pxToTwips(horizontalHeader()->sizeHint().height(), this);
    const int mr = row - m_model->headerRows();
    return isRowHidden(mr) ? 0 : pxToTwips(verticalHeader()->sectionSize(mr), this);
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        return;
    const int px = twipsToPx(std::max(0, twips), this);
    if (row < m_model->headerRows()) {
        // The heading height is recorded because applyColumnGeometry applies it again after a
        // model reset; the height of an ordinary row is held by the vertical header alone.
        m_headerHeightTwips = std::max(0, twips);
        horizontalHeader()->setVisible(px > 0);
        if (px > 0)
            horizontalHeader()->setFixedHeight(px);
    } else {
        const int mr = row - m_model->headerRows();
        setRowHidden(mr, px <= 0);
        // The qualified name matters: this class's own setRowHeight takes a grid row and twips and
        // would call itself without end.
        if (px > 0)
            QTableView::setRowHeight(mr, px);
    }
    emit geometryMoved();
}

// Sets column count, headings, alignments and widths from one text. "<Name|^Qty|>Total" makes
// three columns headed Name, Qty and Total with alignment codes 1, 4 and 7. A segment without a
// mark leaves the column's alignment alone, and an empty format still makes one column. Spaces are
// kept and measured, so they widen a column.
void FlexGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    const QStringList segments = format.split(QLatin1Char('|'));
    setCols(int(segments.size()));
    // The headings go into row 0, which has to exist before the loop writes them.
    if (Rows() < 1)
        setRows(1);
    const QFontMetrics fm(horizontalHeader()->font());
    const int padding = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) * 2 + 4;
    for (int c = 0; c < int(segments.size()); ++c) {
        QString text = segments[c];
        int code = -1;
        if (!text.isEmpty()) {
            const QChar a = text.at(0);
            code = a == QLatin1Char('<')   ? 1
                   : a == QLatin1Char('^') ? 4
                   : a == QLatin1Char('>') ? 7
                                           : -1;
            if (code >= 0)
                text.remove(0, 1);
        }
        setTextMatrix(0, c, text);
        if (code >= 0)
            setColAlignment(c, code);
        m_colWidth[size_t(c)] = pxToTwips(fm.horizontalAdvance(text) + padding, this);
        applyColumnGeometry(c);
    }
}

void FlexGrid::setColAlignment(int col, int code)
{
    // Code 9 takes the column's alignment away instead of setting one; setCellAlignment treats it
    // the same way for a single cell.
    m_model->setColAlignment(col, code == 9 ? std::nullopt : flexAlignment(code));
}

void FlexGrid::setCellAlignment(int row, int col, int code)
{
    const auto a = code == 9 ? std::nullopt : flexAlignment(code);
    m_model->editAttributes(row, col, [&](FlexCellAttributes &c) { c.alignment = a; });
}

void FlexGrid::AddItem(const QString &tabText, int index)
{
    m_model->addItem(tabText, index);
}

void FlexGrid::RemoveItem(int row)
{
    m_model->removeItem(row);
    // The current cell or the selection corner may have been on a last row that is now gone.
    clampCurrent();
}

// Replaces the whole content with a record set: headings from the field names, one row per record.
// The texts are prepared outside the model and handed over in one fill. Column widths return to
// the default, and the current cell goes to the first cell past the fixed ones without LeaveCell
// or EnterCell; bound is the signal that tells of the change.
void FlexGrid::bind(const db::RecordSet &records)
{
    const int fields = records.fieldCount();
    // Column 0 is the blank row-heading column of a grid that has one; a grid without a fixed
    // column shows the first field there.
    const int first = FixedCols() > 0 ? 1 : 0;
    const int cols = fields + first;
    std::vector<QString> heading(static_cast<size_t>(cols));
    for (int f = 0; f < fields; ++f)
        heading[size_t(f + first)] = records.fieldName(f);
    const int rows = records.recordCount();
    // The outer vector has its full size before any thread starts, so each thread writes just its
    // own rows and no lock is needed.
    std::vector<std::vector<QString>> data(static_cast<size_t>(rows));
    // A set made of texts is shown as it is: the cells refer to its characters, which the grid
    // keeps, so nothing is converted or copied.
    const db::TextBlock *block = records.texts().get();
    // Fills the rows from `from` up to but not including `to`, so neighbouring ranges can share a
    // boundary without converting a row twice.
    auto convert = [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            auto &cells = data[size_t(r)];
            cells.resize(size_t(cols));
            if (block) {
                for (int f = 0; f < fields; ++f) {
                    // The block holds the texts row after row: with 5 fields, field 3 of row 2 is
                    // text 2 * 5 + 3 = 13.
                    const QStringView t = block->view(size_t(r) * size_t(fields) + size_t(f));
                    if (!t.isEmpty())
                        cells[size_t(f + first)] = QString::fromRawData(t.data(), t.size());
                }
                continue;
            }
            for (int f = 0; f < fields; ++f)
                cells[size_t(f + first)] = records.fieldAt(r, f).text();
        }
    };
    // Turning a work list of thousands of rows into text is most of a bind; the rows are
    // independent, so large sets are split over a few threads.
    const int threads = qint64(rows) * fields < 50000
                            ? 1
                            : std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    // With 5 fields, 9999 rows (49995 cells) stay on this thread and 10000 rows are split. The
    // lower clamp matters because hardware_concurrency may return 0.
    if (threads == 1) {
        convert(0, rows);
    } else {
        std::vector<std::thread> workers;
        // Rounded up so that no row is left over: 10001 rows on 4 threads make chunks of 2501.
        // This thread takes 0 to 2501 and the last worker 7503 to 10001, where std::min stops it
        // at the end.
        const int chunk = (rows + threads - 1) / threads;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(convert, std::min(rows, t * chunk),
                                 std::min(rows, (t + 1) * chunk));
        convert(0, std::min(rows, chunk));
        // The workers write into data through references, so they must finish before it is moved
        // into the model; a std::thread destroyed without a join would also end the program.
        for (std::thread &w : workers)
            w.join();
    }
    // This comes before fill because the modelReset handler reads the list to size the columns.
    m_colWidth.assign(size_t(cols), -1);
    setRedraw(false);
    m_model->fill(cols, std::move(heading), std::move(data), records.texts());
    // When the heading is the only row, the last row is taken instead: one fixed row and Rows() of
    // 1 give row 0.
    m_row = m_rowSel = std::min(FixedRows(), Rows() - 1);
    m_col = m_colSel = std::min(FixedCols(), Cols() - 1);
    syncViewCurrent();
    setRedraw(true);
    emit bound();
}

// ---- current cell and selection ------------------------------------------------------------

void FlexGrid::moveCurrent(int row, int col)
{
    // Moving to the cell that is already current only shrinks the selection to it and sends no
    // cell signals.
    if (row == m_row && col == m_col) {
        m_rowSel = row;
        m_colSel = col;
        syncViewCurrent();
        return;
    }
    // LeaveCell goes out while the fields still name the old cell, so a handler can read what is
    // being left. RowColChange and EnterCell follow once the fields and the view agree on the new
    // one.
    emit LeaveCell();
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    syncViewCurrent();
    emit RowColChange();
    emit EnterCell();
}

void FlexGrid::setRow(int row)
{
    if (row >= 0 && row < Rows())
        moveCurrent(row, m_col);
}

void FlexGrid::setCol(int col)
{
    if (col >= 0 && col < Cols())
        moveCurrent(m_row, col);
}

// Changes row and column as one move with one set of signals; setRow followed by setCol would also
// leave and enter the cell in between.
void FlexGrid::moveTo(int row, int col)
{
    if (row >= 0 && row < Rows() && col >= 0 && col < Cols())
        moveCurrent(row, col);
}

// Moves just the far end of the selection; the current cell stays. The view is updated under
// m_syncing, so SelChange is not emitted, and a row outside the grid is ignored.
void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows())
        return;
    m_rowSel = row;
    syncViewCurrent();
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= Cols())
        return;
    m_colSel = col;
    syncViewCurrent();
}

// Pulls the current cell and the selection corner back inside a grid that may have shrunk. It
// writes the fields directly, so no LeaveCell or EnterCell goes out, and an empty grid leaves them
// at 0 at most.
void FlexGrid::clampCurrent()
{
    const int maxRow = std::max(0, Rows() - 1);
    const int maxCol = std::max(0, Cols() - 1);
    m_row = std::min(m_row, maxRow);
    m_col = std::min(m_col, maxCol);
    m_rowSel = std::min(m_rowSel, maxRow);
    m_colSel = std::min(m_colSel, maxCol);
    syncViewCurrent();
}

void FlexGrid::syncViewCurrent()
{
    QItemSelectionModel *sm = selectionModel();
    if (!sm)
        return;
    // While this is set, currentChanged and selectionChanged return early; otherwise the view
    // would report these changes as moves by the user.
    m_syncing = true;
    const QModelIndex current = m_model->indexOf(m_row, m_col);
    // NoUpdate moves the current index without touching the selection, which is set as a whole
    // further down.
    if (current.isValid())
        sm->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    else
        sm->clearCurrentIndex();
    // The selection spans current to RowSel/ColSel, over the cells that can be selected.
    const int hr = m_model->headerRows(), hc = m_model->headerCols();
    // Fixed cells are cut off before the shift to view numbers: with one heading row that is also
    // the only fixed row, row 3 and RowSel 5 select view rows 2 to 4.
    const int r1 = std::max(std::min(m_row, m_rowSel), FixedRows()) - hr;
    const int r2 = std::max(m_row, m_rowSel) - hr;
    const int c1 = std::max(std::min(m_col, m_colSel), FixedCols()) - hc;
    const int c2 = std::max(m_col, m_colSel) - hc;
    if (r1 <= r2 && c1 <= c2 && r2 >= 0 && c2 >= 0 && current.isValid())
        sm->select(QItemSelection(m_model->index(r1, c1), m_model->index(r2, c2)),
                   QItemSelectionModel::ClearAndSelect);
    else
        sm->clearSelection();
    m_syncing = false;
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The rest is for moves that start in the view, by mouse or keyboard. It keeps the signal
    // order of moveCurrent but needs no sync, as the view is already on the new cell.
    if (m_syncing || !current.isValid())
        return;
    const int r = m_model->gridRow(current);
    const int c = m_model->gridCol(current);
    if (r == m_row && c == m_col)
        return;
    emit LeaveCell();
    m_row = m_rowSel = r;
    m_col = m_colSel = c;
    emit RowColChange();
    emit EnterCell();
}

void FlexGrid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (m_syncing)
        return;
    const QItemSelection sel = selectionModel()->selection();
    // RowSel and ColSel can describe one rectangle, so they are left as they were for an empty
    // selection or one in several pieces; SelChange still goes out.
    if (sel.size() == 1) {
        const QItemSelectionRange &range = sel.first();
        const int top = range.top() + m_model->headerRows();
        const int bottom = range.bottom() + m_model->headerRows();
        const int left = range.left() + m_model->headerCols();
        const int right = range.right() + m_model->headerCols();
        // The selection's far corner from the current cell.
        const QModelIndex cur = selectionModel()->currentIndex();
        const int curRow = cur.isValid() ? m_model->gridRow(cur) : m_row;
        const int curCol = cur.isValid() ? m_model->gridCol(cur) : m_col;
        // The corner is the edge away from the current cell: for rows 2 to 4, a current row of 2
        // gives RowSel 4, and a current row of 4 gives 2.
        m_rowSel = curRow == top ? bottom : top;
        m_colSel = curCol == left ? right : left;
    }
    emit SelChange();
}

int FlexGrid::TopRow() const
{
    const int r = rowAt(0);
    // With no row at the top of the viewport, the first row past the fixed ones is the answer.
    return r < 0 ? FixedRows() : r + m_model->headerRows();
}

void FlexGrid::setTopRow(int row)
{
    if (row < m_model->headerRows() || row >= Rows() || m_model->columnCount() == 0)
        return;
    // Rows added a moment ago have no scroll range yet.
    executeDelayedItemsLayout();
    updateGeometries();
    // The value is a row number, which fits a vertical scroll bar that counts in rows; scrolling
    // by pixel would need another value. A scroll bar limits the value to its range, hence the
    // update before it.
    verticalScrollBar()->setValue(verticalHeader()->visualIndex(row - m_model->headerRows()));
}

// Calls nest by count: after two calls with false, the second call with true is the one that
// repaints. bind can therefore switch painting off and on inside a caller's own pair. A surplus
// true is ignored, so the count does not go below 0.
void FlexGrid::setRedraw(bool on)
{
    if (!on) {
        if (m_redrawOff++ == 0)
            setUpdatesEnabled(false);
        return;
    }
    if (m_redrawOff == 0)
        return;
    if (--m_redrawOff == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

// ---- cell attributes ---------------------------------------------------------------------

void FlexGrid::setCellBackColor(int row, int col, const QColor &color)
{
    m_model->editAttributes(row, col, [&](FlexCellAttributes &a) {
        // An invalid colour removes the cell's own colour instead of storing one; setCellForeColor
        // follows the same rule.
        a.backColor = color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    });
}

void FlexGrid::setCellBackColor(int row, int col, qint64 vbColor)
{
    setCellBackColor(row, col, legacyColor(vbColor));
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    m_model->editAttributes(row, col, [&](FlexCellAttributes &a) {
        a.foreColor = color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    });
}

void FlexGrid::setCellForeColor(int row, int col, qint64 vbColor)
{
    setCellForeColor(row, col, legacyColor(vbColor));
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    return m_model->backColor(row, col);
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    // This reads the cell's own attribute; an invalid QColor means that none was set.
    const FlexCellAttributes *a = m_model->attributes(row, col);
    return a && a->foreColor ? *a->foreColor : QColor();
}

void FlexGrid::setRowBackColor(int row, const QColor &color, int fromCol, int toCol)
{
    // A negative or too large toCol means up to the last column.
    if (toCol < 0 || toCol >= Cols())
        toCol = Cols() - 1;
    m_model->setRowBackColor(row, color, fromCol, toCol);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    m_model->editAttributes(row, col, [&](FlexCellAttributes &a) { a.bold = bold; });
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    const FlexCellAttributes *a = m_model->attributes(row, col);
    // An unset bold attribute reads as false here, though the attribute itself tells unset from
    // false.
    return a && a->bold.value_or(false);
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap &picture, int alignmentCode)
{
    // An alignment code that gives no alignment falls back to centre.
    const Qt::Alignment align = flexAlignment(alignmentCode).value_or(Qt::AlignCenter);
    m_model->editAttributes(row, col, [&](FlexCellAttributes &a) {
        a.picture = picture;
        a.pictureAlignment = align;
    });
}

QPixmap FlexGrid::CellPicture(int row, int col) const
{
    const FlexCellAttributes *a = m_model->attributes(row, col);
    return a ? a->picture : QPixmap();
}

void FlexGrid::setSelectionKeepsForeColor(bool on)
{
    // The cast relies on the delegate installed in the constructor; setting a delegate of another
    // type on the grid would break it.
    static_cast<FlexGridDelegate *>(itemDelegate())->keepForeColor = on;
    viewport()->update();
}

void FlexGrid::setSort(int code)
{
    const int r1 = std::min(m_row, m_rowSel), r2 = std::max(m_row, m_rowSel);
    // A selection within one row sorts all rows below the fixed ones; a taller one sorts just its
    // own rows. With one fixed row, row 3 and RowSel 6 sort 3 to 6, while row 3 alone sorts 1 to
    // the last. The selected columns are passed on as the range of sort keys.
    const int first = r1 == r2 ? FixedRows() : std::max(r1, FixedRows());
    const int last = r1 == r2 ? Rows() - 1 : r2;
    m_model->sortRows(first, last, std::min(m_col, m_colSel), std::max(m_col, m_colSel), code);
    // The current cell stays where it was by number, as the rows moved under it.
    syncViewCurrent();
}

// ---- geometry ----------------------------------------------------------------------------

QRect FlexGrid::cellViewportRect(int row, int col) const
{
    if (!m_model->validCell(row, col))
        return QRect();
    const QHeaderView *hh = horizontalHeader();
    const QHeaderView *vh = verticalHeader();
    const int hr = m_model->headerRows(), hc = m_model->headerCols();
    // Goes through the grid's coordinates to the viewport's; the heading row lies above the
    // viewport, so its y comes out negative.
    auto inViewport = [this](const QWidget *w, const QRect &r) {
        return QRect(viewport()->mapFrom(this, w->mapTo(this, r.topLeft())), r.size());
    };
    QRect x, y; // horizontal extent from the column, vertical from the row
    if (col < hc)
        x = inViewport(vh, QRect(0, 0, vh->isVisible() ? vh->width() : 0, 1));
    else if (!isColumnHidden(col - hc))
        x = inViewport(hh->viewport(), QRect(hh->sectionViewportPosition(col - hc), 0,
                                             hh->sectionSize(col - hc), 1));
    if (row < hr)
        y = inViewport(hh, QRect(0, 0, 1, hh->isVisible() ? hh->height() : 0));
    else if (!isRowHidden(row - hr))
        y = inViewport(vh->viewport(), QRect(0, vh->sectionViewportPosition(row - hr), 1,
                                             vh->sectionSize(row - hr)));
    // A hidden column or row leaves its extent unassigned and a hidden header gives a size of 0;
    // both end here.
    if (x.isNull() || y.isNull() || x.width() <= 0 || y.height() <= 0)
        return QRect();
    return QRect(x.left(), y.top(), x.width(), y.height());
}

QRect FlexGrid::cellRect(int row, int col) const
{
    const QRect r = cellViewportRect(row, col);
    if (r.isNull())
        return r;
    // The result is in the coordinates of the grid's parent, so a widget with the same parent can
    // be placed over the cell with it.
    return QRect(mapToParent(viewport()->mapTo(this, r.topLeft())), r.size());
}

// ---- events ------------------------------------------------------------------------------

void FlexGrid::trackMouse(QObject *source, const QPoint &pos)
{
    // Records the grid cell under the pointer, heading cells included. The horizontal header
    // stands for row 0 and the vertical one for column 0; -1 marks a place where no row or column
    // lies.
    if (source == horizontalHeader()->viewport()) {
        const int s = horizontalHeader()->logicalIndexAt(pos.x());
        m_mouseRow = 0;
        m_mouseCol = s < 0 ? -1 : s + m_model->headerCols();
    } else if (source == verticalHeader()->viewport()) {
        const int s = verticalHeader()->logicalIndexAt(pos.y());
        m_mouseRow = s < 0 ? -1 : s + m_model->headerRows();
        m_mouseCol = 0;
    } else {
        const int r = rowAt(pos.y()), c = columnAt(pos.x());
        m_mouseRow = r < 0 ? -1 : r + m_model->headerRows();
        m_mouseCol = c < 0 ? -1 : c + m_model->headerCols();
    }
}

// Sends mouse events on the headings out as the same signals the cells give, with positions in the
// grid's coordinates. The event still goes on to the base class, so the header keeps its own
// handling, such as dragging a column edge.
bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == horizontalHeader()->viewport() ||
                watched == verticalHeader()->viewport()) {
                auto *w = static_cast<QWidget *>(watched);
                switch (event->type()) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonRelease:
                case QEvent::MouseButtonDblClick: {
                    auto *me = static_cast<QMouseEvent *>(event);
                    // The cell is recorded before any signal goes out, so that a handler can ask
                    // which heading was hit.
                    trackMouse(watched, me->position().toPoint());
                    const QPoint p = w->mapTo(this, me->position().toPoint());
                    const int button = mouseButtonCode(me->button());
                    const int shift = vbShiftState(me->modifiers());
                    if (event->type() == QEvent::MouseButtonPress) {
                        emit MouseDown(button, shift, p.x(), p.y());
                    } else if (event->type() == QEvent::MouseButtonRelease) {
                        emit MouseUp(button, shift, p.x(), p.y());
                        emit Click();
                    } else {
                        emit DblClick();
                    }
                    break;
                }
                default:
                    break;
                }
            }
            return QTableView::eventFilter(watched, event);
        },
        false);
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    RunHandler([&] {
        trackMouse(viewport(), event->position().toPoint());
        const QPoint p = viewport()->mapTo(this, event->position().toPoint());
        // MouseDown precedes the base class's handling, so Row and Col still name the old cell in
        // its handlers, while the tracked mouse cell is already the one pressed.
        emit MouseDown(mouseButtonCode(event->button()), vbShiftState(event->modifiers()), p.x(),
                       p.y());
        QTableView::mousePressEvent(event);
    });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    RunHandler([&] {
        // Here the base class comes first, so handlers of MouseUp and Click find the selection
        // settled.
        QTableView::mouseReleaseEvent(event);
        trackMouse(viewport(), event->position().toPoint());
        const QPoint p = viewport()->mapTo(this, event->position().toPoint());
        emit MouseUp(mouseButtonCode(event->button()), vbShiftState(event->modifiers()), p.x(),
                     p.y());
        emit Click();
    });
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    RunHandler([&] {
        QTableView::mouseDoubleClickEvent(event);
        trackMouse(viewport(), event->position().toPoint());
        // Qt sends press, release, double click, release, so a double click gives MouseDown,
        // MouseUp, Click, DblClick, MouseUp, Click.
        emit DblClick();
    });
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    RunHandler([&] {
        // KeyDown goes out for each key press that arrives; KeyPress follows just for keys with a
        // character code. Arrow keys reach the base class afterwards, so their LeaveCell and
        // EnterCell come after KeyDown.
        emit KeyDown(vbKeyCode(event), vbShiftState(event->modifiers()));
        int key = keyAscii(event);
        if (key != 0) {
            const int typed = key;
            emit KeyPress(key);
            if (key == 0 || key != typed) {
                // Dropped or changed by the window: the grid itself does nothing with it.
                event->accept();
                return;
            }
        }
        QTableView::keyPressEvent(event);
    });
}

void FlexGrid::keyReleaseEvent(QKeyEvent *event)
{
    RunHandler([&] {
        emit KeyUp(vbKeyCode(event), vbShiftState(event->modifiers()));
        QTableView::keyReleaseEvent(event);
    });
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    emit GotFocus();
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Sent after the base class has scrolled, so a listener that calls cellRect gets the new
    // position; resizeEvent keeps the same order.
    emit geometryMoved();
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    emit geometryMoved();
}

} // namespace ris
