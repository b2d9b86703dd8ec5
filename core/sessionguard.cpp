#include "core/sessionguard.h"

#include <QApplication>
#include <QHash>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace ris::sessionguard {

namespace {

constexpr quint64 Neutral = std::numeric_limits<quint64>::max();

struct Owner {
    quint64 generation = 0;
    // The order of first showing: the latest window is asked first.
    quint64 shown = 0;
};

struct State {
    quint64 generation = 1;
    quint64 shows = 0;
    QHash<const QWidget *, Owner> owners;
    // The window each running handler works in, innermost last; nullptr for a receiver that is
    // in no window (an application-wide timer).
    std::vector<const QWidget *> frames;
};

State &state()
{
    static State s;
    return s;
}

const QWidget *windowOf(QObject *receiver)
{
    for (QObject *o = receiver; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget *>(o)->window();
    }
    return nullptr;
}

bool transient(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
           type == Qt::Desktop;
}

void own(const QWidget *w, quint64 owner)
{
    State &s = state();
    const auto known = s.owners.find(w);
    if (known != s.owners.end()) {
        known->generation = owner;
        return;
    }
    s.owners.insert(w, {owner, ++s.shows});
    QObject::connect(w, &QObject::destroyed, [w] { state().owners.remove(w); });
}

std::optional<quint64> ownerOf(const QWidget *w)
{
    const State &s = state();
    const auto found = s.owners.constFind(w);
    if (found == s.owners.constEnd())
        return std::nullopt;
    return found->generation;
}

// The log-in of the innermost running handler's window; nothing when none belongs to one.
std::optional<quint64> innermostOwner()
{
    const State &s = state();
    for (auto it = s.frames.rbegin(); it != s.frames.rend(); ++it) {
        if (!*it)
            continue;
        if (const std::optional<quint64> owner = ownerOf(*it))
            return owner;
    }
    return std::nullopt;
}

} // namespace

void enter(QObject *receiver)
{
    state().frames.push_back(receiver ? windowOf(receiver) : nullptr);
}

void leave()
{
    State &s = state();
    if (!s.frames.empty())
        s.frames.pop_back();
}

void windowShown(QWidget *window)
{
    if (!window || !window->isWindow() || transient(window))
        return;
    State &s = state();
    const std::optional<quint64> known = ownerOf(window);
    const std::optional<quint64> opener = innermostOwner();
    const bool openedForNow = !opener || *opener == Neutral;
    if (known) {
        // A kept window (a shared instance) that the user of the moment opens again is his.
        if (*known != Neutral && *known != s.generation && openedForNow)
            own(window, s.generation);
        return;
    }
    own(window, openedForNow ? s.generation : *opener);
}

void markNeutral(QWidget *window)
{
    own(window, Neutral);
}

quint64 generation()
{
    return state().generation;
}

void beginGeneration()
{
    ++state().generation;
}

QList<QPointer<QWidget>> windowsOf(quint64 generation)
{
    const State &s = state();
    std::vector<std::pair<Owner, QWidget *>> found;
    for (auto it = s.owners.constBegin(); it != s.owners.constEnd(); ++it) {
        auto *w = const_cast<QWidget *>(it.key());
        if (it->generation == generation && w->isVisible())
            found.emplace_back(*it, w);
    }
    // Modal windows first, each lying over those opened before it; then the latest first.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        const bool am = a.second->isModal(), bm = b.second->isModal();
        if (am != bm)
            return am;
        return a.first.shown > b.first.shown;
    });
    QList<QPointer<QWidget>> windows;
    for (const auto &[owner, w] : found)
        windows.append(w);
    return windows;
}

bool handlerIsStale()
{
    const std::optional<quint64> owner = innermostOwner();
    return owner && *owner != Neutral && *owner != state().generation;
}

bool staleHandlersRunning()
{
    const State &s = state();
    for (const QWidget *w : s.frames) {
        const std::optional<quint64> owner = w ? ownerOf(w) : std::nullopt;
        if (owner && *owner != Neutral && *owner != s.generation)
            return true;
    }
    return false;
}

bool otherWindowsHandling(const QWidget *window)
{
    for (const QWidget *w : state().frames) {
        if (!w || w == window)
            continue;
        const std::optional<quint64> owner = ownerOf(w);
        if (owner && *owner != Neutral)
            return true;
    }
    return false;
}

QWidget *handlingWindow()
{
    // A frame's window may have gone during its own handler: only a window still among the
    // application's top-level ones is used.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const State &s = state();
    for (auto it = s.frames.rbegin(); it != s.frames.rend(); ++it) {
        for (QWidget *w : windows)
            if (w == *it && w->isVisible() && !transient(w))
                return w;
    }
    return nullptr;
}

} // namespace ris::sessionguard
