#pragma once

#include <QString>
#include <stdexcept>

namespace ris::db {

// What kind of failure a DbError is, for the message a window shows and for the connection,
// which reconnects at the next action after a loss.
enum class Failure {
    Statement,      // the engine refused the statement
    ConnectionLost, // the server (or the data folder) cannot be reached any more
    Duplicate,      // a unique key already holds the value (another workstation was first)
    TooLong,        // a text longer than its column
    NulCharacter,   // a text holding the character NUL, which no column stores
    Busy,           // another connection holds the row or the file longer than the lock time-out
    TimedOut,       // the server did not finish the statement within the command time-out
};

// A failed statement or procedure. `description()` is the engine's message and the statement
// that failed, for the "Details" of a message box and for logs; `plainText()` is a sentence a
// user understands, where the kind of failure has one. Bound values are never part of either,
// so a secret passed as a value cannot leak into a message box or a log.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, const QString &statement = QString(),
            const QString &engineMessage = QString(), Failure kind = Failure::Statement,
            const QString &field = QString());

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    QString engineMessage() const { return m_engineMessage; }
    QString description() const;

    Failure kind() const { return m_kind; }
    bool connectionLost() const { return m_kind == Failure::ConnectionLost; }
    // The column a TooLong or NulCharacter failure is about, where the statement names it.
    QString field() const { return m_field; }
    // The sentence for the user, or "" for a failure that has none of its own (the caller's own
    // first line then stands alone): "The database server cannot be reached. Its address is
    // ADDRESS.", "The text for LastName is longer than the database keeps.", or the message of a
    // refusal the program itself made (one without a statement or an engine's text).
    QString plainText() const;
    // A refusal of the program's own: its message is meant for the user as it stands.
    bool isRefusal() const;
    // Whether plainText() says more than the caller's first line can, and so comes before it: a
    // refusal's own words, a record another workstation holds, a server that did not answer.
    bool leadsTheMessage() const;

private:
    QString m_message;
    QString m_statement;
    QString m_engineMessage;
    Failure m_kind;
    QString m_field;
};

} // namespace ris::db
