#include "core/icons.h"

#include <QApplication>
#include <QStringList>

namespace ris {

namespace {
bool g_themeSetUp = false;
} // namespace

void setUpIconTheme()
{
    g_themeSetUp = true;
    // A desktop without its own platform theme gives no search path; Debian installs the themes
    // here.
    const QString systemIcons = QStringLiteral("/usr/share/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(systemIcons)) {
        paths.append(systemIcons);
        QIcon::setThemeSearchPaths(paths);
    }
    QIcon::setThemeName(QStringLiteral("breeze"));
}

QIcon themeIcon(const QString &name, QStyle::StandardPixmap fallback)
{
    if (!g_themeSetUp)
        setUpIconTheme();
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

} // namespace ris
