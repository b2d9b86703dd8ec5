#pragma once

#include <QString>
#include <stdexcept>

namespace ris::db {

// A failed statement or procedure. `description()` is what a window shows the user: the engine's
// message and the statement that failed. Bound values are never part of it, so a secret passed as
// a value cannot leak into a message box or a log.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, const QString &statement = QString(),
            const QString &engineMessage = QString());

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    QString engineMessage() const { return m_engineMessage; }
    QString description() const;

private:
    QString m_message;
    QString m_statement;
    QString m_engineMessage;
};

} // namespace ris::db
