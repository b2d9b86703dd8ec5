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

// The first administrator: may edit the settings and holds every program right, so that the
// master files, sections and other users can be made from the client. Throws DbError for an
// empty code or password, or a code that exists.
void createFirstAdministrator(Connection &c, const QString &employeeCode, const QString &password);

} // namespace ris::db
