#include "core/application.h"

#include "core/busycursor.h"
#include "core/failure.h"

#include <QtGlobal>
#include <exception>

namespace ris {

static int s_caught = 0;

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    InstallBusyCursorWatch();
}

Application::~Application()
{
    RemoveBusyCursorWatch();
}

int Application::caughtCount()
{
    return s_caught;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ++s_caught;
        // Into the program's log as well: a failure that reached this far was not expected by
        // the handler it left, and support wants to find it.
        qWarning("An exception left an event handler: %s", e.what());
        ShowFailure(e, escapedFailureLine());
    } catch (...) {
        ++s_caught;
        qWarning("An unknown exception left an event handler");
        ShowFailure(std::runtime_error("unknown exception"), escapedFailureLine());
    }
    return false;
}

} // namespace ris
