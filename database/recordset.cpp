/*
 * Holds query results and procedure-built lists in memory and reads single values out of them with
 * forgiving conversions. The factories fill either a flat vector of variants or one shared text
 * block, row after row, so a value sits at row * columns + column in both. Reads by name go
 * through indexOf and cell to a Field, a light pointer into that storage which must not outlive
 * the set. Field's readers turn a text-block value into a temporary variant, so both kinds of
 * storage share one set of conversion rules. Dates stored as plain text take a shorter path that
 * avoids time-zone work.
 */
#include "database/recordset.h"

#include "database/dberror.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ris::db {

namespace {

// Plain is decided by length and separator alone, so "03/07/2024" is Plain too; only Digits
// promises that the three parts have been read.
enum class StoredDate { Other, Plain, Digits };

// A "yyyy-MM-dd" with or without a time and no zone (Plain), and whether its parts are digits,
// then read into `ymd`.
StoredDate storedDateKind(QStringView text, int ymd[3])
{
    const QStringView t = text.trimmed();
    // Looks only past the separator at position 10, since the dashes of the date itself would pass
    // for a zone offset. The size check before the call keeps sliced(11) within the text.
    auto zoned = [&] {
        const QStringView time = t.sliced(11);
        return time.contains(QLatin1Char('Z')) || time.contains(QLatin1Char('+')) ||
               time.contains(QLatin1Char('-'));
    };
    const bool plain = t.size() == 10 ||
                       (t.size() > 10 &&
                        (t.at(10) == QLatin1Char(' ') || t.at(10) == QLatin1Char('T')) && !zoned());
    if (!plain)
        return StoredDate::Other;
    bool digits = t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-');
    // Builds each part digit by digit and moves to the next at a dash: "2024-03-07" gives 2024, 3
    // and 7. The caller must pass zeros, because the digits are added to what `ymd` already holds.
    for (int i = 0, part = 0; digits && i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++part;
            continue;
        }
        const char16_t ch = t.at(i).unicode();
        digits = ch >= u'0' && ch <= u'9';
        ymd[part] = ymd[part] * 10 + (ch - u'0');
    }
    return digits ? StoredDate::Digits : StoredDate::Plain;
}

} // namespace

// The three outputs are written only on success, so a caller's values survive a false answer.
bool storedDateParts(QStringView text, int &year, int &month, int &day)
{
    int ymd[3] = {0, 0, 0};
    if (storedDateKind(text, ymd) != StoredDate::Digits)
        return false;
    year = ymd[0];
    month = ymd[1];
    day = ymd[2];
    return true;
}

QString noCurrentRecordMessage()
{
    return QStringLiteral("Either BOF or EOF is True, or the current record has been deleted.");
}

// Both arguments are totals, not additions. Growing moves the characters to a new buffer, so views
// and pointers taken earlier become invalid; the spans stay right because they hold offsets.
void TextBlock::reserve(size_t values, size_t chars)
{
    m_spans.reserve(values);
    if (chars > m_capacity) {
        std::unique_ptr<char16_t[]> grown(new char16_t[chars]);
        std::copy(m_chars.get(), m_chars.get() + m_used, grown.get());
        m_chars = std::move(grown);
        m_capacity = chars;
    }
}

// The returned pointer is good only until the block next grows. The value already counts as
// stored, so the caller has to fill all `n` characters.
char16_t *TextBlock::appendSpace(qsizetype n)
{
    const size_t start = m_used;
    // Spans keep their start in 32 bits, so a longer block could not be addressed.
    if (start + size_t(n) > std::numeric_limits<quint32>::max())
        throw std::length_error("record set texts too long");
    // Doubling keeps the number of copies low: an empty block asked for 10 characters gets 4096,
    // and the next small overflow makes it 8192.
    if (start + size_t(n) > m_capacity)
        reserve(m_spans.size(), std::max({start + size_t(n), m_capacity * 2, size_t(4096)}));
    m_used += size_t(n);
    m_spans.push_back(Span{quint32(start), qint32(n)});
    return m_chars.get() + start;
}

// The text must not be a view into this same block, because growth frees the characters it points
// to before they are copied.
void TextBlock::append(QStringView text)
{
    const char16_t *from = text.utf16();
    std::copy(from, from + text.size(), appendSpace(text.size()));
}

// Takes no characters. The size of -1 is what tells NULL from an empty text, whose size is 0;
// view() gives an empty view for both.
void TextBlock::appendNull()
{
    m_spans.push_back(Span{quint32(m_used), -1});
}

// Only the spans move; the characters stay where they are. With 3 columns, old row 2 is spans 6 to
// 8. A row missing from `order` drops out of the set, and each entry must be an existing row.
void TextBlock::reorderRows(const std::vector<int> &order, size_t cols)
{
    std::vector<Span> spans;
    spans.reserve(order.size() * cols);
    for (int row : order) {
        const auto from = m_spans.begin() + ptrdiff_t(size_t(row) * cols);
        spans.insert(spans.end(), from, from + ptrdiff_t(cols));
    }
    m_spans = std::move(spans);
}

QVariant Field::value() const
{
    if (m_block)
        return isNull() ? QVariant() : QVariant(m_block->view(m_index).toString());
    return m_value ? *m_value : QVariant();
}

QString Field::text() const
{
    if (isNull())
        return QString();
    if (m_block)
        return m_block->view(m_index).toString();
    if (m_value->typeId() == QMetaType::QString)
        return m_value->toString();
    if (m_value->typeId() == QMetaType::QDateTime)
        return m_value->toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Fifteen digits also hide binary rounding, so 0.1 + 0.2 reads "0.3". From 1e15 upwards the
    // 'g' format switches to an exponent.
    if (m_value->typeId() == QMetaType::Double) {
        // Whole amounts read back from NUMERIC columns as "12", not "12.0", the way the old
        // recordsets printed them.
        return QString::number(m_value->toDouble(), 'g', 15);
    }
    return m_value->toString();
}

double Field::toDouble() const
{
    // The temporary Field points at the local `v`, which lives until the conversion has returned.
    if (m_block) {
        const QVariant v = value();
        return Field(&v).toDouble();
    }
    if (isNull())
        return 0.0;
    bool ok = false;
    const double d = m_value->toDouble(&ok);
    return ok ? d : 0.0;
}

int Field::toInt() const
{
    if (m_block) {
        const QVariant v = value();
        return Field(&v).toInt();
    }
    if (isNull())
        return 0;
    bool ok = false;
    const int i = m_value->toInt(&ok);
    if (ok)
        return i;
    // Text with a decimal part fails the integer conversion and is cut off through the double:
    // "12.7" gives 12, and text that is no number gives 0.
    return int(toDouble());
}

qint64 Field::toLongLong() const
{
    if (m_block) {
        const QVariant v = value();
        return Field(&v).toLongLong();
    }
    if (isNull())
        return 0;
    bool ok = false;
    const qint64 i = m_value->toLongLong(&ok);
    return ok ? i : qint64(toDouble());
}

bool Field::toBool() const
{
    if (m_block) {
        const QVariant v = value();
        return Field(&v).toBool();
    }
    if (isNull())
        return false;
    if (m_value->typeId() == QMetaType::Bool)
        return m_value->toBool();
    // Numbers are compared by their text, so a stored 2 is false.
    const QString t = m_value->toString().trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true") ||
           t == QLatin1String("y") || t == QLatin1String("yes");
}

// Tries the formats from the most exact to the loosest and returns an invalid QDateTime when none
// fits. A date without a time becomes the start of that day in local time.
QDateTime Field::toDateTime() const
{
    if (m_block) {
        const QVariant v = value();
        return Field(&v).toDateTime();
    }
    if (isNull())
        return QDateTime();
    if (m_value->typeId() == QMetaType::QDateTime)
        return m_value->toDateTime();
    if (m_value->typeId() == QMetaType::QDate)
        return m_value->toDate().startOfDay();
    const QString t = m_value->toString().trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    if (!dt.isValid()) {
        // Rescues the date when only the time part is unreadable, at the price of losing that
        // time.
        QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

QDate Field::toDate() const
{
    if (m_block) {
        const QVariant v = value();
        return Field(&v).toDate();
    }
    if (isNull())
        return QDate();
    if (m_value->typeId() == QMetaType::QDate)
        return m_value->toDate();
    if (m_value->typeId() == QMetaType::QString) {
        // A stored "yyyy-MM-dd" with or without its time and no zone is its own date: read
        // it without a trip through the local time zone, which asks the system for the zone
        // file at every conversion and made a list's dates most of its refill.
        // Views, not copies: a long list reads four dates a row.
        const QString &stored = *static_cast<const QString *>(m_value->constData());
        int ymd[3] = {0, 0, 0};
        const StoredDate kind = storedDateKind(stored, ymd);
        if (kind != StoredDate::Other) {
            // The digits read by hand: the general date parser is most of a long list's dates.
            const QDate d =
                kind == StoredDate::Digits
                    ? QDate(ymd[0], ymd[1], ymd[2])
                    : QDate::fromString(QStringView(stored).trimmed().first(10), Qt::ISODate);
            // A Plain text that is no ISO date, such as "03/07/2024", fails here and goes on to
            // toDateTime, which knows the month-first form.
            if (d.isValid())
                return d;
        }
    }
    return toDateTime().date();
}

QByteArray Field::toBytes() const
{
    if (m_block)
        return value().toByteArray();
    return isNull() ? QByteArray() : m_value->toByteArray();
}

// The query must already have been executed; its remaining rows are consumed here.
RecordSet RecordSet::fromQuery(QSqlQuery &query)
{
    RecordSet rs;
    const QSqlRecord rec = query.record();
    rs.m_cols = rec.count();
    rs.m_names.reserve(rs.m_cols);
    for (int i = 0; i < rs.m_cols; ++i) {
        rs.m_names << rec.fieldName(i);
        rs.m_index.insert(rec.fieldName(i).toLower(), i);
    }
    // A statement without a result has no columns; the set then stays empty and at eof.
    if (rs.m_cols == 0)
        return rs;
    const int cols = int(rs.m_cols);
    // Drivers that cannot tell the row count report -1, and the vector then grows as rows arrive.
    if (query.size() > 0)
        rs.m_cells.reserve(size_t(query.size()) * size_t(cols));
    while (query.next()) {
        for (int i = 0; i < cols; ++i)
            rs.m_cells.push_back(query.value(i));
        ++rs.m_rowCount;
    }
    return rs;
}

// The lower-case index needs no update, because a name is replaced only by one that differs in
// case.
void RecordSet::respellFieldNames(const QStringList &names)
{
    for (int i = 0; i < m_names.size() && i < names.size(); ++i) {
        if (!names.at(i).isEmpty() && names.at(i).compare(m_names.at(i), Qt::CaseInsensitive) == 0)
            m_names[i] = names.at(i);
    }
}

RecordSet RecordSet::fromRows(const QStringList &fields, const std::vector<QVariantList> &rows)
{
    RecordSet rs;
    rs.m_names = fields;
    rs.m_cols = fields.size();
    for (int i = 0; i < fields.size(); ++i)
        rs.m_index.insert(fields.at(i).toLower(), i);
    for (const QVariantList &row : rows) {
        // A row shorter than the field list is filled with NULLs, and surplus values are ignored.
        for (qsizetype i = 0; i < rs.m_cols; ++i)
            rs.m_cells.push_back(row.value(i));
        ++rs.m_rowCount;
    }
    return rs;
}

RecordSet RecordSet::fromCells(const QStringList &fields, std::vector<QVariant> cells)
{
    RecordSet rs;
    rs.m_names = fields;
    rs.m_cols = fields.size();
    for (int i = 0; i < fields.size(); ++i)
        rs.m_index.insert(fields.at(i).toLower(), i);
    if (rs.m_cols == 0)
        return rs;
    // A short last row is filled with NULLs, as fromRows does.
    const size_t cols = size_t(rs.m_cols);
    // Rounds up to whole rows: 7 cells in 3 columns become 9, three rows. The return above keeps
    // `cols` from being zero here.
    cells.resize((cells.size() + cols - 1) / cols * cols);
    rs.m_rowCount = int(cells.size() / cols);
    rs.m_cells = std::move(cells);
    return rs;
}

RecordSet RecordSet::fromTexts(const QStringList &fields, TextBlock texts)
{
    RecordSet rs;
    rs.m_names = fields;
    rs.m_cols = fields.size();
    for (int i = 0; i < fields.size(); ++i)
        rs.m_index.insert(fields.at(i).toLower(), i);
    if (rs.m_cols == 0)
        return rs;
    const size_t cols = size_t(rs.m_cols);
    while (texts.size() % cols != 0)
        texts.appendNull();
    rs.m_rowCount = int(texts.size() / cols);
    // Copies of the set share this block, so it is const from here on.
    rs.m_texts = std::make_shared<const TextBlock>(std::move(texts));
    return rs;
}

bool RecordSet::hasField(const QString &name) const
{
    return indexOf(name) >= 0;
}

int RecordSet::indexOf(const QString &name) const
{
    // Record sets are narrow: a scan without allocating beats lower-casing the name for a hash
    // look-up on every field read.
    if (m_cols <= 24) {
        // Callers nearly always spell the name as the statement did: try that first.
        for (qsizetype i = 0; i < m_cols; ++i) {
            if (m_names.at(i) == name)
                return int(i);
        }
        // Runs only after no exact spelling matched, so an exact name wins over one that differs
        // in case.
        for (qsizetype i = 0; i < m_cols; ++i) {
            if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }
    auto it = m_index.constFind(name.toLower());
    return it == m_index.constEnd() ? -1 : it.value();
}

// The column is checked before the row, so an unknown column on an empty set is reported as such
// and not as a missing record.
Field RecordSet::cell(int column) const
{
    if (column < 0 || column >= m_cols)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to "
                                     "the requested name or ordinal."));
    if (eof() || m_row < 0)
        throw DbError(noCurrentRecordMessage());
    return at(size_t(m_row) * size_t(m_cols) + size_t(column));
}

// Works from the given row alone, so it can be used at eof and leaves the current row where it is.
Field RecordSet::fieldAt(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_cols)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to "
                                     "the requested name or ordinal."));
    return at(size_t(row) * size_t(m_cols) + size_t(column));
}

Field RecordSet::field(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to "
                                     "the requested name or ordinal: ") +
                      name);
    return cell(i);
}

Field RecordSet::field(int column) const
{
    return cell(column);
}

} // namespace ris::db
