#pragma once

class QWidget;

namespace ris {

// A pick list drawn over a window goes away on the second press of a double click; the rest of
// that double click (its release, and a press that follows within the double-click time) must
// not reach the controls the list covered. Call it from the list's double-click handler; what
// is meant for the list itself (a list that stays) still reaches it.
void swallowRestOfDoubleClick(QWidget *list);

} // namespace ris
