#include "results/worklist/picklistclicks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ris {

namespace {

// Keeps the mouse buttons from every widget but the list until the double click's own release
// has gone by, and for no longer than the double-click time. The window itself still sees them,
// so the toolkit's own record of the pressed button stays right.
class DoubleClickEnd : public QObject {
public:
    explicit DoubleClickEnd(QWidget *list) : QObject(qApp), m_list(list) { m_since.start(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType() ||
            (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress &&
             type != QEvent::MouseButtonDblClick))
            return false;
        // The release seen first is the double click's own; it comes here again for each
        // parent it would be passed on to.
        if (m_done)
            return event == m_eaten;
        if (m_since.elapsed() > QApplication::doubleClickInterval()) {
            finish();
            return false;
        }
        const auto *widget = static_cast<QWidget *>(watched);
        const bool forList =
            m_list && m_list->isVisible() && (widget == m_list || m_list->isAncestorOf(widget));
        if (type == QEvent::MouseButtonRelease) {
            finish();
            if (forList)
                return false;
            m_eaten = event;
            return true;
        }
        return !forList;
    }

private:
    void finish()
    {
        m_done = true;
        deleteLater();
    }

    QPointer<QWidget> m_list;
    QElapsedTimer m_since;
    bool m_done = false;
    const QEvent *m_eaten = nullptr;
};

QPointer<DoubleClickEnd> s_current;

} // namespace

void swallowRestOfDoubleClick(QWidget *list)
{
    if (!qApp || s_current)
        return;
    s_current = new DoubleClickEnd(list);
    qApp->installEventFilter(s_current);
}

} // namespace ris
