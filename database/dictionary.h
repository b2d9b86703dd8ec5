#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ris::db {

class Connection;

// One row of the department's spelling dictionary: the word and its phonetic code.
struct DictionaryEntry {
    QString Word;
    QString Soundex;
};

// Every stored word in lower case: the set one spell check reads once.
QSet<QString> dictionaryWords(Connection &c);

// Whether the dictionary holds the word, in any case.
bool dictionaryHas(Connection &c, const QString &word);

// The words stored under a phonetic code, in the database's order.
QStringList dictionaryWordsBySoundex(Connection &c, const QString &soundex);

// Adds the word unless it is stored already in any case: the test and the insert are one
// statement. True when a row was added.
bool dictionaryAdd(Connection &c, const DictionaryEntry &entry);

// Empties the dictionary and loads the entries that `next` gives until it gives none, in one
// transaction: a failure (an exception from `next` or from a statement) leaves the old rows.
// Gives the number of rows loaded.
int dictionaryRecreate(Connection &c, const std::function<std::optional<DictionaryEntry>()> &next);

} // namespace ris::db
