#include "core/widgets/wheelhook.h"

#include <QVariant>
#include <QWidget>

namespace ris {

namespace {

constexpr const char *kPrevWndProc = "PrevWndProc";

} // namespace

void WheelUnHook(QWidget *control)
{
    if (!control)
        return;
    const QVariant saved = control->property(kPrevWndProc);
    if (!saved.isValid())
        return;
    if (auto *filter = saved.value<QObject *>())
        control->removeEventFilter(filter);
    control->setProperty(kPrevWndProc, QVariant());
}

} // namespace ris
