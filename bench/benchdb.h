#pragma once

// A database of its own for a benchmark: a new SQLite folder, or a new database on the
// PostgreSQL server of RIS_TEST_POSTGRES (./ris.sh bench starts a private one).

#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <QTemporaryDir>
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

} // namespace ris::bench
