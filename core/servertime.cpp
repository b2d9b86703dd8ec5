#include "core/servertime.h"

#include "core/session.h"
#include "database/connection.h"

namespace ris {

QDate GetServerDate()
{
    db::Connection &c = session().connection();
    db::RecordSet rs = c.query(QStringLiteral("SELECT ") + c.dialect().todaySql() +
                               QStringLiteral(" AS DateToday"));
    return rs.eof() ? QDate() : rs.field(QStringLiteral("DateToday")).toDate();
}

QDateTime GetServerDateTime()
{
    db::Connection &c = session().connection();
    db::RecordSet rs = c.query(QStringLiteral("SELECT ") + c.dialect().nowSql() +
                               QStringLiteral(" AS serverdate"));
    return rs.eof() ? QDateTime() : rs.field(QStringLiteral("serverdate")).toDateTime();
}

void LoadServerDate()
{
    db::Connection &c = session().connection();
    db::RecordSet rs =
        c.query(QStringLiteral("SELECT ") + c.dialect().nowSql() + QStringLiteral(" AS Tdate"));
    session().ServerDate = rs.eof() ? QDateTime() : rs.field(QStringLiteral("Tdate")).toDateTime();
}

} // namespace ris
