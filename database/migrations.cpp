/*
 * Brings the hospital's schemas up to date from numbered SQL files and records each applied file
 * in a ledger table, ris_migrations. apply() first makes the ledger usable, then compares it with
 * the files of each hospital schema, and only when all of them pass does it run the pending files,
 * lowest number first. A file and its ledger row are committed together, so an interrupted run
 * resumes at the file that failed. Files are recognised by name, so an applied file must not be
 * renamed, and a change to its contents is not noticed.
 */
#include "database/migrations.h"

#include "database/connection.h"
#include "database/dberror.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace ris::db {

namespace {

QString ledgerTable(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("main.ris_migrations")
                                    : QStringLiteral("public.ris_migrations");
}

void createLedger(Connection &c)
{
    // `version` repeats the file's number so the newest change is one MAX away, for this
    // program's refusal of a newer database and for older programs reading the same ledger.
    c.execute(QStringLiteral("CREATE TABLE ") + ledgerTable(c.engine()) +
              QStringLiteral(" (schema_name VARCHAR(40) NOT NULL, file_name VARCHAR(200) NOT NULL, "
                             "version INTEGER NOT NULL, applied_at VARCHAR(30), "
                             "PRIMARY KEY (schema_name, file_name))"));
}

// An empty list means there is no ledger yet, since both queries return no rows for a table that
// does not exist. ensureLedger() depends on that.
QStringList ledgerColumns(Connection &c)
{
    RecordSet rs = c.engine() == Engine::Sqlite
                       ? c.query(QStringLiteral("PRAGMA main.table_info(ris_migrations)"))
                       : c.query(QStringLiteral("SELECT column_name AS name FROM "
                                                "information_schema.columns WHERE table_schema = "
                                                "'public' AND table_name = 'ris_migrations'"));
    QStringList columns;
    for (; !rs.eof(); rs.moveNext())
        columns << rs.text(QStringLiteral("name")).toLower();
    return columns;
}

// The first ledger kept one row per schema and number ("0003", "visits"); its rows become the
// file names they were read from, with their dates, and nothing runs again.
void upgradeNumberedLedger(Connection &c)
{
    Transaction t(c);
    // The old rows are fetched before the table is dropped and written back afterwards, so the
    // record set has to outlive its table. Drop, create and copy share one transaction.
    RecordSet old = c.query(QStringLiteral("SELECT schema_name, version, name, applied_at FROM ") +
                            ledgerTable(c.engine()));
    c.execute(QStringLiteral("DROP TABLE ") + ledgerTable(c.engine()));
    createLedger(c);
    for (; !old.eof(); old.moveNext()) {
        const int version = old.field(QStringLiteral("version")).toInt();
        // Version 3 with the name "visits" becomes "0003_visits.sql", the form files() accepts and
        // apply() compares.
        const QString file = QStringLiteral("%1_%2.sql")
                                 .arg(version, 4, 10, QLatin1Char('0'))
                                 .arg(old.text(QStringLiteral("name")));
        c.execute(QStringLiteral("INSERT INTO ") + ledgerTable(c.engine()) +
                      QStringLiteral(" (schema_name, file_name, version, applied_at) "
                                     "VALUES (?, ?, ?, ?)"),
                  {old.text(QStringLiteral("schema_name")), file, version,
                   old.field(QStringLiteral("applied_at")).value()});
    }
    t.commit();
}

void ensureLedger(Connection &c)
{
    if (c.engine() == Engine::Postgres) {
        // Read first: every connect passes here, and a user without the right to create schemas
        // must still be able to open a database that has them.
        RecordSet rs = c.query(QStringLiteral("SELECT nspname FROM pg_namespace"));
        QSet<QString> present;
        for (; !rs.eof(); rs.moveNext())
            present.insert(rs.text(QStringLiteral("nspname")));
        // The name is unquoted, so PostgreSQL folds it to lower case; a schema name with capitals
        // would not be found in the set next time, and its creation would be tried again.
        for (const QString &schema : hospitalSchemas()) {
            if (!present.contains(schema))
                c.execute(QStringLiteral("CREATE SCHEMA ") + schema);
        }
    }
    // No columns means a new database, and columns without file_name mean the numbered ledger; a
    // current one is left alone.
    const QStringList columns = ledgerColumns(c);
    if (columns.isEmpty())
        createLedger(c);
    else if (!columns.contains(QLatin1String("file_name")))
        upgradeNumberedLedger(c);
}

struct LedgerRow {
    QString fileName;
    int version;
};

} // namespace

QList<MigrationFile> Migrations::files(const QString &schema, const QString &root)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})_.+\\.sql$"));
    QList<MigrationFile> files;
    QHash<int, QString> byNumber;
    const QDir dir(root + QLatin1Char('/') + schema);
    // Name order equals number order because the numbers have four digits. The filter ignores case
    // but the pattern does not, so "0003_visits.SQL" is refused instead of skipped. A folder that
    // does not exist gives an empty list.
    const QStringList entries = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &e : entries) {
        const auto m = re.match(e);
        if (!m.hasMatch())
            throw DbError(QStringLiteral("The schema file %1/%2 is not named NNNN_name.sql, so it "
                                         "would never be applied.")
                              .arg(schema, e));
        const int number = m.captured(1).toInt();
        if (byNumber.contains(number))
            throw DbError(QStringLiteral("The schema files %1 and %2 of %3 both have the number "
                                         "%4; give the newer one the next free number.")
                              .arg(byNumber.value(number), e, schema.toUpper())
                              .arg(number));
        byNumber.insert(number, e);
        files.append({schema, e, number, dir.filePath(e)});
    }
    return files;
}

// Needs an existing ledger, which apply() provides.
QStringList Migrations::applied(Connection &c, const QString &schema)
{
    RecordSet rs = c.query(QStringLiteral("SELECT file_name FROM ") + ledgerTable(c.engine()) +
                               QStringLiteral(" WHERE schema_name = ? ORDER BY file_name"),
                           {schema});
    QStringList names;
    for (; !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("file_name"));
    return names;
}

// Splits a script line by line, without parsing SQL: a statement ends where a line ends in a
// semicolon. "a; b;" on one line stays one statement, and a body with semicolons at its inner line
// ends would be cut there. Text after the last such semicolon counts as a final statement.
QStringList Migrations::statements(const QString &text)
{
    QStringList out;
    QString current;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // Comment lines are dropped even inside a statement, blank lines only between statements.
        // A comment behind code stays, and a semicolon before it does not end the statement.
        if (trimmed.startsWith(QLatin1String("--")) || (trimmed.isEmpty() && current.isEmpty()))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            // Removes the semicolon itself; a line holding nothing else then leaves an empty text,
            // which is not added.
            current.chop(1);
            if (!current.trimmed().isEmpty())
                out << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void Migrations::apply(Connection &c, const QString &root)
{
    ensureLedger(c);
    QHash<QString, QList<LedgerRow>> ledger;
    RecordSet rs = c.query(QStringLiteral("SELECT schema_name, file_name, version FROM ") +
                           ledgerTable(c.engine()) + QStringLiteral(" ORDER BY file_name"));
    for (; !rs.eof(); rs.moveNext())
        ledger[rs.text(QStringLiteral("schema_name"))].append(
            {rs.text(QStringLiteral("file_name")), rs.field(QStringLiteral("version")).toInt()});

    QList<MigrationFile> pending;
    QString unknown;
    for (const QString &schema : hospitalSchemas()) {
        const QList<MigrationFile> known = files(schema, root);
        QSet<QString> names;
        // Stays 0 when the schema has no files, so a ledger row with a positive version then
        // counts as newer.
        int highest = 0;
        for (const MigrationFile &f : known) {
            names.insert(f.fileName);
            highest = qMax(highest, f.number);
        }
        QSet<QString> done;
        for (const LedgerRow &row : ledger.value(schema)) {
            done.insert(row.fileName);
            if (names.contains(row.fileName))
                continue;
            // With files up to 12, an unknown row of version 13 stops here as a newer database,
            // while an unknown 0007 is only remembered until the other schemas have been checked
            // too.
            if (row.version > highest)
                throw DbError(QStringLiteral("The %1 database was last changed by a newer version "
                                             "of this program (change %2; this program knows up "
                                             "to %3). Install the newer program to use this "
                                             "database.")
                                  .arg(schema.toUpper(), row.fileName)
                                  .arg(highest));
            if (unknown.isEmpty())
                unknown = QStringLiteral("The %1 database holds the change %2, which this "
                                         "program does not have (it was renamed, or comes from "
                                         "another build of the program).")
                              .arg(schema.toUpper(), row.fileName);
        }
        for (const MigrationFile &f : known) {
            // A file missing from the ledger runs even when a higher number was applied: with 0001
            // and 0003 recorded, 0002 is still pending.
            if (!done.contains(f.fileName))
                pending.append(f);
        }
    }
    // A newer program is the likelier cause and has the clearer remedy, so it is reported first.
    if (!unknown.isEmpty())
        throw DbError(unknown);

    // A later change to one database may rely on an earlier change to another; files of one
    // number keep the schemas' order.
    std::stable_sort(
        pending.begin(), pending.end(),
        [](const MigrationFile &a, const MigrationFile &b) { return a.number < b.number; });
    for (const MigrationFile &f : pending) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("The schema file %1 cannot be read.").arg(f.path));
        // The dialect rewrites the whole script before it is split, so its output must also keep
        // statement ends at line ends.
        const QString text = c.dialect().ddl(QString::fromUtf8(file.readAll()));
        // A failure before commit() leaves this file out of the ledger, while files committed
        // earlier stay applied.
        Transaction t(c);
        for (const QString &statement : statements(text))
            c.execute(statement);
        c.execute(QStringLiteral("INSERT INTO ") + ledgerTable(c.engine()) +
                      QStringLiteral(" (schema_name, file_name, version, applied_at) VALUES (?, "
                                     "?, ?, ") +
                      c.dialect().nowSql() + QStringLiteral(")"),
                  {f.schema, f.fileName, f.number});
        t.commit();
    }
}

} // namespace ris::db
