#pragma once

// Which log-in each open window belongs to, and whose window the code now running works for.
//
// A window belongs to the log-in under which it was first shown; a window that another window
// opens (a pick list, a question) belongs to its opener's log-in, and one the main window opens
// to the log-in of the moment. The application's event dispatch keeps the stack of windows whose
// handlers are running: the innermost one that belongs to a log-in is the window the running code
// acts for. When another user has logged in since, that window is stale: it may not reach the
// database (Session::connection() refuses), ask anything or show a failure. That holds even for
// a handler that was waiting in a question while the workstation was idle and the next user
// logged in: it unwinds without acting for either of them.

#include <QList>
#include <QPointer>
#include <QtGlobal>

class QObject;
class QWidget;

namespace ris::sessionguard {

// The application's event dispatch calls these around each event.
void enter(QObject *receiver);
void leave();
// Before a window's first show is delivered: it takes its owner's log-in.
void windowShown(QWidget *window);

// The main window acts for whoever is logged in.
void markNeutral(QWidget *window);

// The log-in of the moment. A log-in of another user than the one before starts the next one;
// the same user logging in again keeps his windows.
quint64 generation();
void beginGeneration();

// The shown windows of a log-in, latest first (never the main window nor a pop-up).
QList<QPointer<QWidget>> windowsOf(quint64 generation);

// Whether the code now running acts for a window of an earlier log-in.
bool handlerIsStale();
// Whether a handler of a window of an earlier log-in is still running below the present one.
bool staleHandlersRunning();
// Whether a handler of a window other than `window` (and not neutral) is running: a save that
// waits in a question or a progress loop.
bool otherWindowsHandling(const QWidget *window);
// The shown window whose handler runs innermost (a pop-up's owner is its window): the window a
// question of the running code belongs to. Nothing when no shown window is handling.
QWidget *handlingWindow();

} // namespace ris::sessionguard
