/*
 * Ties a grid to its search box: the grid's cell and focus signals recolour the current cell, and
 * key presses move the focus between the two. m_upCount carries the state between events: keyDown
 * leaves the list only when it finds 1 there on row 1, and entering a cell on another row clears
 * it.
 */
#include "core/widgets/picklistgrid.h"
#include "core/handlerguard.h"

#include "core/widgets/flexgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ris {

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyPageUp = 33;

} // namespace

// The grid is the parent, so this object goes when the grid does.
PickListGrid::PickListGrid(FlexGrid *grid, QLineEdit *search)
    : QObject(grid), m_grid(grid), m_search(search)
{
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette current = grid->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        current.setColor(group, QPalette::Highlight, current.color(QPalette::ToolTipBase));
        current.setColor(group, QPalette::HighlightedText, current.color(QPalette::WindowText));
    }
    grid->setPalette(current);
    connect(grid, &FlexGrid::GotFocus, this, [this] {
        Emphasize(m_grid, true);
        // Arriving by focus or click on row 1 counts as the first press, so one Up is then enough
        // to leave.
        if (m_grid->Row() == 1)
            m_upCount = 1;
    });
    connect(grid, &FlexGrid::Click, this, [this] {
        if (m_grid->Row() == 1)
            m_upCount = 1;
    });
    connect(grid, &FlexGrid::EnterCell, this, [this] {
        Emphasize(m_grid, true);
        if (m_grid->Row() != 1)
            m_upCount = 0;
    });
    connect(grid, &FlexGrid::LeaveCell, this, [this] { Emphasize(m_grid, false); });
    connectHandler(grid, &FlexGrid::KeyDown, this, [this](int keyCode, int) { keyDown(keyCode); });
    search->installEventFilter(this);
}

void PickListGrid::Emphasize(FlexGrid *grid, bool highlight)
{
    // A grid holding only its fixed rows has no cell to colour.
    if (!grid || grid->Rows() <= grid->FixedRows())
        return;
    const int r = grid->Row();
    const int c = grid->Col();
    if (r < grid->FixedRows() || c < grid->FixedCols())
        return;
    const QPalette &p = QApplication::palette();
    // Switching off writes the palette's Base instead of an earlier colour, so a cell's own
    // background does not outlast a visit.
    grid->setCellBackColor(r, c, p.color(highlight ? QPalette::ToolTipBase : QPalette::Base));
    grid->setCellForeColor(r, c, p.color(QPalette::WindowText));
}

void PickListGrid::keyDown(int keyCode)
{
    if ((keyCode != kKeyUp && keyCode != kKeyPageUp) || m_grid->Row() != 1)
        return;
    // From 0, the first press on row 1 only raises the count to 1; the second finds 1, clears it
    // and moves the focus.
    if (m_upCount == 1) {
        m_upCount = 0;
        m_search->setFocus();
    } else {
        ++m_upCount;
    }
}

bool PickListGrid::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == m_search && event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
                if (m_grid->isEnabled())
                    m_grid->setFocus();
                // The key is swallowed even when a disabled grid leaves the focus in the box.
                return true;
            }
            return QObject::eventFilter(watched, event);
        },
        false);
}

} // namespace ris
