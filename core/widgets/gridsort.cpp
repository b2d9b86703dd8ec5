/*
 * Sorts a grid by one column while keeping a mark in its heading, and finds or selects the row
 * that matches typed text. Sorting reads the session's last column and direction to choose the new
 * direction, then stores both for the next click. TypeAheadSelect() relies on TypeAheadFind() for
 * the row and only moves the selection.
 */
#include "core/widgets/gridsort.h"

#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/flexgrid.h"

#include <stdexcept>

namespace ris {

namespace {

const QString kAscendingMark = QStringLiteral("> ");
const QString kDescendingMark = QStringLiteral("< ");

} // namespace

void SortGridColumn(int col, FlexGrid *grid)
{
    if (!grid)
        return;
    Session &s = session();
    grid->setRedraw(false);
    try {
        // The throw comes before the session or the grid's selection changes, and the catch below
        // still lets redrawing resume.
        if (col < 0 || col >= grid->Cols())
            throw std::out_of_range("Invalid Col value");
        grid->setCol(col);
        grid->setColSel(col);
        grid->setRow(0);
        grid->setRowSel(0);
        const int direction = col == s.GridSortColumn && s.GridSortDirection == 1 ? 2 : 1;
        s.GridSortDirection = direction;
        grid->setSort(direction == 1 ? flexSortGenericAscending : flexSortGenericDescending);
        // The old two-character mark comes off before the new one goes on, so a second click turns
        // "> Name" into "Name" and then "< Name" rather than piling up marks.
        if (s.GridSortColumn >= 0) {
            const QString old = grid->TextMatrix(0, s.GridSortColumn);
            if (old.startsWith(kAscendingMark) || old.startsWith(kDescendingMark))
                grid->setTextMatrix(0, s.GridSortColumn, old.mid(2));
        }
        s.GridSortColumn = col;
        grid->setTextMatrix(
            0, col, (direction == 1 ? kAscendingMark : kDescendingMark) + grid->TextMatrix(0, col));
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("There was a problem sorting the list."));
    }
    grid->setRedraw(true);
}

void SortListColumn(int col, FlexGrid *grid)
{
    SortGridColumn(col, grid);
}

int TypeAheadFind(const FlexGrid &grid, int col, const QString &typed)
{
    const QStringView prefix = QStringView(typed).trimmed();
    if (col < 0 || col >= grid.Cols())
        return -1;
    const FlexGridModel &m = *grid.gridModel();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // The view used for the comparison does not own its characters, so the cell's text is held
        // in a variable.
        const QString cell = m.text(r, col);
        if (QStringView(cell).trimmed().startsWith(prefix, Qt::CaseInsensitive))
            return r;
    }
    return -1;
}

bool TypeAheadSelect(FlexGrid &grid, int col, const QString &typed)
{
    const int r = TypeAheadFind(grid, col, typed);
    if (r < 0)
        return false;
    // With 2 fixed columns out of 8, the selection runs from column 2 to column 7.
    grid.moveTo(r, std::max(grid.FixedCols(), 0));
    grid.setColSel(grid.Cols() - 1);
    grid.setTopRow(r);
    return true;
}

} // namespace ris
