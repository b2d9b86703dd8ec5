#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The user row a log-in fills the user component from.
struct PasswordUser {
    QString employeeId; // as stored, whatever case was typed
    QString lastName;
    QString firstName;
    QString middleName;
    QString initial;
    bool canEditSettings = false;
    QString rightsLetters;
};

// The active user whose employee code is `code` without regard to case and whose password is
// `password`; nothing for an unknown code, an inactive user or a wrong password. Each of the
// three costs one hash verification, so the time taken tells nothing about which codes exist.
std::optional<PasswordUser> checkPassword(Connection &c, const QString &code,
                                          const QString &password);

// "LastName, FirstName MiddleName" of the first user whose employee code is `employeeId` (as
// stored); nothing when no user has it.
std::optional<QString> employeeFullName(Connection &c, const QString &employeeId);

} // namespace ris::db
