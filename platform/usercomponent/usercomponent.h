#pragma once

#include "database/connection.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace ris {

// The hospital's log-in component: its dialog, the one database connection, and who logged in.
class UserComponent : public QObject {
    Q_OBJECT
public:
    struct Error {
        int number = 0;
        QString source;
        QString description;
    };

    enum class LogInResult { Connected, EmptyCode, Refused, Unreachable };

    UserComponent();
    ~UserComponent() override;

    // Set before ShowMain: the department asking ("IMG" at log-in) and the dialog's owner.
    QString PasswordDeptCode;
    QWidget *hwndParentForm = nullptr;

    // Shows the log-in dialog modally and returns when the user has logged in or cancelled.
    void ShowMain();

    bool Connected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }

    db::Connection *SQLConnection() const { return m_connection.get(); }
    db::Connection *Connection() const { return m_connection.get(); }
    const QList<Error> &Errors() const { return m_errors; }

    QString employeecode() const { return m_employeeCode; }
    QString employeename() const { return m_employeeName; }
    QString Initial() const { return m_initial; }
    QString ServerName() const { return m_serverName; }
    QString UserID() const { return m_userId; }
    // Report log-on needs no password: libpq finds it itself. Kept empty on purpose.
    QString serverpassword() const { return QString(); }
    QString Database() const { return m_database; }
    bool CheckUserSettings() const { return m_checkUserSettings; }
    bool HAVE_RIGHTS(const QString &letter) const;
    QString FingerScan;

    // Where ShowMain connects; by default the configured address (RIS_DATABASE, the per-user
    // setting, or the embedded data folder).
    void setConnectionAddress(const QString &address) { m_address = address; }
    QString connectionAddress() const;
    // Tests and tools hand over a connection they opened themselves.
    void adoptConnection(std::unique_ptr<db::Connection> connection);

    // Opens the connection when needed, then checks the employee code and password. On success
    // the identity members are filled and Connected is True. Writes nothing to the database.
    LogInResult logIn(const QString &employeeCode, const QString &password);
    // The message the dialog shows for the last failed logIn.
    QString lastMessage() const { return m_lastMessage; }

    // Closes the connection and sets Connected False (the log-off).
    void closeConnection();

private:
    void ensureConnection();
    void fail(int number, const QString &source, const QString &description);

    std::unique_ptr<db::Connection> m_connection;
    QString m_address;
    bool m_connected = false;
    QList<Error> m_errors;
    QString m_lastMessage;
    QString m_employeeCode;
    QString m_employeeName;
    QString m_initial;
    QString m_serverName;
    QString m_userId;
    QString m_database;
    QString m_rightsLetters;
    bool m_checkUserSettings = false;
};

// Creates the user component "by class name", the way the client always has; a name it does
// not know throws std::runtime_error. Tests make the creation fail through failNextCreation.
std::unique_ptr<UserComponent>
createUserComponent(const QString &className = QStringLiteral("UserComponent"));
void failNextUserComponentCreation(const QString &why);

} // namespace ris
