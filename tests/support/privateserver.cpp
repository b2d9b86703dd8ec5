/*
 * Each operation is one run of the cluster script under bash, told apart by its command word. The
 * start command prints the server's folder, which is kept in m_dir and passed to every later
 * command, so start() has to succeed before kill() or restart(). A failed run leaves its reason in
 * m_why.
 */
#include "tests/support/privateserver.h"
#include "tests/support/sourcedir.h"

#include <QProcess>
#include <QUrl>

namespace ris::test {

static QString script()
{
    return ris::test::sourcePath("/scripts/pg-test-cluster.sh");
}

bool PrivateServer::run(const QString &command, QString *out)
{
    QStringList args = {script(), command};
    // At start there is no folder to name yet; the script reports it.
    if (command != QLatin1String("start"))
        args << m_dir;
    QProcess p;
    // A commit must outlive the server's sudden stop, as on a real server.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RIS_PG_SYNCHRONOUS_COMMIT"), QStringLiteral("on"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        m_why = QStringLiteral("pg-test-cluster.sh %1 did not finish").arg(command);
        return false;
    }
    if (p.exitCode() != 0) {
        m_why = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return true;
}

bool PrivateServer::start()
{
    return run(QStringLiteral("start"), &m_dir) && !m_dir.isEmpty();
}

void PrivateServer::kill()
{
    run(QStringLiteral("kill"));
}

void PrivateServer::restart()
{
    run(QStringLiteral("restart"));
}

QString PrivateServer::address() const
{
    // The folder stands in the host's place, so its slashes are encoded: /tmp/a becomes
    // %2Ftmp%2Fa.
    return QStringLiteral("postgresql://postgres@%1/postgres")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_dir)));
}

PrivateServer::~PrivateServer()
{
    // An empty folder means no server came up.
    if (!m_dir.isEmpty())
        run(QStringLiteral("stop"));
}

} // namespace ris::test
