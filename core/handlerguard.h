#pragma once

// The boundary of a click, key or timer handler. A failure that leaves a handler is caught here,
// inside the handler's own call, and shown as the standard failure box; it never travels through
// Qt's event delivery, which is not built for exceptions (it leaks what it had in hand and may
// leave a widget half-updated). The application object's guard (core/application.h) stays as the
// last resort for a handler that is not wrapped.
//
//     connectHandler(cmdSave, &QPushButton::clicked, this, &frmX::cmdSave_Click);
//     connectHandler(grid, &FlexGrid::DblClick, this, [this] { pickRow(); });
//
//     void frmX::keyPressEvent(QKeyEvent *e)
//     {
//         RunHandler([&] { handleKey(e); });
//     }
//     bool frmX::eventFilter(QObject *o, QEvent *e)
//     {
//         return RunHandler([&] { return filter(o, e); }, false);   // false after a failure
//     }

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ris {

// Shows the failure box for a failure that left a handler (the first line says the action was
// not completed and the window is still there) and counts it.
void ReportHandlerFailure(const std::exception &e);
void ReportUnknownHandlerFailure();
// How many failures the handler boundaries caught in this run.
int HandlerFailureCount();

// Runs `handler`; a failure that leaves it is reported and gives `onFailure`.
template <typename Handler, typename Result = std::invoke_result_t<Handler>>
Result RunHandler(Handler &&handler, Result onFailure = Result())
    requires(!std::is_void_v<Result>)
{
    try {
        return std::forward<Handler>(handler)();
    } catch (const std::exception &e) {
        ReportHandlerFailure(e);
    } catch (...) {
        ReportUnknownHandlerFailure();
    }
    return onFailure;
}

template <typename Handler>
void RunHandler(Handler &&handler)
    requires std::is_void_v<std::invoke_result_t<Handler>>
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &e) {
        ReportHandlerFailure(e);
    } catch (...) {
        ReportUnknownHandlerFailure();
    }
}

namespace detail {

// Calls a member handler or a functor with the signal's arguments, or with none when it takes
// none (a clicked(bool) handler that ignores the flag).
template <typename Receiver, typename Handler, typename... Args>
void callHandler(Receiver *receiver, Handler &handler, Args &&...args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver *, Args...>)
            std::invoke(handler, receiver, std::forward<Args>(args)...);
        else
            std::invoke(handler, receiver);
    } else {
        if constexpr (std::is_invocable_v<Handler &, Args...>)
            std::invoke(handler, std::forward<Args>(args)...);
        else
            std::invoke(handler);
    }
}

} // namespace detail

// QObject::connect with the handler inside the boundary. The connection ends with `receiver`,
// as a member-pointer connection does.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(
        sender, signal, receiver,
        [receiver, handler](auto &&...args) mutable {
            RunHandler([&] {
                detail::callHandler(receiver, handler, std::forward<decltype(args)>(args)...);
            });
        },
        type);
}

} // namespace ris
