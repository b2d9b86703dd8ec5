/*
 * Keeps one table for the whole program from a window's name to the function that opens it. Both
 * registration forms fill it, and openWindow looks the name up and runs the function.
 */
#include "core/openers.h"

#include <QHash>

namespace ris {

namespace {

QHash<QString, WindowOpenerWithValues> &openers()
{
    // Built on first use, so registering works even during static initialisation.
    static QHash<QString, WindowOpenerWithValues> registered;
    return registered;
}

} // namespace

void registerWindowOpener(const QString &name, WindowOpener opener)
{
    // Wrapped in the lambda below, an empty opener would look callable and throw when run; stored
    // empty, it makes openWindow return false.
    if (!opener) {
        openers().insert(name, {});
        return;
    }
    openers().insert(name, [opener = std::move(opener)](QWidget *parent, const WindowValues &) {
        opener(parent);
    });
}

void registerWindowOpener(const QString &name, WindowOpenerWithValues opener)
{
    openers().insert(name, std::move(opener));
}

bool hasWindowOpener(const QString &name)
{
    return openers().contains(name);
}

bool openWindow(const QString &name, QWidget *parent, const WindowValues &values)
{
    const auto it = openers().constFind(name);
    if (it == openers().constEnd() || !*it)
        return false;
    // A copy: the opener may register windows itself while it runs.
    const WindowOpenerWithValues opener = *it;
    opener(parent, values);
    return true;
}

} // namespace ris
