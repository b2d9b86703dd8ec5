#pragma once

// Giving a control back what a mouse-wheel hook replaced. A hook leaves what it installed (an
// event filter object) in the control's "PrevWndProc" property; unhooking removes it again.

class QWidget;

namespace ris {

class FlexGrid;

// True when the screen point lies in the control's rectangle.
bool IsPointInWindow(const QWidget *control, int x, int y);

// Scrolls the grid by one page of fully visible rows: up for a positive rotation (the top row
// never above the first data row), down otherwise (never beyond the last row).
void FlexGridScroll(FlexGrid *grid, int mouseKeys, int rotation, int x, int y);

// Removes the filter named by the "PrevWndProc" property and the property itself; a control
// without the property is left as it is. Never fails.
void WheelUnHook(QWidget *control);

} // namespace ris
