#include "bench/benchdb.h"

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
        auto admin = db::Connection::open(s, false);
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS ") + name +
                       QStringLiteral(" WITH (FORCE)"));
        admin->execute(QStringLiteral("CREATE DATABASE ") + name);
        s.database = name;
    }
    d.connection = db::Connection::open(s);
    return d;
}

} // namespace ris::bench
