#include "database/connection.h"

#include "database/crossschemaviews.h"
#include "database/dberror.h"
#include "database/migrations.h"
#include "database/procedures.h"
#include "database/slowstatement.h"
#include "database/sqlitetext.h"
#include "database/statementtext.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>

namespace ris::db {

const QStringList &hospitalSchemas()
{
    static const QStringList schemas = {
        QStringLiteral("radiology"),  QStringLiteral("patient_data"), QStringLiteral("build_file"),
        QStringLiteral("billing"),    QStringLiteral("station"),      QStringLiteral("password"),
        QStringLiteral("laboratory"), QStringLiteral("inventory"),    QStringLiteral("prepaid"),
        QStringLiteral("cardio")};
    return schemas;
}

// Each attached file's page cache, in KiB.
constexpr int kSqliteCacheKiB = 32768;

static QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("ris-connection-%1").arg(counter.fetchAndAddRelaxed(1));
}

Connection::Connection(const ConnectionSettings &settings)
    : m_settings(settings), m_name(nextConnectionName()), m_dialect(settings.engine)
{
}

std::unique_ptr<Connection> Connection::open(const ConnectionSettings &settings, bool migrate)
{
    std::unique_ptr<Connection> c(new Connection(settings));
    if (settings.engine == Engine::Sqlite)
        c->openSqlite();
    else
        c->openPostgres();
    if (migrate)
        Migrations::apply(*c);
    // The connect hook: objects that live only as long as the connection, made after the
    // migrations so they read the current tables.
    createCrossSchemaViews(*c);
    c->m_opened = true;
    return c;
}

Connection::~Connection()
{
    close();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Connection::driverOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

bool Connection::isOpen() const
{
    // A lost connection is still this user's: the driver may call it closed, but the next
    // statement connects again.
    return m_opened ? true : driverOpen();
}

void Connection::close()
{
    m_opened = false;
    m_lost = false;
    // The kept statements belong to the connection being closed.
    m_statements.clear();
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = database();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_depth = 0;
}

// A file or folder whose owner may not write it is treated as read-only even for an account that
// could write it anyway, so a folder an administrator marked read-only is refused for everyone.
static bool writable(const QFileInfo &info)
{
    return info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner);
}

static bool missingOrEmpty(const QDir &dir)
{
    return !dir.exists() ||
           dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

std::unique_ptr<Connection> Connection::createDataFolder(const QString &folder)
{
    if (!missingOrEmpty(QDir(folder)))
        throw DbError(QStringLiteral("The folder %1 already exists and is not empty; a new "
                                     "hospital database is created only in a new folder.")
                          .arg(QDir::toNativeSeparators(folder)));
    ConnectionSettings settings;
    settings.engine = Engine::Sqlite;
    settings.folder = folder;
    settings.createIfMissing = true;
    return open(settings);
}

void Connection::openSqlite()
{
    const QString folder = m_settings.folder;
    const QString shown = QDir::toNativeSeparators(folder);
    const bool memory = folder == QLatin1String(":memory:");
    const QString mainFile = folder + QStringLiteral("/ris.sqlite");
    if (!memory && !m_settings.createIfMissing && !QFileInfo::exists(mainFile)) {
        const QDir dir(folder);
        throw DbError(
            QStringLiteral("No database is at %1: %2. Check the database address, or "
                           "set up a new hospital database with: ris --create-database %3")
                .arg(shown,
                     dir.exists() ? QStringLiteral("the folder holds no ris.sqlite")
                                  : QStringLiteral("the folder does not exist"),
                     missingOrEmpty(dir) ? shown : QStringLiteral("NEW-FOLDER")));
    }
    QStringList created;
    if (!memory) {
        QDir dir(folder);
        if (!dir.exists()) {
            if (!QDir().mkpath(folder))
                throw DbError(QStringLiteral("The data folder %1 cannot be created.").arg(shown));
            // Patients, results and password hashes: for the program's own account only.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        }
        // SQLite writes its journal next to the files, and a read-only file opens without
        // complaint; both would only fail at the first save, with the engine's bare message.
        if (!writable(QFileInfo(folder)))
            throw DbError(
                QStringLiteral("The data folder %1 is not writable; the database writes its "
                               "journal there.")
                    .arg(shown));
        QStringList files = {mainFile};
        for (const QString &schema : hospitalSchemas())
            files << folder + QLatin1Char('/') + schema + QStringLiteral(".sqlite");
        for (const QString &file : files) {
            const QFileInfo info(file);
            if (!info.exists())
                created << file;
            if (info.exists() && !writable(info))
                throw DbError(
                    QStringLiteral("The database file %1 is read-only; the client needs to "
                                   "write to it.")
                        .arg(QDir::toNativeSeparators(file)));
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // `main` holds only the migration ledger; each hospital database is a file of its own.
    db.setDatabaseName(memory ? QStringLiteral(":memory:") : mainFile);
    // A file another workstation is writing is waited for as long as a row on the server.
    db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockTimeoutSeconds() * 1000));
    if (!db.open())
        throw DbError(QStringLiteral("Cannot open the data folder %1").arg(shown), QString(),
                      db.lastError().text());
    registerSqliteTextFunctions(db);
    // SQLite makes its files as the umask allows (0644 as a rule); the journals it makes later
    // take the mode of their database file.
    auto restrict = [](const QString &file) {
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    if (created.contains(mainFile))
        restrict(mainFile);
    for (const QString &schema : hospitalSchemas()) {
        const QString file = memory
                                 ? QStringLiteral(":memory:")
                                 : folder + QLatin1Char('/') + schema + QStringLiteral(".sqlite");
        // The alias is one of our fixed names; only the file name is a value.
        execute(QStringLiteral("ATTACH DATABASE ? AS ") + schema, {file});
        if (created.contains(file))
            restrict(file);
        // The patient and request tables of a hospital outgrow SQLite's default page cache of
        // 2 MiB per file, and a list that scans them read their pages from the file again at
        // every refill. The cache only grows as pages are read.
        execute(QStringLiteral("PRAGMA %1.cache_size = -%2").arg(schema).arg(kSqliteCacheKiB));
    }
}

void Connection::openPostgres()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    if (!m_settings.host.isEmpty())
        db.setHostName(m_settings.host);
    db.setPort(m_settings.port);
    db.setDatabaseName(m_settings.database);
    if (!m_settings.user.isEmpty())
        db.setUserName(m_settings.user);
    // The address's own options win over the defaults; parse() let through only values that
    // cannot break out of libpq's connection string.
    QList<QPair<QString, QString>> options = {
        {QStringLiteral("connect_timeout"), QStringLiteral("10")},
        {QStringLiteral("application_name"), QStringLiteral("ris")}};
    for (const auto &[key, value] : m_settings.options) {
        options.removeIf([&key](const auto &o) { return o.first == key; });
        options.append({key, value});
    }
    QStringList connectOptions;
    for (const auto &[key, value] : options)
        connectOptions << key + QLatin1Char('=') + value;
    db.setConnectOptions(connectOptions.join(QLatin1Char(';')));
    if (!db.open()) {
        const QString raw = db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                    : db.lastError().databaseText();
        // libpq indents its hint lines with a tab; a message box shows them as they read.
        QStringList lines = raw.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString &line : lines)
            line = line.trimmed();
        const QString why = lines.join(QLatin1Char('\n'));
        throw DbError(QStringLiteral("Cannot connect to the database server %1")
                          .arg(m_settings.displayName()),
                      QString(), why);
    }
    execute(QStringLiteral("SET client_min_messages TO warning"));
    // A row another workstation is saving is waited for a few seconds, not for the whole
    // command time-out: the user is told at once that the record is busy.
    execute(QStringLiteral("SET lock_timeout = %1").arg(lockTimeoutSeconds() * 1000));
    keepValuesOutOfServerLog();
}

int Connection::lockTimeoutSeconds() const
{
    return m_settings.lockTimeoutSeconds >= 0 ? m_settings.lockTimeoutSeconds
                                               : ConnectionSettings::configuredLockTimeout();
}

// The driver sends each statement with its values in the text ("EXECUTE qpsqlpstmt_d9 ('XR',
// ...)"), and the server logs the text of every statement that fails, patients' names
// included. Where the account may change the two settings for its own session, a failed
// statement is logged with its error line only; otherwise the server's own settings apply
// (docs/database.md says how a hospital sets them).
void Connection::keepValuesOutOfServerLog()
{
    static const char *const settings[][2] = {{"log_min_error_statement", "panic"},
                                              {"log_error_verbosity", "terse"}};
    const RecordSet version =
        query(QStringLiteral("SELECT current_setting('server_version_num') AS v"));
    if (version.eof() || version.field(QStringLiteral("v")).text().toInt() < 150000)
        return;
    for (const auto &[name, value] : settings) {
        const RecordSet allowed = query(
            QStringLiteral("SELECT has_parameter_privilege(?, 'SET') AS allowed"),
            {QString::fromLatin1(name)});
        if (allowed.eof() || !allowed.field(QStringLiteral("allowed")).toBool())
            continue;
        // The name and value are this function's own, never a user's.
        execute(QStringLiteral("SET %1 = %2").arg(QLatin1String(name), QLatin1String(value)));
    }
}

std::shared_ptr<QSqlQuery> Connection::prepare(const QString &sql, const QVariantList &binds,
                                               bool keep)
{
    if (m_lost || (m_opened && !driverOpen())) {
        // Inside a transaction the work before the loss is gone with the old connection; only
        // the next action, outside it, may connect again. Nothing is run again by itself.
        if (m_depth > 0)
            throw lostError();
        reconnect();
    }
    if (!driverOpen())
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."), sql);
    checkBinds(sql, binds);
    auto fresh = [this] {
        auto q = std::make_shared<QSqlQuery>(database());
        q->setForwardOnly(true);
        return q;
    };
    if (binds.isEmpty()) {
        // PostgreSQL prepares only queries and data changes; DDL, SET and transaction control
        // run as they are. A statement without values has nothing to bind anyway.
        auto q = fresh();
        const SlowStatementWatch watch;
        if (!q->exec(sql))
            throw failure(QStringLiteral("The statement failed"), sql, q->lastError());
        return q;
    }
    // PostgreSQL prepares on the server: a round trip to prepare and one to deallocate for
    // every statement. The statements run again and again (a save writes the same few for each
    // line), so each is prepared once per connection and kept.
    keep = keep && engine() == Engine::Postgres;
    std::shared_ptr<QSqlQuery> q;
    if (keep) {
        if (auto it = m_statements.constFind(sql); it != m_statements.constEnd())
            q = *it;
    }
    if (!q) {
        q = fresh();
        if (!q->prepare(sql))
            throw failure(QStringLiteral("The statement could not be prepared"), sql,
                          q->lastError(), binds);
        if (keep) {
            if (m_statements.size() >= 256)
                m_statements.clear();
            m_statements.insert(sql, q);
        }
    }
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds.at(i);
        // A null QString is the empty text, as the procedures' text values always were; only an
        // invalid QVariant stands for NULL.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            q->bindValue(i, QStringLiteral(""));
        else
            q->bindValue(i, v);
    }
    const SlowStatementWatch watch;
    if (!q->exec()) {
        // A lost connection forgets its kept statements in failure().
        throw failure(QStringLiteral("The statement failed"), sql, q->lastError(), binds);
    }
    return q;
}

namespace {

// libpq's words when the socket to the server is gone (it gives these without an SQLSTATE).
bool soundsLikeLostConnection(const QString &text)
{
    static const char *const phrases[] = {
        "server closed the connection", "no connection to the server",
        "terminating connection",       "could not connect to server",
        "connection to server",         "could not send data to server",
        "could not receive data from server", "Connection refused",
        "SSL SYSCALL error",            "connection not open",
        "the database system is shutting down", "the database system is starting up",
    };
    for (const char *p : phrases)
        if (text.contains(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

DbError Connection::lostError(const QString &why) const
{
    const QString message =
        engine() == Engine::Postgres
            ? QStringLiteral("The database server cannot be reached. Its address is %1.")
                  .arg(m_settings.displayName())
            : QStringLiteral("The data folder cannot be reached. Its address is %1.")
                  .arg(m_settings.displayName());
    return DbError(message, QString(), why, Failure::ConnectionLost);
}

DbError Connection::failure(const QString &message, const QString &sql, const QSqlError &error,
                            const QVariantList &binds)
{
    const QString raw =
        error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString engineText = withoutBoundValues(raw, binds);
    const QString code = error.nativeErrorCode();
    Failure kind = Failure::Statement;
    QString field;
    if (engine() == Engine::Postgres) {
        if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")) ||
            (code.isEmpty() && soundsLikeLostConnection(raw)) || !driverOpen())
            kind = Failure::ConnectionLost;
        else if (code == QLatin1String("23505"))
            kind = Failure::Duplicate;
        // 55P03 a lock not granted within lock_timeout, 40P01 a deadlock, 40001 a concurrent
        // update the transaction cannot be serialised with: another workstation holds the rows.
        else if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
                 code == QLatin1String("40001"))
            kind = Failure::Busy;
        // 57014: the statement was cancelled, which only the command time-out does here.
        else if (code == QLatin1String("57014"))
            kind = Failure::TimedOut;
        else if (code == QLatin1String("22001")) {
            kind = Failure::TooLong;
            // "value too long for type character varying(60)": the longest bound text past
            // that length is the one; the statement says where it goes.
            static const QRegularExpression limit(QStringLiteral("\\((\\d+)\\)"));
            const auto m = limit.match(raw);
            const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
            for (int i = 0; i < binds.size(); ++i) {
                if (binds.at(i).typeId() == QMetaType::QString &&
                    binds.at(i).toString().size() > n) {
                    field = columnOfPlaceholder(sql, i);
                    break;
                }
            }
        }
    } else {
        // SQLite's primary result codes: 10 I/O error, 14 cannot open, 26 not a database; 5
        // busy and 6 locked, when another connection kept its lock past the busy time-out.
        const int primary = code.toInt() & 0xff;
        if (primary == 10 || primary == 14 || primary == 26)
            kind = Failure::ConnectionLost;
        else if (primary == 5 || primary == 6)
            kind = Failure::Busy;
        else if (raw.contains(QLatin1String("UNIQUE constraint failed")))
            kind = Failure::Duplicate;
        else {
            static const QRegularExpression length(
                QStringLiteral("CHECK constraint failed: ") + QLatin1String(kSqliteLengthCheckPrefix) +
                QStringLiteral("(\\w+)"));
            const auto m = length.match(raw);
            if (m.hasMatch()) {
                kind = Failure::TooLong;
                field = m.captured(1);
            }
        }
    }
    if (kind == Failure::ConnectionLost) {
        m_lost = true;
        m_statements.clear();
        DbError lost = lostError(engineText);
        return DbError(lost.message(), sql, engineText, Failure::ConnectionLost);
    }
    return DbError(message, sql, engineText, kind, field);
}

void Connection::checkBinds(const QString &sql, const QVariantList &binds) const
{
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds.at(i);
        if (v.typeId() != QMetaType::QString)
            continue;
        // PostgreSQL cannot keep the character in a text at all, and SQLite would cut the text
        // at it when reading; both engines refuse it here alike, before anything is sent.
        if (v.toString().contains(QChar(0)))
            throw DbError(QStringLiteral("A value holds a NUL character"), sql, QString(),
                          Failure::NulCharacter, columnOfPlaceholder(sql, i));
    }
}

QString Connection::dataFolderExposure() const
{
    if (engine() != Engine::Sqlite || m_settings.folder == QLatin1String(":memory:"))
        return QString();
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList exposed;
    const QFileInfo folder(m_settings.folder);
    if (folder.permissions() & others)
        exposed << QDir::toNativeSeparators(folder.absoluteFilePath());
    const QDir dir(m_settings.folder);
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files)) {
        if (file.permissions() & others)
            exposed << QDir::toNativeSeparators(file.absoluteFilePath());
    }
    if (exposed.isEmpty())
        return QString();
    return QStringLiteral("Other accounts of this computer can open the database's data folder "
                          "or its files, which hold patients, results and password hashes:\r\n"
                          "%1\r\n\r\nAsk the administrator to make them readable by the "
                          "program's own account only (chmod 700 for the folder, 600 for the "
                          "files).")
        .arg(exposed.join(QStringLiteral("\r\n")));
}

void Connection::reconnect()
{
    m_lost = false;
    m_statements.clear();
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = database();
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    m_depth = 0;
    try {
        if (engine() == Engine::Sqlite)
            openSqlite();
        else
            openPostgres();
        createCrossSchemaViews(*this);
    } catch (const DbError &e) {
        m_lost = true;
        throw lostError(e.engineMessage().isEmpty() ? e.message() : e.engineMessage());
    }
    m_lost = false;
    if (m_commandTimeoutSet)
        setCommandTimeout(m_commandTimeout);
}

RecordSet Connection::query(const QString &sql, const QVariantList &binds)
{
    const std::shared_ptr<QSqlQuery> q = prepare(sql, binds);
    RecordSet rs = RecordSet::fromQuery(*q);
    q->finish();
    if (engine() == Engine::Postgres) {
        // The server folds unquoted names to lower case; a grid's headings and a caller's field
        // names are as the statement writes them, on both engines.
        auto it = m_outputNames.constFind(sql);
        if (it == m_outputNames.constEnd()) {
            if (m_outputNames.size() >= 1024)
                m_outputNames.clear();
            it = m_outputNames.insert(sql, selectOutputNames(sql));
        }
        rs.respellFieldNames(*it);
    }
    return rs;
}

QSqlQuery Connection::cursor(const QString &sql, const QVariantList &binds)
{
    // A cursor stays open while other statements run: it gets a statement of its own.
    return std::move(*prepare(sql, binds, false));
}

int Connection::execute(const QString &sql, const QVariantList &binds)
{
    const std::shared_ptr<QSqlQuery> q = prepare(sql, binds);
    const int n = q->numRowsAffected();
    q->finish();
    return n;
}

RecordSet Connection::call(const QString &name, const QStringList &values)
{
    const ProcedureRegistry::Entry *entry = ProcedureRegistry::instance().find(name);
    if (!entry)
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    if (m_recordCalls)
        m_calls.append({name, values});
    const ProcArgs args(entry->name, values, entry->counts);
    Transaction t(*this);
    RecordSet rs;
    try {
        rs = entry->procedure(*this, args);
    } catch (const DbError &e) {
        // "PROCEDURE: what was wrong with its values" is the program's fault, for support: the
        // call stands as its statement, so the box keeps it behind its details. A refusal in
        // plain words ("This line has already been cancelled.") stays the user's.
        if (e.isRefusal() && e.message().startsWith(entry->name + QLatin1Char(':')))
            throw DbError(e.message(), entry->name, QString(), e.kind(), e.field());
        throw;
    }
    t.commit();
    return rs;
}

void Connection::begin()
{
    if (m_depth == 0) {
        if (engine() == Engine::Sqlite)
            execute(QStringLiteral("BEGIN"));
        else {
            if (m_lost || (m_opened && !driverOpen()))
                reconnect();
            if (!database().transaction())
                throw failure(QStringLiteral("Cannot begin a transaction"), QString(),
                              database().lastError());
        }
    } else {
        execute(QStringLiteral("SAVEPOINT ris_sp%1").arg(m_depth));
    }
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth <= 0)
        throw DbError(QStringLiteral("No transaction is active."));
    --m_depth;
    if (m_depth == 0) {
        if (engine() == Engine::Sqlite) {
            try {
                execute(QStringLiteral("COMMIT"));
            } catch (const DbError &) {
                // A commit that fails (the database busy or full) must not leave the transaction
                // open for the next statement: undo it and report the failure.
                try {
                    execute(QStringLiteral("ROLLBACK"));
                } catch (const DbError &) {
                }
                throw;
            }
        } else if (const SlowStatementWatch watch; !database().commit()) {
            const QSqlError why = database().lastError();
            if (driverOpen())
                database().rollback();
            throw failure(QStringLiteral("Cannot commit the transaction"), QString(), why);
        }
    } else {
        execute(QStringLiteral("RELEASE SAVEPOINT ris_sp%1").arg(m_depth));
    }
}

void Connection::rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    // After a loss there is nothing left to undo: the server rolled the transaction back when
    // the connection went.
    if (m_lost || !driverOpen())
        return;
    if (m_depth == 0) {
        if (engine() == Engine::Sqlite)
            execute(QStringLiteral("ROLLBACK"));
        else
            database().rollback();
    } else {
        execute(QStringLiteral("ROLLBACK TO SAVEPOINT ris_sp%1").arg(m_depth));
        execute(QStringLiteral("RELEASE SAVEPOINT ris_sp%1").arg(m_depth));
    }
}

void Connection::setCommandTimeout(int seconds)
{
    m_commandTimeout = seconds;
    m_commandTimeoutSet = true;
    if (engine() == Engine::Postgres && driverOpen())
        execute(QStringLiteral("SET statement_timeout = %1").arg(qMax(0, seconds) * 1000));
}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    m_connection.begin();
}

Transaction::~Transaction()
{
    if (m_open) {
        try {
            m_connection.rollback();
        } catch (...) {
            // A rollback that fails leaves nothing to undo; never throw from a destructor.
        }
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection.commit();
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection.rollback();
}

} // namespace ris::db
