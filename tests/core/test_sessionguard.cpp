#include "core/msgbox.h"
#include "core/session.h"
#include "core/sessionguard.h"
#include "database/dberror.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace ris {
namespace {

// A window with one button whose click runs `onClick`, shown as a user's window is.
struct Window {
    QWidget widget;
    QPushButton *button = nullptr;
    explicit Window(std::function<void()> onClick)
    {
        auto *layout = new QVBoxLayout(&widget);
        button = new QPushButton(QStringLiteral("Save"), &widget);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
        widget.show();
    }
};

class SessionGuardTest : public ::testing::Test {
protected:
    void SetUp() override { MsgBoxScript::start(); }
    void TearDown() override { MsgBoxScript::stop(); }
};

TEST_F(SessionGuardTest, AWindowOfAnEarlierLogInReachesNoDatabaseAndAsksNothing)
{
    QString reached;
    MsgResult answer = vbYes;
    Window left([&] {
        answer = MsgBox(QStringLiteral("Save the changes to the result?"),
                        vbYesNoCancel | vbQuestion);
        try {
            session().connection();
        } catch (const db::DbError &e) {
            reached = e.plainText().isEmpty() ? QString::fromUtf8(e.what()) : e.plainText();
        }
    });
    EXPECT_EQ(sessionguard::windowsOf(sessionguard::generation()).size(), 1);

    // While its user is logged in the window asks, and reaches what the session has.
    QTest::mouseClick(left.button, Qt::LeftButton);
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_FALSE(reached.contains(QLatin1String("logged off"))) << reached.toStdString();

    // Another user logs in: the same click asks nobody and reaches nothing.
    sessionguard::beginGeneration();
    MsgBoxScript::clear();
    reached.clear();
    QTest::mouseClick(left.button, Qt::LeftButton);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(answer, vbCancel) << "the question's Escape answer";
    EXPECT_TRUE(reached.contains(QLatin1String("belongs to a user who has logged off")))
        << reached.toStdString();
    EXPECT_TRUE(sessionguard::windowsOf(sessionguard::generation()).isEmpty());

    // A window the main window shows now is the new user's.
    Window fresh([&] { EXPECT_FALSE(sessionguard::handlerIsStale()); });
    QTest::mouseClick(fresh.button, Qt::LeftButton);
    EXPECT_EQ(sessionguard::windowsOf(sessionguard::generation()).size(), 1);
}

TEST_F(SessionGuardTest, AWindowOpenedFromAnotherBelongsToItsOpenersLogIn)
{
    std::unique_ptr<QDialog> picker;
    bool pickerStale = false;
    Window opener([&] {
        picker = std::make_unique<QDialog>();
        auto *layout = new QVBoxLayout(picker.get());
        auto *pick = new QPushButton(QStringLiteral("Select"), picker.get());
        layout->addWidget(pick);
        QObject::connect(pick, &QPushButton::clicked, pick,
                         [&] { pickerStale = sessionguard::handlerIsStale(); });
        picker->show();
    });
    QTest::mouseClick(opener.button, Qt::LeftButton);
    ASSERT_TRUE(picker && picker->isVisible());
    sessionguard::beginGeneration();
    QTest::mouseClick(picker->findChild<QPushButton *>(), Qt::LeftButton);
    EXPECT_TRUE(pickerStale) << "the pick list of a window left open is left with it";
}

// A save that waits in a loop of its own is a handler still running: the main window's Exit
// and log-off wait for it.
TEST_F(SessionGuardTest, AHandlerWaitingInALoopIsSeenFromOutside)
{
    QWidget main;
    sessionguard::markNeutral(&main);
    main.show();
    bool seenRunning = false;
    Window saving([&] {
        QEventLoop loop;
        QTimer::singleShot(0, &main, [&] {
            seenRunning = sessionguard::otherWindowsHandling(&main);
            loop.quit();
        });
        loop.exec();
    });
    QTest::mouseClick(saving.button, Qt::LeftButton);
    EXPECT_TRUE(seenRunning);
    EXPECT_FALSE(sessionguard::otherWindowsHandling(&main));
}

} // namespace
} // namespace ris
