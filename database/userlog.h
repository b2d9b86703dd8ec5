#pragma once

#include <QString>

namespace ris::db {

class Connection;

// Writes the log-out time of the session's log-in row; a row already closed keeps its time.
// Gives the rows changed.
int closeLogin(Connection &c, qint64 logSequence);

} // namespace ris::db
