#pragma once

// A database of its own for a benchmark: a new SQLite folder, or a new database on the
// PostgreSQL server of RIS_TEST_POSTGRES (./ris.sh bench starts a private one).

#include "database/connection.h"

#include <QTemporaryDir>
#include <memory>

namespace ris::bench {

struct BenchDatabase {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<db::Connection> connection;
};

// Opens (and migrates) a fresh database named `name` on the engine; without a PostgreSQL server
// the connection stays empty.
BenchDatabase openBenchDatabase(db::Engine engine, const QString &name);

} // namespace ris::bench
