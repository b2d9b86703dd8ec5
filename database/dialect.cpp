#include "database/dialect.h"

#include "database/sqlitetext.h"

#include "database/connection.h"
#include "database/crossschemaviews.h"
#include "database/dberror.h"

#include <QRegularExpression>

#include <utility>

namespace ris::db {

static QString timestampLiteral(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Dialect::nowSql() const
{
    if (m_fixed)
        return m_engine == Engine::Postgres
                   ? QStringLiteral("TIMESTAMP '%1'").arg(timestampLiteral(*m_fixed))
                   : QStringLiteral("'%1'").arg(timestampLiteral(*m_fixed));
    return m_engine == Engine::Postgres ? QStringLiteral("LOCALTIMESTAMP(0)")
                                        : QStringLiteral("datetime('now','localtime')");
}

QString Dialect::todaySql() const
{
    if (m_fixed)
        return m_engine == Engine::Postgres
                   ? QStringLiteral("DATE '%1'").arg(m_fixed->date().toString(Qt::ISODate))
                   : QStringLiteral("'%1'").arg(m_fixed->date().toString(Qt::ISODate));
    return m_engine == Engine::Postgres ? QStringLiteral("CURRENT_DATE")
                                        : QStringLiteral("date('now','localtime')");
}

QString Dialect::addDaysSql(const QString &expr, int days) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("(CAST(%1 AS TIMESTAMP) + INTERVAL '%2 day')").arg(expr).arg(days);
    return QStringLiteral("datetime(%1, '%2 day')").arg(expr).arg(days);
}

QString Dialect::dateOfSql(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("to_char(CAST(%1 AS TIMESTAMP), 'YYYY-MM-DD')").arg(expr);
    return QStringLiteral("date(%1)").arg(expr);
}

QString Dialect::timestampTextSql(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
    return expr;
}

QString Dialect::likeAnyCaseSql(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE '\\'").arg(expr);
    return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(expr);
}

QString Dialect::equalsAnyCaseSql(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("UPPER(%1) = UPPER(?)").arg(expr);
    return QStringLiteral("%1 = ? COLLATE NOCASE").arg(expr);
}

QString Dialect::likeTypedPatternSql(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE ''").arg(expr);
    return QStringLiteral("%1 LIKE ?").arg(expr);
}

Dialect::Condition Dialect::likeAnyCase(const QString &expr, const QString &pattern,
                                        bool escaped) const
{
    const QString like = escaped ? likeAnyCaseSql(expr) : likeTypedPatternSql(expr);
    if (m_engine == Engine::Postgres)
        return {like, {pattern}};
    // The fixed beginning, lower-cased as the NOCASE collation compares it; it ends at the
    // first wildcard or the first character beyond ASCII.
    QString low;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar ch = pattern.at(i);
        if (escaped && ch == QLatin1Char('\\')) {
            if (++i == pattern.size())
                break;
            ch = pattern.at(i);
        } else if (ch == QLatin1Char('%') || ch == QLatin1Char('_')) {
            break;
        }
        if (ch.unicode() < 0x20 || ch.unicode() >= 0x7f)
            break;
        low += ch.toLower();
    }
    if (low.isEmpty())
        return {like, {pattern}};
    QString high = low;
    high.back() = QChar(high.back().unicode() + 1);
    return {QStringLiteral("(%1 AND %2 >= ? COLLATE NOCASE AND %2 < ? COLLATE NOCASE)")
                .arg(like, expr),
            {pattern, low, high}};
}

QString Dialect::digitsOnlySql(const QString &expr) const
{
    if (m_engine == Engine::Postgres)
        return QStringLiteral("(%1 ~ '^[0-9]+$')").arg(expr);
    return QStringLiteral("(%1 <> '' AND %1 NOT GLOB '*[^0-9]*')").arg(expr);
}

QDateTime Dialect::serverNow(Connection &connection) const
{
    RecordSet rs =
        connection.query(QStringLiteral("SELECT ") + nowSql() + QStringLiteral(" AS serverdate"));
    return rs.field(0).toDateTime();
}

QDate Dialect::serverToday(Connection &connection) const
{
    return serverNow(connection).date();
}

qint64 Dialect::nextCounter(Connection &connection, const QString &key) const
{
    // One upsert: the row lock (PostgreSQL) or the write lock (SQLite) makes it atomic across
    // workstations, and nothing is read and written back by the client.
    RecordSet rs = connection.query(
        QStringLiteral(
            "INSERT INTO radiology.tbRISCounter (CounterKey, CounterValue) VALUES (?, 1) "
            "ON CONFLICT (CounterKey) DO UPDATE SET CounterValue = "
            "tbRISCounter.CounterValue + 1 RETURNING CounterValue"),
        {key});
    if (rs.eof())
        throw DbError(QStringLiteral("The counter %1 returned no value.").arg(key));
    return rs.field(0).toLongLong();
}

qint64 Dialect::peekCounter(Connection &connection, const QString &key) const
{
    RecordSet rs = connection.query(
        QStringLiteral("SELECT CounterValue FROM radiology.tbRISCounter WHERE CounterKey = ?"),
        {key});
    return rs.eof() ? 0 : rs.field(0).toLongLong();
}

QString Dialect::ddl(const QString &text) const
{
    QString t = text;
    const bool pg = m_engine == Engine::Postgres;
    t.replace(QLatin1String("{{TIMESTAMP}}"),
              pg ? QStringLiteral("TIMESTAMP(0)") : QStringLiteral("TEXT"));
    t.replace(QLatin1String("{{BLOB}}"), pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB"));
    t.replace(QLatin1String("{{IDENTITY}}"),
              pg ? QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                 : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    t.replace(QLatin1String("{{NOW}}"), nowSql());
    // Text compared by its characters' codes, the same order on both engines.
    t.replace(QLatin1String("{{BYTEORDER}}"),
              pg ? QStringLiteral("COLLATE \"C\"") : QStringLiteral("COLLATE BINARY"));
    // A time of day some days before (or after) today, for demo rows that stay recent.
    static const QRegularExpression daysAgo(
        QStringLiteral("\\{\\{DAYS_AGO (\\d+) (\\d\\d):(\\d\\d)\\}\\}"));
    static const QRegularExpression daysAhead(
        QStringLiteral("\\{\\{DAYS_AHEAD (\\d+) (\\d\\d):(\\d\\d)\\}\\}"));
    for (const auto &[token, sign] : {std::pair{&daysAgo, '-'}, std::pair{&daysAhead, '+'}})
        t.replace(*token,
                  pg ? QStringLiteral("(CAST(%1 AS DATE) %2 \\1 + TIME '\\2:\\3:00')")
                           .arg(todaySql())
                           .arg(QLatin1Char(sign))
                     : QStringLiteral("datetime(%1, '%2\\1 day', '+\\2 hours', '+\\3 minutes')")
                           .arg(todaySql())
                           .arg(QLatin1Char(sign)));
    // An index column for likeAnyCaseSql: SQLite's case-blind collation, PostgreSQL's upper-cased
    // text in character order (so a LIKE prefix can use it).
    static const QRegularExpression casefolded(QStringLiteral("\\{\\{CASEFOLDED (\\w+)\\}\\}"));
    t.replace(casefolded, pg ? QStringLiteral("UPPER(\\1) text_pattern_ops")
                             : QStringLiteral("\\1 COLLATE NOCASE"));
    // SQLite names the index's schema and not the table's, PostgreSQL the other way round.
    static const QRegularExpression index(
        QStringLiteral("\\{\\{INDEX (\\w+)\\.(\\w+) ON (\\w+)\\.(\\w+)\\}\\}"));
    t.replace(index, pg ? QStringLiteral("\\2 ON \\3.\\4") : QStringLiteral("\\1.\\2 ON \\4"));
    // A view over several databases: a view of its schema on PostgreSQL; nothing on SQLite,
    // where each connection makes it as a TEMP view (database/crossschemaviews.h).
    static const QRegularExpression crossView(
        QStringLiteral("\\{\\{CROSS_SCHEMA_VIEW (\\w+)\\.(\\w+)\\}\\}"));
    for (auto m = crossView.match(t); m.hasMatch(); m = crossView.match(t))
        t.replace(m.capturedStart(), m.capturedLength(),
                  crossSchemaViewDdl(m_engine, m.captured(1), m.captured(2)));
    // SQLite keeps a text of any length in a VARCHAR(n) column; PostgreSQL refuses one longer
    // than n (trailing blanks aside). The same check on SQLite keeps what the embedded engine
    // takes movable to the server, and its name says which column refused.
    if (!pg) {
        static const QRegularExpression varchar(
            QStringLiteral("\\b(?!(?:AS|TYPE)\\b)([A-Za-z_]\\w*)\\s+VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
            QRegularExpression::CaseInsensitiveOption);
        t.replace(varchar, QStringLiteral("\\1 VARCHAR(\\2) CONSTRAINT ") +
                               QLatin1String(kSqliteLengthCheckPrefix) +
                               QStringLiteral("\\1 CHECK (length(rtrim(\\1, ' ')) <= \\2)"));
    }
    return t;
}

} // namespace ris::db
