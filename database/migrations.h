#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ris::db {

class Connection;

// One schema change: `<root>/<schema>/NNNN_name.sql`.
struct MigrationFile {
    QString schema;
    QString fileName; // "0003_visits.sql", the key the ledger records it under
    int number = 0;
    QString path;
};

// Schema changes per hospital database, kept as resources under :/schema/<schema>/NNNN_name.sql
// and recorded by file name in a ledger once applied.
class Migrations {
public:
    // Applies every file the ledger does not record, each in one transaction with its ledger row:
    // within a schema in file-name order, across schemas by number. Throws DbError when the
    // database records a change this program does not have (a newer program, or another build,
    // wrote it). `root` is for tests; the program uses its own resources.
    static void apply(Connection &connection, const QString &root = QStringLiteral(":/schema"));
    // The files of `schema` under `root`, in name order. Throws DbError for a .sql file not named
    // NNNN_name.sql and for two files of one number: either would leave it unclear whether and
    // when a change runs.
    static QList<MigrationFile> files(const QString &schema,
                                      const QString &root = QStringLiteral(":/schema"));
    // The file names the ledger records for `schema`, in name order.
    static QStringList applied(Connection &connection, const QString &schema);
    // Statements of one migration file, split at semicolons that end a line.
    static QStringList statements(const QString &text);
};

} // namespace ris::db
