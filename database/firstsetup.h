#pragma once

#include "database/connection.h"

#include <QString>
#include <memory>

namespace ris::db {

// The first set-up of a hospital's database, by the command-line tools.

// Opens (and migrates) the database of `settings`; on a PostgreSQL server that does not have
// that database yet, makes it first (the account needs the right to create databases).
std::unique_ptr<Connection> openCreatingDatabase(const ConnectionSettings &settings);

// Whether any user can log in to the database at all.
bool hasUsers(Connection &c);

// Refuses (DbError) a place that cannot take a new hospital, and makes nothing while it looks: a
// folder that exists and is not empty, a server database that holds users already.
void checkNewHospitalPlace(const ConnectionSettings &settings);

// The whole first set-up of a hospital without the demo: the empty, migrated database (a new
// folder, or a server database made where it is missing), the program's rights catalogue and the
// first administrator. A failure on the way leaves nothing behind: a folder it made is removed,
// a server database it made is dropped.
std::unique_ptr<Connection> createHospital(const ConnectionSettings &settings,
                                           const QString &employeeCode, const QString &password);

// The catalogue of the program rights the client gives meaning to (numbered 1 to 50), for the
// rights window to grant; rows that exist are left as they are.
void fillRightsCatalogue(Connection &c);

// A user of the hospital, added by an administrator at the terminal: no program right yet (the
// rights window grants them), working in the department of `section`.
struct NewUser {
    QString employeeCode;
    QString lastName;
    QString firstName;
    QString section; // a RevenueID of the section list
    QString password;
};
// Throws DbError for an empty code, name or password, a code that exists or an unknown section.
void addUser(Connection &c, const NewUser &user);

// The first administrator: may edit the settings and holds every program right, so that the
// master files, sections and other users can be made from the client. Throws DbError for an
// empty code or password, or a code that exists.
void createFirstAdministrator(Connection &c, const QString &employeeCode, const QString &password);

} // namespace ris::db
