#include "core/application.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "database/dberror.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace ris {
namespace {

class EscapedExceptionTest : public ::testing::Test {
protected:
    void SetUp() override { MsgBoxScript::start(); }
    void TearDown() override { MsgBoxScript::stop(); }
};

// A failure a click handler did not expect reaches the application's guard, which shows the
// standard failure box; the window and what was typed in it stay.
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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript::clear();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QLineEdit(&window);
        auto *button = new QPushButton(QStringLiteral("Save"), &window);
        layout->addWidget(box);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, button, c.fail);
        window.show();
        box->setText(QStringLiteral("typed findings"));
        const int before = Application::caughtCount();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(Application::caughtCount(), before + 1);
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        const MsgBoxScript::Shown &shown = MsgBoxScript::shown().first();
        EXPECT_TRUE(shown.text.startsWith(escapedFailureLine()));
        EXPECT_EQ(shown.style & 0x70, int(vbCritical));
        EXPECT_FALSE(shown.text.contains(c.details));
        EXPECT_TRUE(shown.details.contains(c.details));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("typed findings"));
        // The next click goes through the same way: nothing was left broken.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(MsgBoxScript::shown().size(), 2);
    }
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

    ShowReadFailure(db::DbError(QStringLiteral("The statement failed")), QStringLiteral("list"));
    EXPECT_EQ(MsgBoxScript::shown().last().text, QStringLiteral("The list could not be read."));
}

} // namespace
} // namespace ris
