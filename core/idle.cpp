/*
 * Keeps the time of the user's last input through an event filter on the application object, and
 * lets the watched events travel on.
 */
#include "core/idle.h"
#include "core/handlerguard.h"

#include <QCoreApplication>
#include <QEvent>

namespace ris {

IdleMonitor &IdleMonitor::instance()
{
    static IdleMonitor *monitor = new IdleMonitor();
    return *monitor;
}

IdleMonitor::IdleMonitor()
{
    m_timer.start();
    // The application object must exist at first use; the filter is not installed later.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void IdleMonitor::setClockForTests(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
    // The clocks count from different points, so the last input restarts on the new one.
    noteInput();
}

bool IdleMonitor::eventFilter(QObject *, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
                // Events the program sends itself are not spontaneous and do not count as input.
                if (event->spontaneous())
                    noteInput();
                break;
            default:
                break;
            }
            return false;
        },
        false);
}

} // namespace ris
