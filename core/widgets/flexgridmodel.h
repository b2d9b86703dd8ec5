#pragma once

// The store behind FlexGrid: rows of texts in grid coordinates (row 0 the heading row, column 0
// the row-heading column), and only the cell attributes that were set. The view sees the first
// fixed row as its horizontal header and the first fixed column as its vertical header, so
// headings stay in place while the rows scroll; further fixed rows or columns are ordinary model
// cells that cannot be selected.

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ris {

struct FlexCellAttributes {
    std::optional<QColor> backColor;
    std::optional<QColor> foreColor;
    std::optional<bool> bold;
    std::optional<Qt::Alignment> alignment;
    QPixmap picture;
    Qt::Alignment pictureAlignment = Qt::AlignCenter;
};

// One back colour over a run of a row's cells, kept once for the row: colouring whole rows of a
// long list cell by cell costs more than loading it.
struct FlexRowBand {
    QColor color;
    int from = 0;
    int to = 0;
};

struct FlexRow {
    std::vector<QString> cells;
    // Keyed by column; absent for the many rows that set nothing.
    std::unique_ptr<std::map<int, FlexCellAttributes>> attributes;
    // A cell's own back colour never lies under the band: setting one dissolves the band first.
    std::optional<FlexRowBand> band;
};

// The grid's sort codes.
enum FlexSort {
    flexSortNone = 0,
    flexSortGenericAscending = 1,
    flexSortGenericDescending = 2,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
};

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FlexGridModel(QObject *parent = nullptr);

    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    // Rows and columns added are empty; those removed take their texts with them.
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int n);
    void setFixedCols(int n);

    bool validCell(int row, int col) const
    {
        return row >= 0 && row < rows() && col >= 0 && col < m_cols;
    }
    // Out of range reads give the empty text and writes do nothing: a stray index in a window
    // must never take the program down.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    const FlexCellAttributes *attributes(int row, int col) const;
    // Changes one cell's attributes and repaints it; nothing happens out of range.
    void editAttributes(int row, int col, const std::function<void(FlexCellAttributes &)> &edit);
    // The back colour of columns fromCol to toCol of a row (an invalid colour clears it).
    void setRowBackColor(int row, const QColor &color, int fromCol, int toCol);
    // A cell's back colour: its own, or the row's band; invalid when neither.
    QColor backColor(int row, int col) const;

    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, std::optional<Qt::Alignment> alignment);

    // Every text goes, headings included; rows, columns and attributes stay.
    void clearText();
    // A row whose cells are the tab-separated parts of `tabText`, from column 0, inserted before
    // `at` (at the end when `at` is out of range).
    void addItem(const QString &tabText, int at = -1);
    // Many rows at the end at once, each row's texts from column 0 (a long list loads without a
    // notice per cell).
    void appendRows(std::vector<std::vector<QString>> rows);
    void removeItem(int row);
    // Replaces everything: `heading` is row 0, `data` the rows after it, all `cols` wide.
    // `texts` keeps alive the characters of cells made with QString::fromRawData (a bound
    // record set's block of texts); every text read out of the grid is a copy of its own.
    void fill(int cols, std::vector<QString> heading, std::vector<std::vector<QString>> data,
              std::shared_ptr<const void> texts = {});

    // Stable sort of rows first..last (grid rows) by columns col1..col2 in turn. Every attribute
    // of a row moves with it.
    void sortRows(int first, int last, int col1, int col2, int code);

    // Mapping between grid cells and the view's model indexes.
    int headerRows() const { return m_fixedRows > 0 && rows() > 0 ? 1 : 0; }
    int headerCols() const { return m_fixedCols > 0 && m_cols > 0 ? 1 : 0; }
    QModelIndex indexOf(int row, int col) const;
    int gridRow(const QModelIndex &index) const { return index.row() + headerRows(); }
    int gridCol(const QModelIndex &index) const { return index.column() + headerCols(); }
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVariant cellData(int row, int col, int role) const;
    QString ownText(const QString &cell) const;
    void cellChanged(int row, int col);
    // Turns the row's band into back colours of its cells.
    void dissolveBand(FlexRow &row);
    void resizeRow(FlexRow &row) const { row.cells.resize(size_t(m_cols)); }
    // Changing which cells are headings moves every model index: the view starts afresh.
    void reshape(const std::function<void()> &change);

    std::vector<FlexRow> m_rows;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    std::vector<std::optional<Qt::Alignment>> m_colAlignment;
    std::shared_ptr<const void> m_texts;
};

// Qt alignment of the grid's alignment codes 0 to 9 (9, general: text left, numbers right).
std::optional<Qt::Alignment> flexAlignment(int code);

} // namespace ris
