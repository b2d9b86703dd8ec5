/*
 * Composes the full technical text once, in the constructor, and stores it in the
 * std::runtime_error base, while the separate parts stay in members. The methods that serve the
 * user go by the kind of failure and by which parts are empty, and isRefusal() is the test that
 * plainText() and leadsTheMessage() share.
 */
#include "database/dberror.h"

namespace ris::db {

static std::string composeWhat(const QString &message, const QString &statement,
                               const QString &engineMessage)
{
    QString text = message;
    // A caller may pass the engine's text as the message itself; the comparison keeps it from
    // appearing twice. With all three parts the result reads "message: engine text [statement]".
    if (!engineMessage.isEmpty() && engineMessage != message)
        text += QStringLiteral(": ") + engineMessage;
    if (!statement.isEmpty())
        text += QStringLiteral(" [") + statement + QStringLiteral("]");
    return text.toStdString();
}

DbError::DbError(const QString &message, const QString &statement, const QString &engineMessage,
                 Failure kind, const QString &field)
    : std::runtime_error(composeWhat(message, statement, engineMessage)), m_message(message),
      m_statement(statement), m_engineMessage(engineMessage), m_kind(kind), m_field(field)
{
}

QString DbError::description() const
{
    return QString::fromStdString(what());
}

QString DbError::plainText() const
{
    // The fallback wording serves the NUL sentence; TooLong has a sentence of its own for an
    // unnamed field.
    const QString field = m_field.isEmpty() ? QStringLiteral("one of the fields") : m_field;
    switch (m_kind) {
    case Failure::ConnectionLost:
        // The connection puts the address into its message.
        return m_message;
    case Failure::TooLong:
        return m_field.isEmpty()
                   ? QStringLiteral("One of the texts is longer than the database keeps.")
                   : QStringLiteral("The text for %1 is longer than the database keeps.")
                         .arg(field);
    case Failure::NulCharacter:
        return QStringLiteral("The text for %1 holds a NUL character, which the database "
                              "cannot keep.")
            .arg(field);
    case Failure::Busy:
        return QStringLiteral("Another workstation is saving the same record. Nothing was saved; "
                              "try again in a moment.");
    case Failure::TimedOut:
        return QStringLiteral("The database server did not answer in time. Nothing was saved; "
                              "try again in a moment.");
    case Failure::Duplicate:
    case Failure::Statement:
        // With a statement or an engine's text present, both kinds fall through to the empty
        // string.
        if (isRefusal())
            return m_message;
        break;
    }
    return QString();
}

bool DbError::isRefusal() const
{
    // A refusal of the program's own (a procedure's "Assessment 12 is already paid or revoked.")
    // carries neither a statement nor an engine's text.
    return (m_kind == Failure::Statement || m_kind == Failure::Duplicate) &&
           m_statement.isEmpty() && m_engineMessage.isEmpty() && !m_message.isEmpty();
}

// A lost connection, a too long text and a NUL character have a plain sentence too, but it does
// not come first.
bool DbError::leadsTheMessage() const
{
    return isRefusal() || m_kind == Failure::Busy || m_kind == Failure::TimedOut;
}

} // namespace ris::db
