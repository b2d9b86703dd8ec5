#include "tests/support/widgets.h"

#include <QElapsedTimer>
#include <QTimer>

namespace ris::test {

static int s_answered = 0;

namespace {

// Copied into each timer it arms; a closure that held a shared pointer to itself to re-arm would
// never be freed.
struct ModalPoll {
    std::function<void(QWidget *)> handler;
    QElapsedTimer started;
    int timeoutMs;
    std::function<bool(QWidget *)> accept;

    void operator()() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (!accept || accept(modal))) {
            ++s_answered;
            handler(modal);
            return;
        }
        if (started.elapsed() > timeoutMs) {
            ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        QTimer::singleShot(10, *this);
    }
};

} // namespace

void answerNextModal(std::function<void(QWidget *)> handler, int timeoutMs)
{
    ModalPoll poll{std::move(handler), QElapsedTimer(), timeoutMs, {}};
    poll.started.start();
    QTimer::singleShot(0, poll);
}

void answerNextModalWhere(std::function<bool(QWidget *)> accept,
                          std::function<void(QWidget *)> handler, int timeoutMs)
{
    ModalPoll poll{std::move(handler), QElapsedTimer(), timeoutMs, std::move(accept)};
    poll.started.start();
    QTimer::singleShot(0, poll);
}

int answeredModals()
{
    return s_answered;
}

} // namespace ris::test
