#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

namespace ris {

// The client's pictures come from the freedesktop icon theme "breeze" in the system's icon
// folders. Sets the theme once, at start; themeIcon does it too when nothing has yet.
void setUpIconTheme();

// The theme's icon `name`, or the style's standard picture `fallback` where the theme (or the
// icon) is not installed.
QIcon themeIcon(const QString &name, QStyle::StandardPixmap fallback);

} // namespace ris
