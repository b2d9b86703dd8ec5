#pragma once

class QSqlDatabase;

namespace ris::db {

// The name prefix of the length checks the SQLite dialect gives every VARCHAR(n) column
// ("ris_len_LastName"), so a refusal names its column.
inline constexpr char kSqliteLengthCheckPrefix[] = "ris_len_";

// Gives an open SQLite connection PostgreSQL's text rules: upper(), lower() and LIKE that know
// every letter, not only ASCII ("nuñ" finds "NUÑEZ" in both engines), and a LIKE without
// SQLite's limit on a pattern's length.
void registerSqliteTextFunctions(QSqlDatabase &db);

} // namespace ris::db
