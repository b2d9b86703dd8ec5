#pragma once

// The grid every list and entry window uses, with the members and events the windows have always
// used: cells addressed by (row, column) with row 0 the heading row and column 0 the row-heading
// column, sizes in twips, colours as colour numbers, and LeaveCell / move / EnterCell on every
// change of the current cell, whether code, the mouse or the keyboard moved it.

#include "core/widgets/flexgridmodel.h"

#include <QTableView>

namespace ris {

namespace db {
class RecordSet;
}

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    FlexGridModel *gridModel() const { return m_model; }

    // ---- geometry and content
    int Rows() const { return m_model->rows(); }
    int Cols() const { return m_model->cols(); }
    void setRows(int rows);
    void setCols(int cols);
    int FixedRows() const { return m_model->fixedRows(); }
    int FixedCols() const { return m_model->fixedCols(); }
    void setFixedRows(int n);
    void setFixedCols(int n);

    QString TextMatrix(int row, int col) const { return m_model->text(row, col); }
    void setTextMatrix(int row, int col, const QString &text) { m_model->setText(row, col, text); }
    // The current cell's text.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

    // Twips. A width of 0 (or one too small to show a pixel) hides the column and keeps its
    // data; -1 gives the default width back.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // "<Heading|^Centred|>Right": sets Cols, row 0 and the alignments; widths from the headings.
    void setFormatString(const QString &format);
    QString FormatString() const { return m_formatString; }
    // Alignment codes 0 to 8 (left/centre/right by top/centre/bottom) and 9, general.
    void setColAlignment(int col, int code);
    void setCellAlignment(int row, int col, int code);

    void Clear() { m_model->clearText(); }
    void AddItem(const QString &tabText, int index = -1);
    void RemoveItem(int row);

    // The fields fill columns 1 on in query order, row 0 holds their names, column 0 is blank;
    // a grid without a fixed column has no blank column and shows the fields from column 0.
    // Widths go back to the default. An empty record set gives the heading row only. A set made
    // of texts (RecordSet::fromTexts) is shown as it is, its characters shared, not copied.
    void bind(const db::RecordSet &records);

    // ---- current cell and selection
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    // Moving from code runs LeaveCell, the move, then EnterCell, as the mouse does. Setting the
    // row or column also collapses the selection to the current cell. Out of range does nothing.
    void setRow(int row);
    void setCol(int col);
    // Row and column in one move (one LeaveCell, one EnterCell).
    void moveTo(int row, int col);
    int RowSel() const { return m_rowSel; }
    int ColSel() const { return m_colSel; }
    void setRowSel(int row);
    void setColSel(int col);
    int TopRow() const;
    void setTopRow(int row);

    // Redraw off nests: painting comes back when every "off" has had its "on".
    bool Redraw() const { return m_redrawOff == 0; }
    void setRedraw(bool on);

    // ---- cell attributes (a cell, or the current cell)
    void setCellBackColor(int row, int col, const QColor &color);
    void setCellBackColor(int row, int col, qint64 vbColor);
    void setCellForeColor(int row, int col, const QColor &color);
    void setCellForeColor(int row, int col, qint64 vbColor);
    QColor CellBackColor(int row, int col) const;
    QColor CellForeColor(int row, int col) const;
    // Columns from..to of a row at once (status colours of a work-list line).
    void setRowBackColor(int row, const QColor &color, int fromCol = 0, int toCol = -1);
    void setCellFontBold(int row, int col, bool bold);
    bool CellFontBold(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &picture, int alignmentCode = 4);
    QPixmap CellPicture(int row, int col) const;

    // Selected text keeps the colour of the cell under it (status colours stay readable).
    void setSelectionKeepsForeColor(bool on);

    // ---- mouse and geometry
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // The cell's rectangle in the grid's parent's coordinates (headings included), empty when the
    // cell is out of range or hidden.
    QRect cellRect(int row, int col) const;
    // The same in the coordinates of the cell area (where in-cell editors sit).
    QRect cellViewportRect(int row, int col) const;

    // Sorts the rows Row..RowSel (every data row when they are equal) by the columns Col..ColSel
    // with sort code 1 to 4.
    void setSort(int code);

signals:
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Click();
    void DblClick();
    // A typed character (8, 13, 27 for backspace, Enter and escape); set it to 0 to drop the key.
    void KeyPress(int &keyAscii);
    void KeyDown(int keyCode, int shift);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void GotFocus();
    void bound();
    // The grid scrolled or was resized, so cell rectangles moved.
    void geometryMoved();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveCurrent(int row, int col);
    void syncViewCurrent();
    void applyColumnGeometry();
    void applyColumnGeometry(int col);
    void clampCurrent();
    void trackMouse(QObject *source, const QPoint &pos);
    int defaultColWidthPx() const;

    FlexGridModel *m_model;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    int m_redrawOff = 0;
    bool m_syncing = false;
    QString m_formatString;
    std::vector<int> m_colWidth; // twips, -1 the default
    int m_headerHeightTwips = -1;
};

} // namespace ris
