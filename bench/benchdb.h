#pragma once

// A database of its own for a benchmark: a new SQLite folder, or a new database on the
// PostgreSQL server of RIS_TEST_POSTGRES (./ris.sh bench starts a private one).

#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace ris::bench {

struct BenchDatabase {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<db::Connection> connection;
};

// Opens (and migrates) a fresh database named `name` on the engine; without a PostgreSQL server
// the connection stays empty.
BenchDatabase openBenchDatabase(db::Engine engine, const QString &name);

// A benchmark's database behind a user component of its own.
struct BenchUser {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<UserComponent> user;
};

// The engine's entry of `users`, made on first use: the database `name`, filled by `fill`, with
// PostgreSQL's statistics refreshed after it. Without a PostgreSQL server the user stays empty.
BenchUser &benchUser(BenchUser (&users)[2], db::Engine engine, const QString &name,
                     const std::function<void(db::Connection &)> &fill);

// Reports what the benchmark timed beside its figures, and refuses a figure for a result that
// came back other than its fixture made it: `got` is what the timed list, report or save
// produced, `wanted` what the fixture guarantees. An empty or short result is an error of the run,
// never a fast figure. True when the count is the one wanted.
bool expectCount(benchmark::State &state, const char *what, double got, double wanted);

// The floor of a list: its statement run once and read forward only, every column of every row
// fetched and nothing else done with them. The rows read, or -1 (the run stopped with an error)
// when the statement failed.
int readBare(benchmark::State &state, db::Connection &c, const QString &sql,
             const QVariantList &binds);

} // namespace ris::bench
