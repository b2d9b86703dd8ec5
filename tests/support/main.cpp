#include "core/application.h"
#include "core/settings.h"
#include "shell/windowopeners.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QStringList environment()
{
    QStringList vars = QProcess::systemEnvironment();
    std::sort(vars.begin(), vars.end());
    return vars;
}

// What a test changed in the process and did not put back reaches every test after it when the
// binary runs whole; the binary fails on it even when each test passed.
bool leftOver(const QStringList &before, const QString &settings)
{
    bool changed = false;
    const QStringList after = environment();
    for (const QString &var : before)
        if (!after.contains(var)) {
            std::fprintf(stderr, "A test changed or removed the environment's %s\n",
                         qPrintable(var));
            changed = true;
        }
    for (const QString &var : after)
        if (!before.contains(var)) {
            std::fprintf(stderr, "A test left %s in the environment\n", qPrintable(var));
            changed = true;
        }
    if (ris::settingsFolder() != settings) {
        std::fprintf(stderr, "A test left the settings folder at %s\n",
                     qPrintable(ris::settingsFolder()));
        changed = true;
    }
    return changed;
}

} // namespace

// Every test binary: an offscreen application, the C locale, and per-user settings in a folder
// of its own so no test sees the developer's real settings.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir settingsDir;
    qputenv("RIS_SETTINGS_DIR", settingsDir.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    ris::Application app(argc, argv);
    // The windows that lower folders open by name, as the main window registers them.
    ris::registerWindowOpeners();
    ::testing::InitGoogleTest(&argc, argv);
    const QStringList before = environment();
    const int failed = RUN_ALL_TESTS();
    return leftOver(before, settingsDir.path()) ? 1 : failed;
}
