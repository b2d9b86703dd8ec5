#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace ris {

class RichTextBox;

// A column of a table being built: its width in twips.
class clsColumn {
public:
    qint32 xWidth = 1600;
};

// A cell of a table being built: what it will hold as text (empty: nothing).
class clsCell {
public:
    QVariant Contents;
};

// A row record; the row definition comes from the table itself.
class clsRow {};

// One table description, written as RTF rows into a rich-text box at its caret. Writing Rows or
// Columns makes the records afresh: every cell empties, and Columns puts every width back to
// 1600. Counts below 1 are refused (std::invalid_argument).
class clsRTFtable {
public:
    qint32 xLeft = 36;
    bool isCentered = false;

    clsCell &Cell(qint16 row, qint16 column);
    clsRow &Row(qint16 index);
    clsColumn &Column(qint16 index);

    qint16 Rows() const { return m_rows; }
    void setRows(qint16 rows);
    qint16 Columns() const { return m_columns; }
    void setColumns(qint16 columns);

    // The rows as RTF: the first carries the row definition, the others reuse it; a paragraph
    // break before and an empty paragraph after. Empty without rows or columns.
    QString tableText() const;
    // The table at the box's caret, in place of its selection.
    void InsertTable(RichTextBox &box) const;

private:
    void rebuildCells();
    qint16 m_rows = 0;
    qint16 m_columns = 0;
    QList<clsRow> m_rowList;
    QList<clsColumn> m_columnList;
    QList<QList<clsCell>> m_cells;
};

} // namespace ris
