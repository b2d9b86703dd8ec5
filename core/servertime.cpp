/*
 * Asks the connection's SQL dialect for the server's date and time, so each call needs a logged-in
 * user with an open connection.
 */
#include "core/servertime.h"

#include "core/session.h"
#include "database/connection.h"

namespace ris {

QDate GetServerDate()
{
    db::Connection &c = session().connection();
    return c.dialect().serverToday(c);
}

QDateTime GetServerDateTime()
{
    db::Connection &c = session().connection();
    return c.dialect().serverNow(c);
}

void LoadServerDate()
{
    session().ServerDate = GetServerDateTime();
}

} // namespace ris
