/*
 * Holds a grid's cells row by row, with optional per-cell attributes and one colour band per row,
 * and presents them to a Qt table view. Callers address cells by grid row and column, while the
 * view's indexes are smaller by headerRows() and headerCols(), because those leading cells are
 * served through headerData. Body and header requests both end in cellData. Edits below the
 * heading row are announced as narrow inserts, removals or data changes, while changes to the
 * columns or the fixed part go through reshape, a full model reset. Cell texts may borrow
 * characters that m_texts keeps alive.
 */
#include "core/widgets/flexgridmodel.h"

#include "core/compat.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <numeric>

namespace ris {

namespace {

// Sort key of one cell for the generic sort: blanks first, then numbers by value, then other
// text. One total order, so the stable sort is well defined for every mix of cells.
struct GenericKey {
    int kind = 0; // 0 blank, 1 number, 2 text
    double number = 0;
    // Points at the cell's own string, not a copy, so the keys are usable only until the rows are
    // moved.
    const QString *text = nullptr;
};

// Commas are taken out before val reads the number, so a text such as 1,234 that isNumeric accepts
// is keyed on 1234. Blank text keeps the default kind 0.
GenericKey genericKey(const QString &text)
{
    GenericKey k;
    k.text = &text;
    if (compat::trim(text).isEmpty())
        return k;
    if (compat::isNumeric(text)) {
        k.kind = 1;
        try {
            k.number = compat::val(QString(text).remove(QLatin1Char(',')));
        } catch (const std::exception &) {
            // Text that passes isNumeric but makes val throw is sorted among the texts instead of
            // ending the sort.
            k.kind = 2;
        }
        return k;
    }
    k.kind = 2;
    return k;
}

int compareGeneric(const GenericKey &a, const GenericKey &b)
{
    // Values are compared only within one kind; across kinds the lower kind comes first, so a
    // number precedes a text whatever they hold.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == 1)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    // Texts differing only in case count as equal, which lets the next key column, or the existing
    // row order, decide.
    if (a.kind == 2)
        return a.text->compare(*b.text, Qt::CaseInsensitive);
    return 0;
}

// The numeric sort does not tell blanks and texts apart from numbers: whatever val returns is the
// key, and a text it throws on sorts as 0.
double numericKey(const QString &text)
{
    try {
        return compat::val(text);
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

// The quotient by 3 picks the horizontal part and the remainder the vertical one: code 5 gives 1
// and 2, centre bottom. Codes outside 0 to 8, such as 9, give no value, which readers treat as the
// general alignment.
std::optional<Qt::Alignment> flexAlignment(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8)
        return std::nullopt;
    return horizontal[code / 3] | vertical[code % 3];
}

FlexGridModel::FlexGridModel(QObject *parent) : QAbstractTableModel(parent) {}

// Runs the change between the two reset signals. A reset makes attached views drop their current
// cell, selection and persistent indexes, so callers use it only where no narrower signal fits.
void FlexGridModel::reshape(const std::function<void()> &change)
{
    beginResetModel();
    change();
    endResetModel();
}

void FlexGridModel::setRows(int n)
{
    n = std::max(0, n);
    if (n == rows())
        return;
    // Inside the model rows only, rows come and go without starting the view afresh.
    if (headerRows() == 1 && n >= 1 && n >= m_fixedRows && rows() >= m_fixedRows) {
        if (n > rows()) {
            // Model rows lie one below grid rows here, and the signal must precede the change.
            // Growing from 3 to 5 grid rows announces model rows 2 to 3.
            beginInsertRows(QModelIndex(), rows() - 1, n - 2);
            const int old = rows();
            m_rows.resize(size_t(n));
            for (int r = old; r < n; ++r)
                resizeRow(m_rows[size_t(r)]);
            endInsertRows();
        } else {
            // Shrinking from 5 to 3 grid rows removes model rows 2 to 3, the same shift by one.
            beginRemoveRows(QModelIndex(), n - 1, rows() - 2);
            m_rows.resize(size_t(n));
            endRemoveRows();
        }
        return;
    }
    // Reached when there is no single heading row or the fixed rows would no longer fit, so the
    // header split itself may change and m_fixedRows has to be cut down along with the rows.
    reshape([&] {
        const int old = rows();
        m_rows.resize(size_t(n));
        for (int r = old; r < n; ++r)
            resizeRow(m_rows[size_t(r)]);
        m_fixedRows = std::min(m_fixedRows, n);
    });
}

void FlexGridModel::setCols(int n)
{
    n = std::max(0, n);
    if (n == m_cols)
        return;
    reshape([&] {
        m_cols = n;
        for (FlexRow &row : m_rows) {
            resizeRow(row);
            // Attributes are keyed by column, so entries from column n on are dropped; otherwise
            // they would reappear on new cells if the grid were widened again.
            if (row.attributes)
                row.attributes->erase(row.attributes->lower_bound(n), row.attributes->end());
        }
        m_colAlignment.resize(size_t(n));
        m_fixedCols = std::min(m_fixedCols, n);
    });
}

void FlexGridModel::setFixedRows(int n)
{
    // Keeps the fixed rows within the existing rows. A real change needs a reset because it can
    // alter which grid rows are headings and so the row number behind each index.
    n = std::clamp(n, 0, rows());
    if (n != m_fixedRows)
        reshape([&] { m_fixedRows = n; });
}

void FlexGridModel::setFixedCols(int n)
{
    n = std::clamp(n, 0, m_cols);
    if (n != m_fixedCols)
        reshape([&] { m_fixedCols = n; });
}

// isMutable is false for a string that has no buffer of its own, as when it wraps foreign
// characters. Only those are copied; other strings are returned as they are and share their
// buffer.
QString FlexGridModel::ownText(const QString &cell) const
{
    // A cell that shows a bound record set's text refers to the set's characters; a text that
    // leaves the grid is a copy of its own, which outlives them.
    if (!m_texts || cell.data_ptr().isMutable() || cell.isEmpty())
        return cell;
    return QString(cell.constData(), cell.size());
}

QString FlexGridModel::text(int row, int col) const
{
    if (!validCell(row, col))
        return QString();
    return ownText(m_rows[size_t(row)].cells[size_t(col)]);
}

void FlexGridModel::setText(int row, int col, const QString &text)
{
    if (!validCell(row, col))
        return;
    QString &cell = m_rows[size_t(row)].cells[size_t(col)];
    // Setting the same text again sends no signal, so the view does not repaint for it.
    if (cell == text)
        return;
    cell = text;
    cellChanged(row, col);
}

// The result points into the row's map and lasts only as long as that entry; setCols, for
// instance, erases entries of dropped columns. Null means the cell is out of range or has no
// attributes.
const FlexCellAttributes *FlexGridModel::attributes(int row, int col) const
{
    if (!validCell(row, col))
        return nullptr;
    const auto &attrs = m_rows[size_t(row)].attributes;
    if (!attrs)
        return nullptr;
    auto it = attrs->find(col);
    return it == attrs->end() ? nullptr : &it->second;
}

void FlexGridModel::editAttributes(int row, int col,
                                   const std::function<void(FlexCellAttributes &)> &edit)
{
    if (!validCell(row, col))
        return;
    FlexRow &r = m_rows[size_t(row)];
    // The band is turned into per-cell colours first, so the edit sees the cell's present colour
    // in backColor and can clear it without the band showing through.
    if (r.band && col >= r.band->from && col <= r.band->to)
        dissolveBand(r);
    auto &attrs = r.attributes;
    if (!attrs)
        attrs = std::make_unique<std::map<int, FlexCellAttributes>>();
    edit((*attrs)[col]);
    cellChanged(row, col);
}

// Writes the band's colour into each covered cell's attributes. Nothing is lost by overwriting,
// because cells under a band carry no backColor of their own: setRowBackColor clears them and
// editAttributes dissolves the band before editing.
void FlexGridModel::dissolveBand(FlexRow &row)
{
    if (!row.band)
        return;
    const FlexRowBand band = *row.band;
    row.band.reset();
    if (!row.attributes)
        row.attributes = std::make_unique<std::map<int, FlexCellAttributes>>();
    for (int c = band.from; c <= band.to && c < m_cols; ++c)
        (*row.attributes)[c].backColor = band.color;
}

void FlexGridModel::setRowBackColor(int row, const QColor &color, int fromCol, int toCol)
{
    if (row < 0 || row >= rows() || m_cols == 0)
        return;
    fromCol = std::max(0, fromCol);
    // The upper bound is only cut to the last column, so a negative toCol leaves an empty range
    // and colours nothing.
    toCol = std::min(toCol, m_cols - 1);
    if (fromCol > toCol)
        return;
    FlexRow &r = m_rows[size_t(row)];
    // A row holds one band only. With a band on 0 to 5 and a new one on 2 to 3, the old colour is
    // first spread into cell attributes, so columns 0, 1, 4 and 5 keep it.
    if (r.band && (r.band->from != fromCol || r.band->to != toCol))
        dissolveBand(r);
    // A cell's own colour wins over the band, so own colours inside the range must go or they
    // would hide the new one. The other attributes stay.
    if (r.attributes) {
        for (auto it = r.attributes->lower_bound(fromCol);
             it != r.attributes->end() && it->first <= toCol; ++it)
            it->second.backColor.reset();
    }
    // An invalid colour clears the range: the own colours are already reset and no band is left
    // over it.
    if (color.isValid())
        r.band = FlexRowBand{color, fromCol, toCol};
    else
        r.band.reset();
    if (row < headerRows()) {
        for (int c = fromCol; c <= toCol; ++c)
            cellChanged(row, c);
        return;
    }
    // One signal covers the body part of the range. With one heading column and a range of column
    // 0 alone, first is 0 and last is -1, so only the heading cell below is announced.
    const int first = std::max(fromCol, headerCols()) - headerCols();
    const int last = toCol - headerCols();
    if (first <= last)
        emit dataChanged(index(row - headerRows(), first), index(row - headerRows(), last),
                         {Qt::BackgroundRole});
    if (fromCol < headerCols())
        cellChanged(row, 0);
}

QColor FlexGridModel::backColor(int row, int col) const
{
    if (!validCell(row, col))
        return {};
    const FlexRow &r = m_rows[size_t(row)];
    if (r.attributes) {
        auto it = r.attributes->find(col);
        if (it != r.attributes->end() && it->second.backColor)
            return *it->second.backColor;
    }
    if (r.band && col >= r.band->from && col <= r.band->to)
        return r.band->color;
    return {};
}

// Without a set alignment this reports left and centred vertically; the shift of numbers to the
// right depends on the cell's text and is made in cellData.
Qt::Alignment FlexGridModel::colAlignment(int col) const
{
    if (col >= 0 && col < m_cols && m_colAlignment[size_t(col)])
        return *m_colAlignment[size_t(col)];
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void FlexGridModel::setColAlignment(int col, std::optional<Qt::Alignment> alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colAlignment[size_t(col)] = alignment;
    if (rowCount() > 0 && col >= headerCols())
        emit dataChanged(index(0, col - headerCols()), index(rowCount() - 1, col - headerCols()),
                         {Qt::TextAlignmentRole});
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void FlexGridModel::clearText()
{
    // Empties the texts of all rows, headings included, but leaves colours, pictures and
    // alignments. The cells are emptied before m_texts is released, since they may still refer to
    // its characters.
    for (FlexRow &row : m_rows)
        std::fill(row.cells.begin(), row.cells.end(), QString());
    m_texts.reset();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void FlexGridModel::addItem(const QString &tabText, int at)
{
    // A negative or too large position means append.
    if (at < 0 || at > rows())
        at = rows();
    FlexRow row;
    resizeRow(row);
    const QStringList parts = tabText.split(QLatin1Char('\t'));
    // Surplus tab-separated parts are dropped; with fewer parts than columns, the remaining cells
    // keep what resizeRow gave them.
    for (int c = 0; c < std::min<int>(m_cols, int(parts.size())); ++c)
        row.cells[size_t(c)] = parts[c];
    // Position 0 would replace the heading row, which is not a model row, so that case goes
    // through the reset.
    if (headerRows() == 1 && at >= 1) {
        beginInsertRows(QModelIndex(), at - 1, at - 1);
        m_rows.insert(m_rows.begin() + at, std::move(row));
        endInsertRows();
        return;
    }
    reshape([&] { m_rows.insert(m_rows.begin() + at, std::move(row)); });
}

// Takes over the given cell vectors by moving them and announces the whole batch once, instead of
// one signal per row as repeated addItem calls would.
void FlexGridModel::appendRows(std::vector<std::vector<QString>> rows)
{
    if (rows.empty())
        return;
    const int old = this->rows();
    auto put = [&] {
        m_rows.reserve(m_rows.size() + rows.size());
        for (std::vector<QString> &cells : rows) {
            FlexRow row;
            row.cells = std::move(cells);
            resizeRow(row);
            m_rows.push_back(std::move(row));
        }
    };
    if (headerRows() == 1 && old >= m_fixedRows) {
        // With 3 grid rows and 2 new ones, this announces model rows 2 to 3.
        beginInsertRows(QModelIndex(), old - 1, old - 2 + int(rows.size()));
        put();
        endInsertRows();
        return;
    }
    reshape(put);
}

void FlexGridModel::removeItem(int row)
{
    if (row < 0 || row >= rows())
        return;
    // Removing the heading row, or leaving fewer rows than are fixed, changes the header split and
    // needs the reset below.
    if (headerRows() == 1 && row >= 1 && rows() - 1 >= m_fixedRows) {
        beginRemoveRows(QModelIndex(), row - 1, row - 1);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
        return;
    }
    reshape([&] {
        m_rows.erase(m_rows.begin() + row);
        m_fixedRows = std::min(m_fixedRows, rows());
    });
}

// Replaces rows, columns, attributes and column alignments in one reset. Row 0 is the heading even
// when data is empty. The texts argument owns characters the new cells may refer to.
void FlexGridModel::fill(int cols, std::vector<QString> heading,
                         std::vector<std::vector<QString>> data, std::shared_ptr<const void> texts)
{
    reshape([&] {
        m_cols = std::max(0, cols);
        m_colAlignment.assign(size_t(m_cols), std::nullopt);
        m_rows.clear();
        m_rows.reserve(data.size() + 1);
        FlexRow head;
        head.cells = std::move(heading);
        resizeRow(head);
        m_rows.push_back(std::move(head));
        for (auto &cells : data) {
            FlexRow row;
            row.cells = std::move(cells);
            resizeRow(row);
            m_rows.push_back(std::move(row));
        }
        m_fixedRows = std::min(m_fixedRows, rows());
        m_fixedCols = std::min(m_fixedCols, m_cols);
        // Replaced last, after the old rows are gone, so no old cell refers to characters already
        // released.
        m_texts = std::move(texts);
    });
}

// Takes grid rows and columns, both ends included, cut to the grid; the columns may come in either
// order. Fewer than two rows, or an unknown code, does nothing.
void FlexGridModel::sortRows(int first, int last, int col1, int col2, int code)
{
    first = std::max(first, 0);
    last = std::min(last, rows() - 1);
    if (col1 > col2)
        std::swap(col1, col2);
    col1 = std::max(col1, 0);
    col2 = std::min(col2, m_cols - 1);
    if (first >= last || col1 > col2)
        return;
    const bool descending = code == flexSortGenericDescending || code == flexSortNumericDescending;
    const bool numeric = code == flexSortNumericAscending || code == flexSortNumericDescending;
    if (code < flexSortGenericAscending || code > flexSortNumericDescending)
        return;

    const int n = last - first + 1;
    const int keyCols = col2 - col1 + 1;
    std::vector<int> order(static_cast<size_t>(n));
    // The sort works on row offsets, with keys worked out once per cell, so text is not parsed
    // again at each comparison and the rows stay put until the order is known.
    std::iota(order.begin(), order.end(), 0);
    auto cell = [&](int i, int k) -> const QString & {
        return m_rows[size_t(first + i)].cells[size_t(col1 + k)];
    };
    if (numeric) {
        std::vector<double> keys(size_t(n) * size_t(keyCols));
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < keyCols; ++k)
                keys[size_t(i) * keyCols + k] = numericKey(cell(i, k));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int k = 0; k < keyCols; ++k) {
                const double x = keys[size_t(a) * keyCols + k];
                const double y = keys[size_t(b) * keyCols + k];
                // Descending swaps the comparison rather than reversing the result, so rows equal
                // in all key columns keep their order either way.
                if (x != y)
                    return descending ? y < x : x < y;
            }
            return false;
        });
    } else {
        std::vector<GenericKey> keys(size_t(n) * size_t(keyCols));
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < keyCols; ++k)
                keys[size_t(i) * keyCols + k] = genericKey(cell(i, k));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int k = 0; k < keyCols; ++k) {
                const int c =
                    compareGeneric(keys[size_t(a) * keyCols + k], keys[size_t(b) * keyCols + k]);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
    }

    // Has to be sent before any row moves, so that views can save their state as persistent
    // indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Rows are moved out into a second vector, since moving them straight to their targets would
    // overwrite rows not yet placed. Attributes and bands travel with their rows.
    std::vector<FlexRow> sorted;
    sorted.reserve(size_t(n));
    for (int i : order)
        sorted.push_back(std::move(m_rows[size_t(first + i)]));
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + first);

    // Indexes the view holds on to (the current cell, the selection) follow their rows.
    std::vector<int> newPosition(static_cast<size_t>(n));
    // Inverts the order: order {2, 0, 1} gives newPosition {1, 2, 0}, so the row formerly at
    // offset 0 is now at offset 1.
    for (int i = 0; i < n; ++i)
        newPosition[size_t(order[size_t(i)])] = i;
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const QModelIndex &idx : persistent) {
        const int r = gridRow(idx);
        if (r >= first && r <= last)
            moved.append(
                index(first + newPosition[size_t(r - first)] - headerRows(), idx.column()));
        else
            moved.append(idx);
    }
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Heading cells have no model index, so they give an invalid one, as out-of-range cells do.
QModelIndex FlexGridModel::indexOf(int row, int col) const
{
    if (!validCell(row, col) || row < headerRows() || col < headerCols())
        return QModelIndex();
    return index(row - headerRows(), col - headerCols());
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent must report 0.
    return parent.isValid() ? 0 : rows() - headerRows();
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols - headerCols();
}

// Expects a row and column already checked by the caller. The cell's own attributes come first,
// then row or column settings, then defaults.
QVariant FlexGridModel::cellData(int row, int col, int role) const
{
    const FlexRow &r = m_rows[size_t(row)];
    const FlexCellAttributes *a = nullptr;
    if (r.attributes) {
        auto it = r.attributes->find(col);
        if (it != r.attributes->end())
            a = &it->second;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ownText(r.cells[size_t(col)]);
    case Qt::TextAlignmentRole: {
        if (a && a->alignment)
            return int(*a->alignment);
        if (col < m_cols && m_colAlignment[size_t(col)])
            return int(*m_colAlignment[size_t(col)]);
        // The general alignment: numbers to the right, other text to the left.
        const QString &t = r.cells[size_t(col)];
        const bool number = !t.isEmpty() && compat::isNumeric(t);
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
        if (a && a->backColor)
            return *a->backColor;
        if (r.band && col >= r.band->from && col <= r.band->to)
            return r.band->color;
        // Fixed cells take the button colour only when neither an own colour nor a band covers
        // them.
        if (isFixed(row, col))
            return QApplication::palette().button();
        return QVariant();
    case Qt::ForegroundRole:
        if (a && a->foreColor)
            return *a->foreColor;
        return QVariant();
    case Qt::FontRole:
        // A font is returned only if bold was set either way; otherwise the view's font applies.
        if (a && a->bold) {
            QFont f;
            f.setBold(*a->bold);
            return f;
        }
        return QVariant();
    case Qt::DecorationRole:
        if (a && !a->picture.isNull())
            return a->picture;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return cellData(gridRow(index), gridCol(index), role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        // Only grid row 0 feeds the horizontal header, and only grid column 0 the vertical one.
        if (!headerRows() || section >= columnCount())
            return QVariant();
        return cellData(0, section + headerCols(), role);
    }
    if (!headerCols() || section >= rowCount())
        return QVariant();
    return cellData(section + headerRows(), 0, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells can never become current or selected.
    if (isFixed(gridRow(index), gridCol(index)))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Sends the signal that fits the cell's place: a header section for heading cells, a data change
// for body cells. The corner cell belongs to no section and sends nothing.
void FlexGridModel::cellChanged(int row, int col)
{
    if (row < headerRows()) {
        if (col >= headerCols())
            emit headerDataChanged(Qt::Horizontal, col - headerCols(), col - headerCols());
        return;
    }
    if (col < headerCols()) {
        emit headerDataChanged(Qt::Vertical, row - headerRows(), row - headerRows());
        return;
    }
    const QModelIndex i = index(row - headerRows(), col - headerCols());
    emit dataChanged(i, i);
}

} // namespace ris
