#pragma once

// Sorting a grid by a clicked heading, with "> " (ascending) or "< " (descending) in front of
// the heading. One column and direction are shared by every grid of the program
// (session().GridSortColumn / GridSortDirection), so a click on the same column of another grid
// turns the direction over.

#include <QString>

namespace ris {

class FlexGrid;

void SortGridColumn(int col, FlexGrid *grid);
void SortListColumn(int col, FlexGrid *grid);

// The first data row whose column `col`, trimmed, begins with `typed` (trimmed; case ignored),
// or -1.
int TypeAheadFind(const FlexGrid &grid, int col, const QString &typed);
// The same row becomes the current row, selected across every column and scrolled to the top;
// false (and nothing changes) when no row matches.
bool TypeAheadSelect(FlexGrid &grid, int col, const QString &typed);

} // namespace ris
