/*
 * Both pointers turn null when their widget is destroyed, so a window or control that went
 * meanwhile is skipped.
 */
#include "core/showshared.h"

namespace ris {

void returnFocus(const QPointer<QWidget> &window, const QPointer<QWidget> &focus)
{
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
    if (focus && window->isAncestorOf(focus) && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace ris
