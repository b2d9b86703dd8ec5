#include "core/application.h"
#include "shell/windowopeners.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
