#pragma once

// Pieces of SQL the report procedures share, written once for both engines.

#include "database/connection.h"

#include <QDate>
#include <QString>

namespace ris::db::reportsql {

// The first moment of a day as the stored times compare.
inline QString dayStart(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// The day of a stored time, as text "yyyy-mm-dd" on both engines.
inline QString daySql(const Connection &c, const QString &column)
{
    return c.engine() == Engine::Postgres ? QStringLiteral("TO_CHAR(%1, 'YYYY-MM-DD')").arg(column)
                                          : QStringLiteral("substr(%1, 1, 10)").arg(column);
}

// Whole minutes from one stored time to a later one, cut as PostgreSQL cuts them. SQLite's day
// fractions lose a hair, so 45 minutes would read 44 without the nudge.
inline QString minutesSql(const Connection &c, const QString &from, const QString &to)
{
    return c.engine() == Engine::Postgres
               ? QStringLiteral("CAST(FLOOR(EXTRACT(EPOCH FROM (%2 - %1)) / 60) AS INTEGER)")
                     .arg(from, to)
               : QStringLiteral(
                     "CAST((julianday(%2) - julianday(%1)) * 1440 + 0.000001 AS INTEGER)")
                     .arg(from, to);
}

} // namespace ris::db::reportsql
