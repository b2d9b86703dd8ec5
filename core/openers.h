#pragma once

// Windows that a lower folder opens by name without knowing their folder (the report viewer's
// links to other subsystems, the shared dialogs' way on to a subsystem's window): each
// subsystem registers its openers at start, core looks them up.

#include <QString>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace ris {

// Named values the opener hands to the window before it shows it ("fromAssessment").
using WindowValues = QVariantMap;
using WindowOpener = std::function<void(QWidget *parent)>;
using WindowOpenerWithValues = std::function<void(QWidget *parent, const WindowValues &values)>;

// A later registration under the same name replaces the earlier one.
void registerWindowOpener(const QString &name, WindowOpener opener);
void registerWindowOpener(const QString &name, WindowOpenerWithValues opener);
bool hasWindowOpener(const QString &name);
// Runs the opener of `name`; false, with nothing opened, when none is registered.
bool openWindow(const QString &name, QWidget *parent = nullptr, const WindowValues &values = {});

} // namespace ris
