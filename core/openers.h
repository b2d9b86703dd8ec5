#pragma once

// Windows that core opens by name without knowing their folder (the report viewer's links to
// other subsystems): each subsystem registers its openers at start, core looks them up.

#include <QString>
#include <functional>

class QWidget;

namespace ris {

using WindowOpener = std::function<void(QWidget *parent)>;

// A later registration under the same name replaces the earlier one.
void registerWindowOpener(const QString &name, WindowOpener opener);
bool hasWindowOpener(const QString &name);
// Runs the opener of `name`; false, with nothing opened, when none is registered.
bool openWindow(const QString &name, QWidget *parent = nullptr);

} // namespace ris
