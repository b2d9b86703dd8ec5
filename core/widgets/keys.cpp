/*
 * Translates Qt key events into numeric key codes and lets a handler change or drop typed
 * characters before a widget gets them. KeyPressFilter turns an event into a code with keyAscii()
 * and calls the handler. An unchanged code lets the original event through, 0 swallows it, and any
 * other code is sent to the same widget as a new event built with qtKeyFor().
 */
#include "core/widgets/keys.h"

#include "core/handlerguard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ris {

int keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Ctrl+C arrives with the text character 3 and Delete may carry 127; both give 0 below, so key
    // handlers do not see them.
    const QString text = event->text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    return c >= 32 && c != 127 ? int(c) : 0;
}

int vbKeyCode(const QKeyEvent *event)
{
    const int k = event->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k; // the same codes
    // F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int vbShiftState(Qt::KeyboardModifiers modifiers)
{
    // The values add up as bits: Shift with Ctrl gives 1 | 2 = 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

namespace {

int qtKeyFor(int code)
{
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        break;
    }
    const QChar c{char16_t(code)};
    if (c.toUpper().unicode() >= 'A' && c.toUpper().unicode() <= 'Z')
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    if (code >= 32 && code < 127)
        return code; // Qt's codes for the printable ASCII keys are the characters themselves
    // A character such as "é" has no key here; the replaced event still carries it as its text,
    // which is what a text box inserts.
    return Qt::Key_unknown;
}

} // namespace

KeyPressFilter::KeyPressFilter(QWidget *widget, Handler handler, Scope scope)
    : QObject(widget), m_widget(widget), m_handler(std::move(handler)), m_scope(scope)
{
    // A filter on the application sees the events of every object in it, which is why sees() has
    // to narrow them to this window.
    if (scope == WholeWindow)
        QCoreApplication::instance()->installEventFilter(this);
    else
        widget->installEventFilter(this);
}

bool KeyPressFilter::sees(QObject *watched) const
{
    if (m_scope == WidgetOnly)
        return true;
    // A control of this window, and the key's first stop: a key travels from the focus widget
    // up to its parents while they ignore it.
    const auto *w = qobject_cast<const QWidget *>(watched);
    if (!w || w->window() != m_widget || (w != m_widget && !m_widget->isAncestorOf(w)))
        return false;
    const QWidget *focus = QApplication::focusWidget();
    // A parent of the focus widget gets a key only after the child ignored it, and the handler has
    // already run for that key, so it is not run again.
    return !focus || focus == w || !w->isAncestorOf(focus);
}

bool KeyPressFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_replaying || !sees(watched))
        return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    const int typed = keyAscii(ke);
    if (typed == 0)
        return false;
    int key = typed;
    // A key handler that fails (a look-up on the database) drops its key; the box says why.
    RunHandler([&] {
        try {
            m_handler(key);
        } catch (...) {
            // The key is cleared before the exception goes on, so the code after RunHandler()
            // finds 0 and swallows the event.
            key = 0;
            throw;
        }
    });
    if (key == typed)
        return false;
    if (key == 0)
        return true;
    QKeyEvent replaced(QEvent::KeyPress, qtKeyFor(key), ke->modifiers(),
                       QString(QChar(char16_t(key))), ke->isAutoRepeat());
    // sendEvent() comes back through this filter before it returns. The flag lets the new event
    // pass; without it the handler would run again on its own result.
    m_replaying = true;
    QCoreApplication::sendEvent(watched, &replaced);
    m_replaying = false;
    return true;
}

KeyPressFilter *onKeyPress(QWidget *widget, KeyPressFilter::Handler handler)
{
    // Of several filters on one widget, Qt runs the one installed last first. A key it replaces is
    // sent anew, so the earlier filters see the new character and not the typed one.
    return new KeyPressFilter(widget, std::move(handler));
}

} // namespace ris
