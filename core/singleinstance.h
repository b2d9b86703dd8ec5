#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace ris {

// One running copy per user and desktop session: a lock file in the user's runtime folder, named
// after the display. A copy that crashed leaves a stale lock that the next start takes over.
class SingleInstance {
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    bool alreadyRunning() const { return !m_locked; }
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_locked = false;
};

} // namespace ris
