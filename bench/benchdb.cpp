/*
 * Gives benchmarks a database made from nothing and the means to check and compare what they time.
 * A benchmark opens a database directly, or goes through a cached user that is opened, filled and
 * analysed on first use. After its loop it passes the row count on for checking, so a wrong result
 * becomes an error instead of a figure. An absent PostgreSQL server is passed up as an empty
 * connection or user, which the caller must test.
 */
#include "bench/benchdb.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace ris::bench {

BenchDatabase openBenchDatabase(db::Engine engine, const QString &name)
{
    BenchDatabase d;
    db::ConnectionSettings s;
    if (engine == db::Engine::Sqlite) {
        d.folder = std::make_unique<QTemporaryDir>();
        s.engine = db::Engine::Sqlite;
        s.folder = d.folder->path();
        s.createIfMissing = true;
    } else {
        const QString base = qEnvironmentVariable("RIS_TEST_POSTGRES");
        if (base.isEmpty())
            return d;
        s = db::ConnectionSettings::parse(base);
        // PostgreSQL cannot drop the database a session is connected to, so this is done from the
        // one named in the settings. FORCE ends sessions left on the old copy, which would
        // otherwise block the drop.
        auto admin = db::Connection::open(s, false);
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name +
                       QStringLiteral(" WITH (FORCE)"));
        admin->execute(QStringLiteral("CREATE DATABASE ") + name);
        s.database = name;
    }
    d.connection = db::Connection::open(s);
    return d;
}

BenchUser &benchUser(BenchUser (&users)[2], db::Engine engine, const QString &name,
                     const std::function<void(db::Connection &)> &fill)
{
    BenchUser &u = users[engine == db::Engine::Sqlite ? 0 : 1];
    if (u.user)
        return u;
    BenchDatabase d = openBenchDatabase(engine, name);
    if (!d.connection)
        return u;
    fill(*d.connection);
    if (engine == db::Engine::Postgres)
        d.connection->execute(QStringLiteral("ANALYZE"));
    u.folder = std::move(d.folder);
    u.user = createUserComponent();
    u.user->adoptConnection(std::move(d.connection));
    return u;
}

bool expectCount(benchmark::State &state, const char *what, double got, double wanted)
{
    state.SetLabel(what);
    if (got == wanted)
        return true;
    // The casts are for the message only and cut off fractions; the comparison above uses the full
    // values.
    const std::string message = std::string(what) + ": got " + std::to_string(qint64(got)) +
                                ", the fixture made " + std::to_string(qint64(wanted));
    state.SkipWithError(message.c_str());
    return false;
}

int readBare(benchmark::State &state, db::Connection &c, const QString &sql,
             const QVariantList &binds)
{
    QSqlQuery q(c.database());
    // Has to be set before the statement runs; it lets the driver avoid keeping rows already read.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        state.SkipWithError("the statement failed");
        return -1;
    }
    const int cols = q.record().count();
    int rows = 0;
    while (q.next()) {
        // Keeps the compiler from discarding values that nothing else uses.
        for (int i = 0; i < cols; ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++rows;
    }
    return rows;
}

} // namespace ris::bench
