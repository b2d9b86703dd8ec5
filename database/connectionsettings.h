#pragma once

#include <QString>

namespace ris::db {

enum class Engine { Sqlite, Postgres };

// Where the one connection goes. Written as "sqlite:FOLDER" (one file per hospital database in
// FOLDER; ":memory:" for throw-away databases) or "postgresql://USER@HOST:PORT/DB". A host that
// starts with "/" (percent-encoded in the address) is a Unix socket folder. No password is ever
// part of the address: libpq takes it from PGPASSWORD or the password file.
struct ConnectionSettings {
    Engine engine = Engine::Sqlite;
    QString folder; // SQLite
    QString user;   // PostgreSQL
    QString host;
    int port = 5432;
    QString database;

    static ConnectionSettings parse(const QString &address); // throws DbError
    QString address() const;
    // What a message may show: the server or folder, never a credential.
    QString displayName() const;

    // RIS_DATABASE, else the per-user setting RIS \ Database \ Address, else the default folder.
    static QString configuredAddress();
    static QString defaultDataFolder();
};

} // namespace ris::db
