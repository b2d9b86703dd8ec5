#include "core/widgets/wheelhook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>
#include <gtest/gtest.h>

namespace ris {
namespace {

// Stands in for a wheel hook: swallows every wheel event of the control it watches.
class WheelSwallower : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        ++seen;
        return true;
    }
};

TEST(WheelUnHookTest, AHookedControlGetsItsHandlingBackOnce)
{
    QLineEdit control;
    WheelSwallower hook;
    control.installEventFilter(&hook);
    control.setProperty("PrevWndProc", QVariant::fromValue<QObject *>(&hook));
    QEvent wheel(QEvent::Wheel);
    QCoreApplication::sendEvent(&control, &wheel);
    ASSERT_EQ(hook.seen, 1);

    WheelUnHook(&control);
    EXPECT_FALSE(control.property("PrevWndProc").isValid());
    QCoreApplication::sendEvent(&control, &wheel);
    EXPECT_EQ(hook.seen, 1) << "the hook no longer sees the control's events";

    // A second call, and a call for a control that was never hooked, change nothing.
    WheelUnHook(&control);
    EXPECT_FALSE(control.property("PrevWndProc").isValid());
    QLineEdit plain;
    WheelSwallower other;
    plain.installEventFilter(&other);
    WheelUnHook(&plain);
    QCoreApplication::sendEvent(&plain, &wheel);
    EXPECT_EQ(other.seen, 1) << "a filter not named by the property stays";
    WheelUnHook(nullptr);
}

} // namespace
} // namespace ris
