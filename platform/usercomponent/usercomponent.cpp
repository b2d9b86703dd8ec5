/*
 * Logs a user in to the database and remembers who it is. ShowMain opens the dialog, whose OK
 * button calls logIn; that opens or reuses the connection, checks the password and fills the
 * identity fields. A failure goes through fail, which leaves the text for the dialog to show. The
 * connection outlives a refused attempt and goes with closeConnection.
 */
#include "platform/usercomponent/usercomponent.h"

#include "database/dberror.h"
#include "database/passwordusers.h"
#include "platform/failuretext.h"
#include "platform/usercomponent/logindialog.h"

#include <QDir>
#include <stdexcept>

namespace ris {

// Empty means that no failure is waiting. createUserComponent clears it before throwing, so one
// request fails one creation.
static QString s_failCreation;

std::unique_ptr<UserComponent> createUserComponent(const QString &className)
{
    if (!s_failCreation.isEmpty()) {
        const QString why = s_failCreation;
        s_failCreation.clear();
        throw std::runtime_error(why.toStdString());
    }
    if (className.compare(QLatin1String("UserComponent"), Qt::CaseInsensitive) != 0 &&
        className.compare(QLatin1String("UserComponent.clsUser"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error(QStringLiteral("ActiveX component can't create object: %1")
                                     .arg(className)
                                     .toStdString());
    return std::make_unique<UserComponent>();
}

void failNextUserComponentCreation(const QString &why)
{
    s_failCreation = why;
}

UserComponent::UserComponent() = default;
UserComponent::~UserComponent() = default;

bool UserComponent::HAVE_RIGHTS(const QString &letter) const
{
    const QString l = letter.trimmed();
    // The empty test matters because contains() finds an empty string in any text. With the
    // letters "ABC", "b" is granted, while "AC" is not, as it must appear as one run.
    return !l.isEmpty() && m_rightsLetters.contains(l, Qt::CaseInsensitive);
}

void UserComponent::adoptConnection(std::unique_ptr<db::Connection> connection)
{
    m_connection = std::move(connection);
}

void UserComponent::fail(int number, const QString &source, const QString &description)
{
    // The list is replaced, so it holds the latest failure alone.
    m_errors = {Error{number, source, description}};
    m_lastMessage = description;
}

QString UserComponent::connectionAddress() const
{
    return m_address.isEmpty() ? db::ConnectionSettings::configuredAddress() : m_address;
}

void UserComponent::ensureConnection()
{
    // An open connection is kept, an adopted one too; a changed address therefore takes effect
    // only when a new connection is opened.
    if (m_connection && m_connection->isOpen())
        return;
    const db::ConnectionSettings settings = db::ConnectionSettings::parse(connectionAddress());
    m_connection = db::Connection::open(settings);
}

UserComponent::LogInResult UserComponent::logIn(const QString &employeeCode,
                                                const QString &password)
{
    // Cleared first so that each early return leaves the user unconnected. The identity fields of
    // an earlier log-in are not cleared by a failure.
    m_connected = false;
    const QString code = employeeCode.trimmed();
    // The code is trimmed but the password is taken as typed. A missing password also gives
    // EmptyCode, so the dialog looks at the code box to choose where the focus goes.
    if (code.isEmpty() || password.isEmpty()) {
        fail(1, QStringLiteral("UserComponent"),
             QStringLiteral("Enter your employee code and password."));
        return LogInResult::EmptyCode;
    }
    try {
        ensureConnection();
    } catch (const db::DbError &e) {
        // The dialog shows the plain sentence; the program's log keeps the engine's text.
        qWarning("The log-in could not connect: %s", e.what());
        fail(2, QStringLiteral("UserComponent"), shownFailureText(e));
        return LogInResult::Unreachable;
    }
    try {
        // One answer for an unknown code, a wrong password and a disabled user, so the dialog
        // gives no hint which one it was.
        const std::optional<db::PasswordUser> u = db::checkPassword(*m_connection, code, password);
        if (!u) {
            fail(3, QStringLiteral("UserComponent"),
                 QStringLiteral("Log-in failed. The employee code or the password is not right."));
            return LogInResult::Refused;
        }
        m_employeeCode = u->employeeId;
        const QString first = u->firstName.trimmed();
        const QString last = u->lastName.trimmed();
        m_employeeName = first.isEmpty() ? last : first + QLatin1Char(' ') + last;
        m_initial = u->initial.trimmed();
        m_checkUserSettings = u->canEditSettings;
        m_rightsLetters = u->rightsLetters;
    } catch (const db::DbError &e) {
        qWarning("The log-in could not check the password: %s", e.what());
        fail(4, QStringLiteral("UserComponent"), shownFailureText(e));
        return LogInResult::Unreachable;
    }
    const db::ConnectionSettings &s = m_connection->settings();
    // An empty Postgres host is reported as "localhost". The other engine has no server, so its
    // data folder stands in, with no user and a fixed database name.
    m_serverName = s.engine == db::Engine::Postgres
                       ? (s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
                       : QDir::toNativeSeparators(s.folder);
    m_userId = s.engine == db::Engine::Postgres ? s.user : QString();
    m_database = s.engine == db::Engine::Postgres ? s.database : QStringLiteral("RADIOLOGY");
    m_errors.clear();
    m_lastMessage.clear();
    m_connected = true;
    return LogInResult::Connected;
}

void UserComponent::ShowMain()
{
    // Cleared before the dialog opens, so a cancel leaves it false; the result of exec() is not
    // passed on and callers ask Connected().
    m_connected = false;
    LoginDialog dialog(*this, hwndParentForm);
    dialog.exec();
}

void UserComponent::closeConnection()
{
    if (m_connection)
        m_connection->close();
    // From here SQLConnection() returns null, and pointers taken from it earlier must not be used.
    m_connection.reset();
    m_connected = false;
}

} // namespace ris
