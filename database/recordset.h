#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QSqlQuery;

namespace ris::db {

// One column of the current row. NULL reads as the empty text, 0 or false, the way the client's
// helpers have always treated a missing value.
class Field {
public:
    explicit Field(const QVariant *value) : m_value(value) {}

    bool isNull() const { return !m_value || m_value->isNull(); }
    QVariant value() const { return m_value ? *m_value : QVariant(); }
    QString text() const;
    double toDouble() const;
    int toInt() const;
    qint64 toLongLong() const;
    // "1", "-1", "true", "Y" (any case) are true; everything else, NULL included, false.
    bool toBool() const;
    // Timestamps come back as QDateTime from PostgreSQL and as ISO text from SQLite.
    QDateTime toDateTime() const;
    QDate toDate() const;
    QByteArray toBytes() const;

private:
    const QVariant *m_value;
};

// A client-side record set: every row is fetched when the statement runs, then the caller moves
// through it. Columns are found by name without regard to case, because PostgreSQL folds
// unquoted names to lower case and SQLite keeps them as written.
// The failure of a read with no current row (past the last row or of an empty set), which
// some callers retry differently from any other failure.
QString noCurrentRecordMessage();

class RecordSet {
public:
    RecordSet() = default;
    static RecordSet fromQuery(QSqlQuery &query);
    static RecordSet fromRows(const QStringList &fields, const std::vector<QVariantList> &rows);
    // Row after row, fields.size() values each, taken over without a copy (a long list a
    // procedure builds itself).
    static RecordSet fromCells(const QStringList &fields, std::vector<QVariant> cells);

    bool eof() const { return m_row >= m_rowCount; }
    bool bof() const { return m_row < 0 || m_rowCount == 0; }
    void moveNext()
    {
        if (m_row < m_rowCount)
            ++m_row;
    }
    void moveFirst() { m_row = 0; }
    void move(int row) { m_row = row; }
    int absolutePosition() const { return m_row; }
    int recordCount() const { return m_rowCount; }
    int fieldCount() const { return int(m_cols); }
    QString fieldName(int column) const { return m_names.value(column); }
    QStringList fieldNames() const { return m_names; }
    bool hasField(const QString &name) const;
    // The same fields under another spelling of their names (the case as the statement wrote
    // them); a name that is not the same field without regard to case is left as it was.
    void respellFieldNames(const QStringList &names);

    // Current row's column. An unknown name or a read past the end throws DbError.
    Field field(const QString &name) const;
    Field field(int column) const;
    // Any row's column without moving (for copying a whole set, such as into a grid).
    Field fieldAt(int row, int column) const;
    Field operator[](const QString &name) const { return field(name); }

    // Shorthand for field(name).text() on the current row.
    QString text(const QString &name) const { return field(name).text(); }

private:
    int indexOf(const QString &name) const;
    const QVariant *cell(int column) const;

    QStringList m_names;
    QHash<QString, int> m_index;
    std::vector<QVariant> m_cells;
    qsizetype m_cols = 0;
    int m_rowCount = 0;
    int m_row = 0;
};

} // namespace ris::db
