#include "tests/support/widgets.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace ris::test {

static int s_answered = 0;

void answerNextModal(std::function<void(QWidget *)> handler, int timeoutMs)
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [handler, started, timeoutMs, poll]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            ++s_answered;
            handler(modal);
            return;
        }
        if (started->elapsed() > timeoutMs) {
            ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

int answeredModals()
{
    return s_answered;
}

} // namespace ris::test
