/*
 * Lays out an exam grid in two passes: first all columns but the selector are hidden and locked,
 * then the columns in the table get their own settings.
 */
#include "entry/entrygrid.h"

#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"

#include <QString>

namespace ris {

void layOutEntryGrid(FlexGrid *grid, GridCellEditor *editor, int columnCount,
                     std::span<const EntryGridColumn> columns)
{
    grid->setCols(columnCount);
    grid->setFixedCols(1);
    grid->setFixedRows(1);
    // Must come before the locks are set below, as it clears the editor's per-column tables.
    editor->clearColumnTables();
    for (int col = 1; col < columnCount; ++col) {
        grid->setTextMatrix(0, col, QString());
        grid->setColWidth(col, 0);
        editor->setColLocked(col, true);
    }
    for (const EntryGridColumn &c : columns) {
        // An entry outside the grid is passed over silently. If a column is listed twice, the
        // later entry wins.
        if (c.col < 0 || c.col >= columnCount)
            continue;
        grid->setColWidth(c.col, c.width);
        // The row-selector column is fixed: it takes no heading and no editor.
        if (c.col == 0)
            continue;
        grid->setTextMatrix(0, c.col, QString::fromLatin1(c.heading));
        editor->setColLocked(c.col, c.locked);
        editor->setColCodeEntry(c.col, c.lookUp);
        editor->setColKeyFilter(c.col, c.keys);
    }
}

} // namespace ris
