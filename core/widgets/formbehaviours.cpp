#include "core/widgets/formbehaviours.h"

#include "core/handlerguard.h"
#include "core/sessionend.h"
#include "core/widgets/inputstate.h"
#include "core/widgets/keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <utility>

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
        // A check that fails on the database keeps the focus where it is, as a refusal does.
        const bool ok = RunHandler([this] { return m_validate(); }, false);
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

ClosingQuestion::ClosingQuestion(QWidget *window, std::function<bool()> unsaved,
                                 std::function<bool()> ask)
    : QObject(window), m_window(window), m_unsaved(std::move(unsaved)), m_ask(std::move(ask))
{
    window->installEventFilter(this);
}

bool ClosingQuestion::mayClose()
{
    if (sessionEndsWindowsWithoutAsking())
        return true;
    // A second close while the question is still open waits for its answer.
    if (m_asking)
        return false;
    if (!m_unsaved || !m_unsaved())
        return true;
    m_asking = true;
    const bool wasVisible = m_window->isVisible();
    const QPointer<ClosingQuestion> self(this);
    // A question whose save failed keeps the window: the failure box has said why.
    const bool yes = RunHandler([this] { return m_ask(); }, false);
    if (!self)
        return false;
    m_asking = false;
    // Closed meanwhile (the session ended under the question): nothing more to do.
    return yes && (!wasVisible || m_window->isVisible());
}

bool ClosingQuestion::closeAsked()
{
    m_asked = true;
    const QPointer<ClosingQuestion> self(this);
    const bool closed = m_window->close();
    if (self)
        m_asked = false;
    return closed;
}

bool ClosingQuestion::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched != m_window)
                return false;
            if (event->type() == QEvent::KeyPress) {
                // Here only when no control of the window took it.
                if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
                    return false;
                m_window->close();
                return true;
            }
            // A window already hidden (a shared instance unloaded) has nothing to ask about.
            if (event->type() != QEvent::Close || std::exchange(m_asked, false) ||
                !m_window->isVisible() || mayClose())
                return false;
            event->ignore();
            return true;
        },
        false);
}

bool takesTyping(const QWidget *w)
{
    if (!w || !w->isEnabled())
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return false;
}

TypingFocus::TypingFocus(QWidget *window, QWidget *fallback)
    : QObject(window), m_window(window), m_fallback(fallback)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // A list hidden with the focus inside gives it to whatever follows in the tab
        // order (often a read-only box of the header); it goes back instead.
        for (const QPointer<QWidget> &list : m_lists)
            if (list && old && (old == list || list->isAncestorOf(old)) && list->isHidden() &&
                m_window->isVisible()) {
                restore();
                return;
            }
        focusMoved(now);
    });
}

void TypingFocus::addList(QWidget *list)
{
    m_lists << list;
    list->installEventFilter(this);
}

bool TypingFocus::inList(const QWidget *w) const
{
    for (const QPointer<QWidget> &list : m_lists)
        if (list && (w == list || list->isAncestorOf(w)))
            return true;
    return false;
}

void TypingFocus::focusMoved(QWidget *now)
{
    if (!now || now->window() != m_window || inList(now) || !takesTyping(now))
        return;
    m_last = now;
}

QWidget *TypingFocus::lastTyped() const
{
    return m_last && m_last->isVisible() && takesTyping(m_last) ? m_last.data() : m_fallback.data();
}

void TypingFocus::restore()
{
    QWidget *target = lastTyped();
    if (!target || !target->isVisible() || !target->isEnabled() || !m_window->isVisible())
        return;
    target->setFocus(Qt::OtherFocusReason);
}

bool TypingFocus::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            // Hidden with the focus still inside (the focus moves on only after the hide event).
            if (event->type() == QEvent::Hide) {
                auto *list = static_cast<QWidget *>(watched);
                const QWidget *focus = QApplication::focusWidget();
                if (list->isHidden() && m_window->isVisible() && focus &&
                    (focus == list || list->isAncestorOf(focus)))
                    restore();
            }
            return false;
        },
        false);
}

} // namespace ris
