#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace ris {

namespace detail {
// Every shared instance created so far, so the end of the program (and each test) can drop them
// all without knowing their windows.
inline std::vector<std::function<void()>> &sharedInstanceDroppers()
{
    static std::vector<std::function<void()>> droppers;
    return droppers;
}
} // namespace detail

// Drops every shared window instance that exists.
inline void dropAllSharedInstances()
{
    for (const auto &drop : detail::sharedInstanceDroppers())
        drop();
}

// A window that the client opens on its one shared instance: created (and so loaded) on first
// use, dropped at unload. A window T derives from SharedInstance<T> and befriends it so its
// constructor can stay private.
template <class T> class SharedInstance {
public:
    static T &instance()
    {
        if (!s_instance) {
            s_instance = new T();
            static const bool registered = [] {
                detail::sharedInstanceDroppers().push_back(&SharedInstance::dropInstance);
                return true;
            }();
            (void)registered;
        }
        return *s_instance;
    }
    static bool exists() { return s_instance != nullptr; }
    // Forgets the shared instance (unload, the program's end, tests).
    static void dropInstance()
    {
        delete s_instance;
        s_instance = nullptr;
    }
    // Forgets this instance once the event that closes it has returned (a window that unloads
    // itself from done()). Nothing happens when it was dropped meanwhile: the timer belongs to
    // the instance, so a newer instance made in between is never touched.
    static void dropInstanceLater()
    {
        T *const current = s_instance;
        if (!current)
            return;
        QTimer::singleShot(0, current, [current] {
            if (s_instance == current)
                dropInstance();
        });
    }

private:
    static inline T *s_instance = nullptr;
};

// The object name of item `index` of a control array: "cmdMain_0".
inline QString controlArrayName(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace ris
