/*
 * Reads and rewrites the word list in build_file.Dictionary through the caller's connection,
 * keeping no state between calls. The case-blind lookups take their comparison from the
 * connection's dialect, so one statement text serves both engines and matches the case-folded
 * index. The full reload runs in its own transaction and pulls its rows from a callback, sending
 * them in batches.
 */
#include "database/dictionary.h"

#include "database/connection.h"

namespace ris::db {

// Lower-casing happens here and not in SQL, so a caller must lower-case a word before testing it
// against the set. Rows that differ only in case become one element.
QSet<QString> dictionaryWords(Connection &c)
{
    QSet<QString> words;
    QSqlQuery q = c.cursor(QStringLiteral("SELECT Word FROM build_file.Dictionary"));
    while (q.next())
        words.insert(q.value(0).toString().toLower());
    return words;
}

bool dictionaryHas(Connection &c, const QString &word)
{
    return !c.query(QStringLiteral("SELECT 1 AS Found FROM build_file.Dictionary WHERE %1 LIMIT 1")
                        .arg(c.dialect().equalsAnyCaseSql(QStringLiteral("Word"))),
                    {word})
                .eof();
}

QStringList dictionaryWordsBySoundex(Connection &c, const QString &soundex)
{
    QStringList words;
    QSqlQuery q = c.cursor(QStringLiteral("SELECT Word FROM build_file.Dictionary WHERE "
                                          "Soundex = ?"),
                           {soundex});
    while (q.next())
        words.append(q.value(0).toString());
    return words;
}

// The word is bound twice, first as the value to insert and last for the case-blind test; the
// order of the binds must follow the placeholders.
bool dictionaryAdd(Connection &c, const DictionaryEntry &entry)
{
    return c.execute(QStringLiteral("INSERT INTO build_file.Dictionary (Word, Soundex) "
                                    "SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM "
                                    "build_file.Dictionary WHERE %1)")
                         .arg(c.dialect().equalsAnyCaseSql(QStringLiteral("Word"))),
                     {entry.Word, entry.Soundex, entry.Word}) > 0;
}

int dictionaryRecreate(Connection &c, const std::function<std::optional<DictionaryEntry>()> &next)
{
    // One statement per batch of rows rather than per line: the full list is thousands of lines.
    constexpr int batchRows = 200;
    Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM build_file.Dictionary"));
    int count = 0;
    QVariantList binds;
    const auto flush = [&] {
        if (binds.isEmpty())
            return;
        QString sql = QStringLiteral("INSERT INTO build_file.Dictionary (Word, Soundex) VALUES ");
        for (qsizetype i = 0; i < binds.size() / 2; ++i)
            sql += i == 0 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
        c.execute(sql, binds);
        binds.clear();
    };
    while (const std::optional<DictionaryEntry> entry = next()) {
        binds << entry->Word << entry->Soundex;
        ++count;
        // A row takes two binds, so a batch goes out at 400 values: 450 entries are sent as 200,
        // 200 and 50.
        if (binds.size() >= 2 * batchRows)
            flush();
    }
    // Sends the last, partly filled batch; it does nothing when the count was a multiple of 200 or
    // when no entry came.
    flush();
    tx.commit();
    return count;
}

} // namespace ris::db
