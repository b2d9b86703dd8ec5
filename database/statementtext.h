#pragma once

#include <QString>
#include <QVariantList>

namespace ris::db {

// The column a statement's `index`-th value (0-based "?") is written to or compared with:
// "LastName" for `INSERT INTO t (HospNum, LastName) VALUES (?, ?)` and index 1, or for
// `... SET LastName = ? ...`; "" where the statement does not say.
QString columnOfPlaceholder(const QString &sql, int index);

// The names of a query's result columns as its statement writes them ("Name" for
// `SELECT d.Name, Code AS "Code", COUNT(*) AS Total ...`), "" for an expression without an alias:
// PostgreSQL gives unquoted names in lower case.
QStringList selectOutputNames(const QString &sql);

// The engine's message without any bound text in it: PostgreSQL's driver sends the values in
// the statement's text, and some of its messages quote them back.
QString withoutBoundValues(const QString &engineMessage, const QVariantList &binds);

} // namespace ris::db
