#include "database/dberror.h"

namespace ris::db {

static std::string composeWhat(const QString &message, const QString &statement,
                               const QString &engineMessage)
{
    QString text = message;
    if (!engineMessage.isEmpty() && engineMessage != message)
        text += QStringLiteral(": ") + engineMessage;
    if (!statement.isEmpty())
        text += QStringLiteral(" [") + statement + QStringLiteral("]");
    return text.toStdString();
}

DbError::DbError(const QString &message, const QString &statement, const QString &engineMessage)
    : std::runtime_error(composeWhat(message, statement, engineMessage)), m_message(message),
      m_statement(statement), m_engineMessage(engineMessage)
{
}

QString DbError::description() const
{
    return QString::fromStdString(what());
}

} // namespace ris::db
