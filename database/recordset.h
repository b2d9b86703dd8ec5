#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class QSqlQuery;

namespace ris::db {

// Every value of a record set as text, row after row, in one block of characters: a long list
// that a procedure builds as texts keeps a few allocations instead of one per value (freeing
// hundreds of thousands of small texts costs more than reading them), and a grid can show the
// texts as they are.
class TextBlock {
public:
    void reserve(size_t values, size_t chars);
    void append(QStringView text);
    void appendNull();
    // Room for `n` characters as the next value, for the caller to write at once.
    char16_t *appendSpace(qsizetype n);
    size_t size() const { return m_spans.size(); }
    bool isNull(size_t i) const { return m_spans[i].size < 0; }
    QStringView view(size_t i) const
    {
        const Span s = m_spans[i];
        return s.size <= 0 ? QStringView() : QStringView(m_chars.get() + s.start, s.size);
    }
    // The rows (`cols` values each) put in the given order of their old positions.
    void reorderRows(const std::vector<int> &order, size_t cols);

private:
    struct Span {
        quint32 start;
        qint32 size; // -1 NULL
    };
    // Grown by hand: a vector would clear every character before it is written.
    std::unique_ptr<char16_t[]> m_chars;
    size_t m_used = 0;
    size_t m_capacity = 0;
    std::vector<Span> m_spans;
};

// A stored "yyyy-MM-dd", with or without a time and with no zone, as Field::toDate reads it:
// the year, month and day as written (not yet checked as a date). False for any other text.
bool storedDateParts(QStringView text, int &year, int &month, int &day);

// One column of the current row. NULL reads as the empty text, 0 or false, the way the client's
// helpers have always treated a missing value.
class Field {
public:
    explicit Field(const QVariant *value) : m_value(value) {}
    Field(const TextBlock *block, size_t index) : m_value(nullptr), m_block(block), m_index(index)
    {
    }

    bool isNull() const
    {
        return m_block ? m_block->isNull(m_index) : !m_value || m_value->isNull();
    }
    QVariant value() const;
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
    const TextBlock *m_block = nullptr;
    size_t m_index = 0;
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
    // Row after row of texts (a NULL stays NULL), fields.size() values each.
    static RecordSet fromTexts(const QStringList &fields, TextBlock texts);
    // The set's block of texts when it was made of texts, else null; shared, never changed.
    const std::shared_ptr<const TextBlock> &texts() const { return m_texts; }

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
    Field cell(int column) const;
    Field at(size_t index) const
    {
        return m_texts ? Field(m_texts.get(), index) : Field(&m_cells[index]);
    }

    QStringList m_names;
    QHash<QString, int> m_index;
    std::vector<QVariant> m_cells;
    std::shared_ptr<const TextBlock> m_texts;
    qsizetype m_cols = 0;
    int m_rowCount = 0;
    int m_row = 0;
};

} // namespace ris::db
