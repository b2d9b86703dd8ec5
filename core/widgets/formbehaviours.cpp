#include "core/widgets/formbehaviours.h"

#include "core/widgets/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ris {

WaitCursor::WaitCursor(QWidget *window, bool showNow) : m_window(window)
{
    if (showNow)
        show();
}

void WaitCursor::show()
{
    if (!m_on && m_window)
        m_window->setCursor(Qt::WaitCursor);
    m_on = true;
}

void WaitCursor::restore()
{
    if (m_on && m_window)
        m_window->unsetCursor();
    m_on = false;
}

void doEvents()
{
    QCoreApplication::processEvents();
}

void apostropheToBacktick(int &keyAscii)
{
    if (keyAscii == '\'')
        keyAscii = '`';
}

namespace {

bool inWindow(const QObject *o, const QWidget *window)
{
    const auto *w = qobject_cast<const QWidget *>(o);
    return w && (w == window || window->isAncestorOf(w)) && w->window() == window;
}

// A key travels from the focus widget up to its parents while they ignore it; only its first
// stop counts.
bool firstStopOfKey(const QObject *watched)
{
    const QWidget *focus = QApplication::focusWidget();
    const auto *w = static_cast<const QWidget *>(watched);
    return !focus || focus == w || !w->isAncestorOf(focus);
}

// Sees the keys of a whole window: an application filter that keeps to that window's controls.
class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget *window, std::function<void(int &)> handler)
        : QObject(window), m_window(window), m_handler(std::move(handler))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_replaying || !inWindow(watched, m_window) ||
            !firstStopOfKey(watched))
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        const int typed = keyAscii(ke);
        if (typed == 0)
            return false;
        int key = typed;
        m_handler(key);
        if (key == typed)
            return false;
        if (key != 0) {
            QKeyEvent replaced(QEvent::KeyPress, key < 32 ? ke->key() : Qt::Key_unknown,
                               ke->modifiers(), QString(QChar(char16_t(key))), ke->isAutoRepeat());
            m_replaying = true;
            QCoreApplication::sendEvent(watched, &replaced);
            m_replaying = false;
        }
        return true;
    }

private:
    QWidget *m_window;
    std::function<void(int &)> m_handler;
    bool m_replaying = false;
};

// The focus has already moved when Qt says so, so the check runs then and, when it fails, puts
// the focus back and drops the mouse press that moved it before the control under the mouse
// sees it.
class FocusValidatorFilter : public QObject {
public:
    FocusValidatorFilter(QWidget *control, std::function<bool()> validate)
        : QObject(control), m_control(control), m_validate(std::move(validate))
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusValidatorFilter::focusMoved);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_dropPressFor || (event->type() != QEvent::MouseButtonPress &&
                                event->type() != QEvent::MouseButtonDblClick))
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || (w != m_dropPressFor && !m_dropPressFor->isAncestorOf(w)))
            return false;
        m_dropPressFor = nullptr;
        return true;
    }

private:
    void focusMoved(QWidget *old, QWidget *now)
    {
        if (m_running)
            return; // the focus going back
        m_dropPressFor = nullptr;
        if (old != m_control || !now || now->window() != m_control->window() ||
            m_control->isAncestorOf(now))
            return;
        const QVariant causes = now->property("CausesValidation");
        if (causes.isValid() && !causes.toBool())
            return;
        m_running = true;
        const bool ok = m_validate();
        if (!ok) {
            m_dropPressFor = now;
            m_control->setFocus(Qt::OtherFocusReason);
        }
        m_running = false;
    }

    QWidget *m_control;
    std::function<bool()> m_validate;
    QPointer<QWidget> m_dropPressFor;
    bool m_running = false;
};

} // namespace

QObject *onKeyPreview(QWidget *window, std::function<void(int &keyAscii)> handler)
{
    return new KeyPreviewFilter(window, std::move(handler));
}

QObject *onValidate(QWidget *control, std::function<bool()> validate)
{
    return new FocusValidatorFilter(control, std::move(validate));
}

} // namespace ris
