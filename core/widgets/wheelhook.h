#pragma once

// Giving a control back what a mouse-wheel hook replaced. A hook leaves what it installed (an
// event filter object) in the control's "PrevWndProc" property; unhooking removes it again.

class QWidget;

namespace ris {

// Removes the filter named by the "PrevWndProc" property and the property itself; a control
// without the property is left as it is. Never fails.
void WheelUnHook(QWidget *control);

} // namespace ris
