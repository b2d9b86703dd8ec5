#pragma once

#include <QDateTime>

namespace ris {

// The database server's clock: every date and time the client stores comes from here.
QDate GetServerDate();
QDateTime GetServerDateTime();
// One time stamp for all lines of a save, kept in session().ServerDate.
void LoadServerDate();

} // namespace ris
