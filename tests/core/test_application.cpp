#include "core/application.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "database/dberror.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace ris {
namespace {

class EscapedExceptionTest : public ::testing::Test {
protected:
    void SetUp() override { MsgBoxScript::start(); }
    void TearDown() override { MsgBoxScript::stop(); }
};

// A failure a handler did not expect reaches the application's guard, which shows the standard
// failure box; the window and what was typed in it stay. The guard is reached from a click slot
// connected without the toolkit's boundary and from a window's own timer handler.
TEST_F(EscapedExceptionTest, AFailureThatLeavesAClickHandlerShowsTheBoxAndKeepsTheWindow)
{
    ASSERT_NE(dynamic_cast<Application *>(QCoreApplication::instance()), nullptr);
    struct Case {
        const char *name;
        std::function<void()> fail;
        QString details;
    };
    const Case cases[] = {
        {"database failure",
         [] {
             throw db::DbError(QStringLiteral("The statement failed"),
                               QStringLiteral("SELECT x FROM radiology.tbXROpd"),
                               QStringLiteral("server closed the connection unexpectedly"));
         },
         QStringLiteral("SELECT x FROM radiology.tbXROpd")},
        {"other exception", [] { throw std::out_of_range("cmdMain_9"); },
         QStringLiteral("cmdMain_9")},
    };
    struct Window : QWidget {
        std::function<void()> fail;
        void timerEvent(QTimerEvent *) override { fail(); }
    };
    enum class Route { ClickSlot, TimerHandler };
    for (const Route route : {Route::ClickSlot, Route::TimerHandler}) {
#if defined(__SANITIZE_ADDRESS__)
        // Qt's mouse delivery copies the event and guards the receiver on its own stack; it is
        // built without exceptions, so an exception passing through it leaks what they hold: the
        // reason every click handler catches at its boundary. The build without the sanitizer
        // tests the click; a timer event reaches the handler with nothing on Qt's stack.
        if (route == Route::ClickSlot)
            continue;
#endif
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (route == Route::ClickSlot ? ", click slot" : ", timer handler"));
            MsgBoxScript::clear();
            Window window;
            auto *layout = new QVBoxLayout(&window);
            auto *box = new QLineEdit(&window);
            auto *button = new QPushButton(QStringLiteral("Save"), &window);
            layout->addWidget(box);
            layout->addWidget(button);
            window.fail = c.fail;
            QObject::connect(button, &QPushButton::clicked, button, c.fail);
            const std::function<void()> trigger = [&] {
                if (route == Route::ClickSlot) {
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    QTimerEvent tick(1);
                    QCoreApplication::sendEvent(&window, &tick);
                }
            };
            window.show();
            box->setText(QStringLiteral("typed findings"));
            const int before = Application::caughtCount();
            trigger();
            EXPECT_EQ(Application::caughtCount(), before + 1);
            ASSERT_EQ(MsgBoxScript::shown().size(), 1);
            const MsgBoxScript::Shown &shown = MsgBoxScript::shown().first();
            EXPECT_TRUE(shown.text.startsWith(escapedFailureLine()));
            EXPECT_EQ(shown.style & 0x70, int(vbCritical));
            EXPECT_FALSE(shown.text.contains(c.details));
            EXPECT_TRUE(shown.details.contains(c.details));
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(box->text(), QStringLiteral("typed findings"));
            // The next one goes through the same way: nothing was left broken.
            trigger();
            EXPECT_EQ(MsgBoxScript::shown().size(), 2);
        }
    }
}

// A handler connected through the toolkit's boundary catches its own failure: the box is the
// same, but the failure never reaches Qt's event delivery or the application's last guard.
TEST_F(EscapedExceptionTest, AHandlerConnectedAtItsBoundaryShowsTheBoxWithoutReachingTheGuard)
{
    struct Window : QWidget {
        QLineEdit *box = new QLineEdit(this);
        QPushButton *save = new QPushButton(QStringLiteral("Save"), this);
        QPushButton *check = new QPushButton(QStringLiteral("Check"), this);
        int checked = 0;
        Window()
        {
            auto *layout = new QVBoxLayout(this);
            layout->addWidget(box);
            layout->addWidget(save);
            layout->addWidget(check);
            save->setCheckable(true);
            connectHandler(save, &QPushButton::clicked, this, &Window::cmdSave_Click);
            connectHandler(check, &QPushButton::clicked, this, [this](bool) { ++checked; });
        }
        void cmdSave_Click()
        {
            throw db::DbError(QStringLiteral("The statement failed"),
                              QStringLiteral("UPDATE radiology.tbXROpd SET CSlip = ?"),
                              QStringLiteral("server closed the connection unexpectedly"));
        }
    } window;
    window.show();
    window.box->setText(QStringLiteral("typed findings"));
    const int guard = Application::caughtCount();
    const int boundary = HandlerFailureCount();
    QTest::mouseClick(window.save, Qt::LeftButton);
    QTest::mouseClick(window.check, Qt::LeftButton);
    EXPECT_EQ(Application::caughtCount(), guard);
    EXPECT_EQ(HandlerFailureCount(), boundary + 1);
    EXPECT_EQ(window.checked, 1);
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().first().text.startsWith(escapedFailureLine()));
    EXPECT_TRUE(MsgBoxScript::shown().first().details.contains(QStringLiteral("UPDATE")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.box->text(), QStringLiteral("typed findings"));

    // A filter or key handler with a result gives its fallback after a failure.
    EXPECT_FALSE(RunHandler([]() -> bool { throw std::runtime_error("filter"); }, false));
    EXPECT_TRUE(RunHandler([] { return true; }, false));
    EXPECT_EQ(HandlerFailureCount(), boundary + 2);
}

TEST_F(EscapedExceptionTest, TheFailureTextSaysWhatFailedAndTheServerSentenceFollows)
{
    const db::DbError lost(QStringLiteral("The database server cannot be reached. Its address is "
                                          "db1:5432/ris."),
                           QStringLiteral("UPDATE radiology.tbXROpd SET CSlip = CSlip + 1"),
                           QStringLiteral("no connection to the server"),
                           db::Failure::ConnectionLost);
    ShowSaveFailure(lost, QStringLiteral("request"));
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const MsgBoxScript::Shown &shown = MsgBoxScript::shown().first();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral(
        "The request could not be saved. Nothing was saved; the entry is still on screen.")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("The database server cannot be reached.")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("db1:5432/ris")));
    EXPECT_FALSE(shown.text.contains(QStringLiteral("UPDATE")));
    EXPECT_TRUE(shown.details.contains(QStringLiteral("UPDATE radiology.tbXROpd")));
    EXPECT_TRUE(shown.details.contains(QStringLiteral("no connection to the server")));
    EXPECT_EQ(shown.style & 0x70, int(vbCritical));

    ShowReadFailure(db::DbError(QStringLiteral("The statement failed"),
                                QStringLiteral("SELECT * FROM radiology.tbWorkList")),
                    QStringLiteral("list"));
    EXPECT_EQ(MsgBoxScript::shown().last().text, QStringLiteral("The list could not be read."));
}

// A refusal in the system's own words, a record another workstation holds and a server that did
// not answer say more than the caller's line, so their sentence comes first.
TEST_F(EscapedExceptionTest, ARefusalBusyRecordOrSlowServerLeadsTheBox)
{
    const QString posting = saveFailureLine(QStringLiteral("posting"));
    const QString gap = QStringLiteral("\r\n\r\n");
    struct Case {
        const char *name;
        std::function<void()> fail;
        QString first;
        bool details;
    };
    const Case cases[] = {
        {"a procedure's refusal",
         [] { throw db::DbError(QStringLiteral("Assessment 12 is already paid or revoked.")); },
         QStringLiteral("Assessment 12 is already paid or revoked."), true},
        {"a window's refusal",
         [] { throw Refusal(QStringLiteral("Inventory code 'XY' is invalid!")); },
         QStringLiteral("Inventory code 'XY' is invalid!"), false},
        {"a record held elsewhere",
         [] {
             throw db::DbError(QStringLiteral("The statement failed"),
                               QStringLiteral("UPDATE radiology.tbXROpd SET CSlip = ?"),
                               QStringLiteral("canceling statement due to lock timeout"),
                               db::Failure::Busy);
         },
         QStringLiteral("Another workstation is saving the same record. Nothing was saved; try "
                        "again in a moment."),
         true},
        {"a server that did not answer",
         [] {
             throw db::DbError(QStringLiteral("The statement failed"),
                               QStringLiteral("SELECT * FROM radiology.tbWorkList"),
                               QStringLiteral("canceling statement due to statement timeout"),
                               db::Failure::TimedOut);
         },
         QStringLiteral("The database server did not answer in time. Nothing was saved; try "
                        "again in a moment."),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        try {
            c.fail();
        } catch (const std::exception &e) {
            ShowSaveFailure(e, QStringLiteral("posting"));
        }
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown().first().text, c.first + gap + posting);
        EXPECT_EQ(MsgBoxScript::shown().first().details.isEmpty(), !c.details);
    }
}

} // namespace
} // namespace ris
