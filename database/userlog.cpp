#include "database/userlog.h"

#include "database/connection.h"

namespace ris::db {

int closeLogin(Connection &c, qint64 logSequence)
{
    return c.execute(QStringLiteral("UPDATE radiology.tbRadiology_UserLogin SET LogOutDate = ") +
                         c.dialect().nowSql() +
                         QStringLiteral(" WHERE LogSequence = ? AND LogOutDate IS NULL"),
                     {logSequence});
}

} // namespace ris::db
