#include "core/busycursor.h"

#include "database/slowstatement.h"

#include <QCursor>
#include <QGuiApplication>
#include <atomic>

namespace ris {

static std::atomic<int> s_shown{0};

void InstallBusyCursorWatch()
{
    db::SlowStatementHooks hooks;
    // The window thread is blocked inside the statement while this runs (slowstatement.h), so
    // the pointer is changed with nothing else touching the windows.
    hooks.waiting = [] {
        ++s_shown;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    };
    hooks.done = [] { QGuiApplication::restoreOverrideCursor(); };
    db::setSlowStatementHooks(std::move(hooks));
}

void RemoveBusyCursorWatch()
{
    db::setSlowStatementHooks({});
}

int BusyCursorShownCount()
{
    return s_shown.load();
}

} // namespace ris
