#pragma once

#include <QString>

namespace ris::db {

class Connection;

// Numbered schema changes per hospital database, kept as resources under
// :/schema/<schema>/NNNN_name.sql and recorded in a ledger once applied.
class Migrations {
public:
    // Applies what is missing, each file in one transaction with its ledger row. Throws DbError
    // when the database holds a migration this program does not know (a newer program wrote it).
    static void apply(Connection &connection);
    // Highest version this program knows for `schema` (0 when none).
    static int latestVersion(const QString &schema);
    // Highest version applied to the database for `schema` (0 when none).
    static int appliedVersion(Connection &connection, const QString &schema);
    // Statements of one migration file, split at semicolons that end a line.
    static QStringList statements(const QString &text);
};

} // namespace ris::db
