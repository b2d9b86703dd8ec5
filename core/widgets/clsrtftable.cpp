/*
 * Builds an RTF table from a grid of cell values and puts it into a rich-text box. The row and
 * column counts come first, as setting them creates the records that Cell, Row and Column then
 * hand out by reference. InsertTable takes its text from tableText and leaves the box alone when
 * that text is empty.
 */
#include "core/widgets/clsrtftable.h"

#include "core/widgets/richtextbox.h"

#include <stdexcept>

namespace ris {

namespace {

void checkIndex(qint16 index, qint16 count)
{
    // Numbers run from 1 to count, so while a count is still 0 every index is refused.
    if (index < 1 || index > count)
        throw std::out_of_range("Subscript out of range");
}

} // namespace

clsCell &clsRTFtable::Cell(qint16 row, qint16 column)
{
    checkIndex(row, m_rows);
    checkIndex(column, m_columns);
    return m_cells[row - 1][column - 1];
}

clsRow &clsRTFtable::Row(qint16 index)
{
    checkIndex(index, m_rows);
    return m_rowList[index - 1];
}

clsColumn &clsRTFtable::Column(qint16 index)
{
    checkIndex(index, m_columns);
    return m_columnList[index - 1];
}

void clsRTFtable::setRows(qint16 rows)
{
    if (rows < 1)
        throw std::invalid_argument("Invalid procedure call or argument");
    m_rows = rows;
    m_rowList = QList<clsRow>(rows);
    rebuildCells();
}

void clsRTFtable::setColumns(qint16 columns)
{
    if (columns < 1)
        throw std::invalid_argument("Invalid procedure call or argument");
    m_columns = columns;
    m_columnList = QList<clsColumn>(columns);
    rebuildCells();
}

void clsRTFtable::rebuildCells()
{
    // The cells need both counts; whichever setter runs second is the one that first makes them.
    if (m_rows == 0 || m_columns == 0)
        return;
    m_cells = QList<QList<clsCell>>(m_rows, QList<clsCell>(m_columns));
}

QString clsRTFtable::tableText() const
{
    if (m_rows == 0 || m_columns == 0)
        return {};
    const QString crlf = QStringLiteral("\r\n");
    QString t = QStringLiteral("\\par \\trowd");
    if (isCentered)
        t += QStringLiteral("\\trqc");
    t += QStringLiteral("\\trgaph108\\trleft") + QString::number(xLeft);
    qint64 edge = xLeft;
    for (const clsColumn &c : m_columnList) {
        // RTF wants each cell's right edge, not its width, so the widths add up: xLeft 36 and two
        // columns of 1600 give edges 1636 and 3236.
        edge += c.xWidth;
        t += QStringLiteral("\\cellx") + QString::number(edge);
    }
    t += QStringLiteral("\\pard");
    for (const QList<clsCell> &row : m_cells) {
        t += QStringLiteral("\\intbl");
        for (const clsCell &cell : row)
            t += QLatin1Char(' ') + cell.Contents.toString() + QStringLiteral("\\cell");
        t += QStringLiteral("\\row") + crlf;
    }
    t += QStringLiteral("\\pard") + crlf + QStringLiteral("\\par") + crlf;
    return t;
}

void clsRTFtable::InsertTable(RichTextBox &box) const
{
    const QString text = tableText();
    if (text.isEmpty())
        return;
    box.setSelRTF(text);
}

} // namespace ris
