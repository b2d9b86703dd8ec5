#include "tests/support/widgets.h"

#include <QElapsedTimer>
#include <QTimer>

namespace ris::test {

static int s_answered = 0;
// Polls armed before the last forgetModalAnswers() stop without a word.
static int s_epoch = 0;

namespace {

// Copied into each timer it arms; a closure that held a shared pointer to itself to re-arm would
// never be freed.
struct ModalPoll {
    std::function<void(QWidget *)> handler;
    QElapsedTimer started;
    int timeoutMs;
    std::function<bool(QWidget *)> accept;
    // The test that armed it, for the failure of a dialog that never came.
    std::string armedIn;
    int epoch = s_epoch;

    void operator()() const
    {
        if (epoch != s_epoch)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (!accept || accept(modal))) {
            ++s_answered;
            handler(modal);
            return;
        }
        if (started.elapsed() > timeoutMs) {
            ADD_FAILURE() << "no modal dialog appeared (armed in " << armedIn << ")";
            return;
        }
        QTimer::singleShot(10, *this);
    }
};

} // namespace

void answerNextModal(std::function<void(QWidget *)> handler, int timeoutMs)
{
    answerNextModalWhere({}, std::move(handler), timeoutMs);
}

void answerNextModalWhere(std::function<bool(QWidget *)> accept,
                          std::function<void(QWidget *)> handler, int timeoutMs)
{
    ModalPoll poll{std::move(handler), QElapsedTimer(), timeoutMs, std::move(accept), {}, s_epoch};
    if (auto *t = ::testing::UnitTest::GetInstance()->current_test_info())
        poll.armedIn = std::string(t->test_suite_name()) + "." + t->name();
    poll.started.start();
    QTimer::singleShot(0, poll);
}

int answeredModals()
{
    return s_answered;
}

void forgetModalAnswers()
{
    ++s_epoch;
}

} // namespace ris::test
