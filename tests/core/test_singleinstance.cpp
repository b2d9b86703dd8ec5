/*
 * Two SingleInstance objects on one lock path show that the second is refused while the first
 * lives, and that the default path differs between desktop sessions.
 */
#include "core/singleinstance.h"
#include "tests/support/env.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ris {
namespace {

TEST(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ris.lock"));
    {
        SingleInstance first(path);
        EXPECT_FALSE(first.alreadyRunning());
        SingleInstance second(path);
        EXPECT_TRUE(second.alreadyRunning());
    }
    // Leaving the inner block destroyed both objects, so nothing holds the path any more.
    SingleInstance again(path);
    EXPECT_FALSE(again.alreadyRunning());
}

TEST(SingleInstanceTest, LockIsPerDesktopSession)
{
    const test::SavedEnv saved("XDG_SESSION_ID");
    qputenv("XDG_SESSION_ID", "7");
    const QString a = SingleInstance::defaultLockPath();
    qputenv("XDG_SESSION_ID", "8");
    const QString b = SingleInstance::defaultLockPath();
    EXPECT_NE(a, b);
}

} // namespace
} // namespace ris
