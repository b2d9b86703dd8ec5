#pragma once

#include "database/connectionsettings.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <optional>

namespace ris::db {

class Connection;

// Everything that differs between the engines, in one place.
class Dialect {
public:
    explicit Dialect(Engine engine) : m_engine(engine) {}
    Engine engine() const { return m_engine; }

    // SQL expressions for the server's clock, as local time without zone.
    QString nowSql() const;
    QString todaySql() const;
    // `expr` moved by `days` whole days (a bound value or a column).
    QString addDaysSql(const QString &expr, int days) const;
    // Text of a timestamp expression as "yyyy-MM-dd" (for comparing calendar days).
    QString dateOfSql(const QString &expr) const;
    // A timestamp column read as its stored text ("yyyy-MM-dd HH:mm:ss", the driver sets ISO
    // dates): the wall-clock value the driver would give as a QDateTime, without PostgreSQL's
    // driver asking the system for the time zone at every value, which made long lists' dates
    // most of their fetch.
    QString timestampTextSql(const QString &expr) const;

    // `expr` begins with a bound LIKE pattern (ESCAPE '\'), any case, in the form the engine's
    // case-folded index serves ({{CASEFOLDED column}} in a migration): SQLite's LIKE already
    // ignores the case of ASCII letters, and UPPER() would keep it from the index.
    QString likeAnyCaseSql(const QString &expr) const;
    // `expr` equals one bound value without regard to case, served by a {{CASEFOLDED}} index.
    QString equalsAnyCaseSql(const QString &expr) const;
    // `expr` matches a bound LIKE pattern taken as typed, any case: its "%" and "_" are
    // wildcards and no character escapes (PostgreSQL would otherwise take a backslash as one).
    QString likeTypedPatternSql(const QString &expr) const;
    // A LIKE condition with its values, for a pattern known when the statement is made: what
    // likeAnyCaseSql (`escaped`, the pattern escapes with a backslash) or likeTypedPatternSql
    // ask, and on SQLite the range of the pattern's fixed beginning beside it. SQLite's LIKE now
    // knows every letter's case and so no longer reaches the case-blind index by itself; the
    // range does. The range folds ASCII letters only: a name spelled with the long s or the
    // Kelvin sign for an s or a k is found by the pattern's beginning only on PostgreSQL.
    struct Condition {
        QString sql;
        QVariantList binds;
    };
    Condition likeAnyCase(const QString &expr, const QString &pattern, bool escaped) const;
    // `expr` is a text of digits only, at least one.
    QString digitsOnlySql(const QString &expr) const;

    QDateTime serverNow(Connection &connection) const;
    QDate serverToday(Connection &connection) const;

    // Advances the counter `key` in radiology.tbRISCounter and returns the new value; one
    // statement, so two workstations never get the same number.
    qint64 nextCounter(Connection &connection, const QString &key) const;
    // Current value without advancing (0 when never issued).
    qint64 peekCounter(Connection &connection, const QString &key) const;

    // DDL words that differ between the engines, substituted into migration files.
    QString ddl(const QString &text) const;

    // Tests pin the server clock to exercise date changes; production never sets it.
    void setFixedServerTime(std::optional<QDateTime> t) { m_fixed = std::move(t); }
    std::optional<QDateTime> fixedServerTime() const { return m_fixed; }

private:
    Engine m_engine;
    std::optional<QDateTime> m_fixed;
};

} // namespace ris::db
