#pragma once

#include <QString>

namespace ris::test {

// A PostgreSQL server of the test's own (scripts/pg-test-cluster.sh), for tests that stop and
// start the server under a connection. The shared test server is never stopped.
class PrivateServer {
public:
    PrivateServer() = default;
    ~PrivateServer();
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    // False (with why()) when this machine has no PostgreSQL server programs.
    bool start();
    QString why() const { return m_why; }
    // The server stops at once, as in a crash or a pulled cable; the folder stays.
    void kill();
    void restart();
    // postgresql://postgres@%2Ftmp%2Fris-pg.X/postgres
    QString address() const;

private:
    bool run(const QString &command, QString *out = nullptr);
    QString m_dir;
    QString m_why;
};

} // namespace ris::test
