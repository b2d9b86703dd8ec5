#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace ris::db {

enum class Engine { Sqlite, Postgres };

// Where the one connection goes. Written as "sqlite:FOLDER" (one file per hospital database in
// FOLDER; ":memory:" for throw-away databases) or "postgresql://USER@HOST:PORT/DB?OPTIONS". A host
// that starts with "/" (percent-encoded in the address) is a Unix socket folder; an IPv6 host is
// written in brackets ("[::1]"). OPTIONS are libpq connection options ("sslmode=require&
// connect_timeout=5") from a fixed list. No password is ever part of the address: libpq takes it
// from PGPASSWORD or the password file.
struct ConnectionSettings {
    Engine engine = Engine::Sqlite;
    QString folder; // SQLite
    QString user;   // PostgreSQL
    QString host;
    int port = 5432;
    QString database;
    QList<QPair<QString, QString>> options; // PostgreSQL, in the order written
    // Opening a data folder that holds no database creates one (set by the demo loader and the
    // tests); otherwise such a folder is refused, so a mistyped address never starts an empty
    // hospital. Not part of the address.
    bool createIfMissing = false;
    // How long a statement waits for a row or file another connection holds before it fails as
    // Failure::Busy, in seconds; below 0, the installation's setting (configuredLockTimeout).
    // Not part of the address.
    int lockTimeoutSeconds = -1;

    static ConnectionSettings parse(const QString &address); // throws DbError
    QString address() const;
    // What a message may show: the server or folder, never a credential.
    QString displayName() const;

    // RIS_DATABASE, else the per-user setting RIS \ Database \ Address, else the default folder.
    static QString configuredAddress();
    static QString defaultDataFolder();
    // RIS.ini's [Database] LockTimeout, in whole seconds (1 to 60); 5 when not set or not a
    // number in that range.
    static int configuredLockTimeout();
    static constexpr int kDefaultLockTimeout = 5;
    // The installation's RIS.ini: in $RIS_SETTINGS_DIR when set, else <config folder>/ris.
    static QString settingsFile();
};

} // namespace ris::db
