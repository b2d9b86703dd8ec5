#pragma once

#include "database/connectionsettings.h"
#include "database/dberror.h"
#include "database/dialect.h"
#include "database/recordset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace ris::db {

// One procedure call as the client made it, for tests that check what a window passed.
struct RecordedCall {
    QString name;
    QStringList values;
};

// The client's one database connection. Every statement goes through prepare and bind; every
// failure throws DbError naming the statement and the engine's message.
class Connection {
public:
    // Opens the connection, attaches (SQLite) or finds (PostgreSQL) the ten hospital databases
    // and brings their schemas up to date. Throws DbError when the server or folder cannot be
    // reached, or the database is newer than this program.
    // A data folder without a database is refused unless settings.createIfMissing.
    static std::unique_ptr<Connection> open(const ConnectionSettings &settings,
                                            bool migrate = true);
    // The first-time set-up: a new, migrated, empty hospital database in `folder`, which must not
    // exist yet or be empty. Throws DbError otherwise.
    static std::unique_ptr<Connection> createDataFolder(const QString &folder);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    Engine engine() const { return m_settings.engine; }
    const ConnectionSettings &settings() const { return m_settings; }
    const Dialect &dialect() const { return m_dialect; }
    Dialect &dialect() { return m_dialect; }
    QSqlDatabase database() const;
    // True from a successful open until close(). A connection whose server went away stays open
    // in this sense: its next statement outside a transaction connects again.
    bool isOpen() const;
    void close();
    // Whether the last failure was the loss of the server (or the data folder); the next
    // statement outside a transaction then reconnects first.
    bool connectionLost() const { return m_lost; }
    // Connects again with the same settings, as the same user: the session's rows stay what they
    // are. Throws DbError (Failure::ConnectionLost) while the server still cannot be reached.
    void reconnect();
    // The warning for a data folder (or one of its files) that other local accounts may read:
    // it holds patients, results and password hashes. "" when only its owner can, and always
    // on PostgreSQL.
    QString dataFolderExposure() const;

    // Runs a statement that returns rows.
    RecordSet query(const QString &sql, const QVariantList &binds = {});
    // Runs a statement whose rows a long list reads once, in order, without a record set.
    QSqlQuery cursor(const QString &sql, const QVariantList &binds = {});
    // Runs a statement that returns no rows; gives the number of rows it touched.
    int execute(const QString &sql, const QVariantList &binds = {});
    // Runs the registered procedure `name` ("RADIOLOGY..spRadio_X", any case) with its values,
    // inside its own transaction or savepoint.
    RecordSet call(const QString &name, const QStringList &values = {});

    // Transactions nest: the outermost is a real transaction, inner ones are savepoints.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // The time-out applies to PostgreSQL statements; one that runs longer fails as
    // Failure::TimedOut.
    void setCommandTimeout(int seconds);
    // How long a statement waits for a row (PostgreSQL) or a file (SQLite) another connection
    // holds before it fails as Failure::Busy.
    int lockTimeoutSeconds() const;
    int commandTimeout() const { return m_commandTimeout; }

    void setRecordCalls(bool on) { m_recordCalls = on; }
    const QList<RecordedCall> &recordedCalls() const { return m_calls; }
    void clearRecordedCalls() { m_calls.clear(); }

private:
    explicit Connection(const ConnectionSettings &settings);
    void openSqlite();
    void openPostgres();
    void keepValuesOutOfServerLog();
    bool driverOpen() const;
    // The failure of a statement (or of a transaction command), classified; marks a lost
    // connection.
    DbError failure(const QString &message, const QString &sql, const QSqlError &error,
                    const QVariantList &binds = {});
    DbError lostError(const QString &why = QString()) const;
    // Refuses a value no column can store before anything is sent.
    void checkBinds(const QString &sql, const QVariantList &binds) const;
    // `keep`: the statement may be one kept prepared (PostgreSQL) and run again by the next caller.
    std::shared_ptr<QSqlQuery> prepare(const QString &sql, const QVariantList &binds,
                                       bool keep = true);

    ConnectionSettings m_settings;
    QString m_name;
    Dialect m_dialect;
    int m_depth = 0;
    int m_commandTimeout = 30;
    bool m_commandTimeoutSet = false;
    bool m_opened = false;
    bool m_lost = false;
    bool m_recordCalls = false;
    QList<RecordedCall> m_calls;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QHash<QString, QStringList> m_outputNames;
};

// Begins on construction; rolls back on destruction unless committed, so an exception or an
// early return never leaves half a save behind.
class Transaction {
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    void rollback();

private:
    Connection &m_connection;
    bool m_open = true;
};

// The names of the ten hospital databases as schemas, in attach order.
const QStringList &hospitalSchemas();

} // namespace ris::db
