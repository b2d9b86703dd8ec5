#pragma once

#include <QString>

namespace ris {

// A window that the client opens on its one shared instance: created (and so loaded) on first
// use, dropped at unload. A window T derives from SharedInstance<T> and befriends it so its
// constructor can stay private.
template <class T> class SharedInstance {
public:
    static T &instance()
    {
        if (!s_instance)
            s_instance = new T();
        return *s_instance;
    }
    static bool exists() { return s_instance != nullptr; }
    // Forgets the shared instance (unload, the program's end, tests).
    static void dropInstance()
    {
        delete s_instance;
        s_instance = nullptr;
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
