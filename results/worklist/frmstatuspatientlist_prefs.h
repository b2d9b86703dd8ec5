#pragma once

// What the work list's files share: where its preferences live, and the checks its loads and
// statements make of the session.

#include <QDate>
#include <QString>

namespace ris {

namespace db {
struct WorkListFilter;
}

namespace worklist {

// The per-user preferences of the work list: application and section.
inline const QString kApp = QStringLiteral("VORIVARIDIRAVAD");
inline const QString kSection = QStringLiteral("FRMSTATUSPATIENTLIST");

bool loggedIn();
// The server's date once logged in, the workstation's before.
QDate serverToday();
// The site's and the session's switches that every work-list statement takes, the search's and
// a row's refresh alike.
void takeSessionSwitches(db::WorkListFilter &f);

} // namespace worklist
} // namespace ris
