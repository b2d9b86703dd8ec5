#include "core/openers.h"

#include <QHash>

namespace ris {

namespace {

QHash<QString, WindowOpener> &openers()
{
    static QHash<QString, WindowOpener> registered;
    return registered;
}

} // namespace

void registerWindowOpener(const QString &name, WindowOpener opener)
{
    openers().insert(name, std::move(opener));
}

bool hasWindowOpener(const QString &name)
{
    return openers().contains(name);
}

bool openWindow(const QString &name, QWidget *parent)
{
    const auto it = openers().constFind(name);
    if (it == openers().constEnd() || !*it)
        return false;
    // A copy: the opener may register windows itself while it runs.
    const WindowOpener opener = *it;
    opener(parent);
    return true;
}

} // namespace ris
