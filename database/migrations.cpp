#include "database/migrations.h"

#include "database/connection.h"
#include "database/dberror.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ris::db {

namespace {

struct MigrationFile {
    int version;
    QString name;
    QString path;
};

QList<MigrationFile> filesOf(const QString &schema)
{
    QList<MigrationFile> files;
    static const QRegularExpression re(QStringLiteral("^(\\d{4})_(.+)\\.sql$"));
    QDir dir(QStringLiteral(":/schema/") + schema);
    const QStringList entries = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &e : entries) {
        const auto m = re.match(e);
        if (m.hasMatch())
            files.append({m.captured(1).toInt(), m.captured(2), dir.filePath(e)});
    }
    return files;
}

QString ledgerTable(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("main.ris_migrations")
                                    : QStringLiteral("public.ris_migrations");
}

void ensureLedger(Connection &c)
{
    if (c.engine() == Engine::Postgres) {
        for (const QString &schema : hospitalSchemas())
            c.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema);
    }
    c.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + ledgerTable(c.engine()) +
              QStringLiteral(" (schema_name VARCHAR(40) NOT NULL, version INTEGER NOT NULL, "
                             "name VARCHAR(200) NOT NULL, applied_at VARCHAR(30), "
                             "PRIMARY KEY (schema_name, version))"));
}

} // namespace

QStringList Migrations::statements(const QString &text)
{
    QStringList out;
    QString current;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")) || (trimmed.isEmpty() && current.isEmpty()))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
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

int Migrations::latestVersion(const QString &schema)
{
    int v = 0;
    for (const auto &f : filesOf(schema))
        v = qMax(v, f.version);
    return v;
}

int Migrations::appliedVersion(Connection &c, const QString &schema)
{
    RecordSet rs = c.query(QStringLiteral("SELECT MAX(version) FROM ") + ledgerTable(c.engine()) +
                               QStringLiteral(" WHERE schema_name = ?"),
                           {schema});
    return rs.eof() ? 0 : rs.field(0).toInt();
}

void Migrations::apply(Connection &c)
{
    ensureLedger(c);
    for (const QString &schema : hospitalSchemas()) {
        const int applied = appliedVersion(c, schema);
        const int known = latestVersion(schema);
        if (applied > known)
            throw DbError(QStringLiteral("The %1 database was last changed by a newer version of "
                                         "this program (change %2; this program knows up to %3). "
                                         "Install the newer program to use this database.")
                              .arg(schema.toUpper())
                              .arg(applied)
                              .arg(known));
    }
    // Files run in version order across all schemas, so a later change to one database may rely
    // on an earlier change to another.
    QList<QPair<QString, MigrationFile>> pending;
    for (const QString &schema : hospitalSchemas()) {
        const int applied = appliedVersion(c, schema);
        for (const auto &f : filesOf(schema)) {
            if (f.version > applied)
                pending.append({schema, f});
        }
    }
    std::stable_sort(pending.begin(), pending.end(), [](const auto &a, const auto &b) {
        return a.second.version < b.second.version;
    });
    for (const auto &[schema, f] : pending) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("The schema file %1 cannot be read.").arg(f.path));
        const QString text = c.dialect().ddl(QString::fromUtf8(file.readAll()));
        Transaction t(c);
        for (const QString &statement : statements(text))
            c.execute(statement);
        c.execute(
            QStringLiteral("INSERT INTO ") + ledgerTable(c.engine()) +
                QStringLiteral(" (schema_name, version, name, applied_at) VALUES (?, ?, ?, ") +
                c.dialect().nowSql() + QStringLiteral(")"),
            {schema, f.version, f.name});
        t.commit();
    }
}

} // namespace ris::db
