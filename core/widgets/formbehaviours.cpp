#include "core/widgets/formbehaviours.h"

#include "core/widgets/inputstate.h"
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
    noteEventsRan();
}

void apostropheToBacktick(int &keyAscii)
{
    if (keyAscii == '\'')
        keyAscii = '`';
}

namespace {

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
    return new KeyPressFilter(window, std::move(handler), KeyPressFilter::WholeWindow);
}

QObject *onValidate(QWidget *control, std::function<bool()> validate)
{
    return new FocusValidatorFilter(control, std::move(validate));
}

} // namespace ris
