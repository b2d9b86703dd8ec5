/*
 * Tries a lock file once, without waiting, and holds it while the object lives, so the object must
 * last for the whole run.
 */
#include "core/singleinstance.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ris {

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(std::make_unique<QLockFile>(lockPath))
{
    // Zero turns off expiry by age, so a copy left running for days keeps its lock.
    m_lock->setStaleLockTime(0);
    m_locked = m_lock->tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString session = qEnvironmentVariable("XDG_SESSION_ID");
    if (session.isEmpty())
        session = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
    // A display ":0" becomes "_0", giving ris-_0.lock.
    session.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return folder + QStringLiteral("/ris-") +
           (session.isEmpty() ? QStringLiteral("console") : session) + QStringLiteral(".lock");
}

} // namespace ris
