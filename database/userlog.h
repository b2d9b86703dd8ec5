#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// Writes the log-out time of the session's log-in row; a row already closed keeps its time.
// Gives the rows changed.
int closeLogin(Connection &c, qint64 logSequence);

// The activity text of the employee's open log-in row `logSequence`; nothing when that row is
// not the employee's or is closed already.
std::optional<QString> openLoginRemarks(Connection &c, const QString &employeeId,
                                        qint64 logSequence);

// One more than the highest log-in number so far; nothing on an empty table.
std::optional<qint64> nextLogSequence(Connection &c);

} // namespace ris::db
