/*
 * Works on a control through what it carries itself: the filter stored in its dynamic property,
 * its place on screen, or its row metrics; a null control is skipped.
 */
#include "core/widgets/wheelhook.h"

#include "core/widgets/flexgrid.h"

#include <QHeaderView>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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
    // Setting an invalid QVariant removes a dynamic property, so a second call returns early.
    control->setProperty(kPrevWndProc, QVariant());
}

bool IsPointInWindow(const QWidget *control, int x, int y)
{
    if (!control)
        return false;
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).contains(QPoint(x, y));
}

void FlexGridScroll(FlexGrid *grid, int mouseKeys, int rotation, int x, int y)
{
    Q_UNUSED(mouseKeys);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (!grid)
        return;
    // Both floors of 1 matter: they prevent a division by zero and keep a very low viewport
    // scrolling. A 300 px viewport with 20 px rows gives a page of 15.
    const int rowHeight = std::max(1, grid->verticalHeader()->defaultSectionSize());
    const int page = std::max(1, grid->viewport()->height() / rowHeight);
    const int first = std::max(1, grid->FixedRows());
    const int last = std::max(first, grid->Rows() - 1);
    const int top = grid->TopRow();
    grid->setTopRow(rotation > 0 ? std::max(first, top - page) : std::min(last, top + page));
}

} // namespace ris
