/*
 * Keeps a process-wide map from window name to pick target. It holds bare pointers, so a target
 * must unregister before it is destroyed.
 */
#include "films/radtechpick.h"

#include <QHash>

namespace ris {

namespace {

QHash<QString, RadTechPickTarget *> &targets()
{
    static QHash<QString, RadTechPickTarget *> registered;
    return registered;
}

} // namespace

QString radTechPickWindow(const QString &indicator)
{
    if (indicator == QLatin1String("frmFilmsReleased"))
        return indicator;
    return QStringLiteral("frmFilmInventory");
}

void registerRadTechTarget(const QString &window, RadTechPickTarget *target)
{
    targets().insert(window, target);
}

void unregisterRadTechTarget(RadTechPickTarget *target)
{
    // Searches by pointer because the caller gives no name; erase returns the next iterator, so
    // the walk survives a removal.
    for (auto it = targets().begin(); it != targets().end();)
        it = it.value() == target ? targets().erase(it) : std::next(it);
}

RadTechPickTarget *radTechTarget(const QString &window)
{
    return targets().value(window, nullptr);
}

} // namespace ris
