#pragma once

// The layout of an entry window's exam grid from its column table: headings, widths in twips
// and the in-cell editor's per-column tables (locked, looked up on Enter, key filter). Each
// window resolves its own settings (film, reader and PF columns) into the table it passes.

#include <span>

namespace ris {

class FlexGrid;
class GridCellEditor;

struct EntryGridColumn {
    int col;
    const char *heading;
    int width; // twips; 0 hides the column and keeps its cells
    bool locked;
    bool lookUp;
    int keys; // GridKeyFilter
};

// One fixed row and column and `columnCount` columns. The editor's tables start afresh: every
// column that the table does not name is hidden, headless, locked, not looked up and unfiltered.
// The rows are the caller's.
void layOutEntryGrid(FlexGrid *grid, GridCellEditor *editor, int columnCount,
                     std::span<const EntryGridColumn> columns);

} // namespace ris
