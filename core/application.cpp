#include "core/application.h"

#include "core/busycursor.h"
#include "core/failure.h"
#include "core/sessionguard.h"

#include <QWidget>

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
    if (event->type() == QEvent::Show && receiver && receiver->isWidgetType())
        sessionguard::windowShown(static_cast<QWidget *>(receiver));
    // Whose window the handler works in, for as long as it runs (nested loops included).
    struct Frame {
        explicit Frame(QObject *receiver) { sessionguard::enter(receiver); }
        ~Frame() { sessionguard::leave(); }
        Frame(const Frame &) = delete;
        Frame &operator=(const Frame &) = delete;
    } frame(receiver);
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
