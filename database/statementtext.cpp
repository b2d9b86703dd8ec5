/*
 * Works on SQL and error messages purely as text, without a database or a full parser. It finds
 * the column a "?" belongs to, lists the output names of a SELECT, and takes bound values out of
 * an engine's message. The scans walk the statement character by character, skip quoted parts and
 * count parentheses, so that commas and keywords inside them don't mislead; regular expressions
 * then read the short pieces found. Where no name can be made out, the answer is an empty string
 * rather than an error.
 */
#include "database/statementtext.h"

#include <QRegularExpression>

namespace ris::db {

namespace {

// Positions of the "?" outside quoted texts.
QList<int> placeholderPositions(const QString &sql)
{
    QList<int> out;
    // A null quote means the scan is outside quotes. A doubled quote, as in 'it''s', closes and
    // reopens at once, so it needs no special case. For "x='?' AND y=?" only position 12 is
    // returned.
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            quote = ch;
        } else if (ch == QLatin1Char('?')) {
            out << i;
        }
    }
    return out;
}

// The top-level comma-separated parts of `text` from `open` (just past a "(") to its ")".
QList<QPair<int, int>> listParts(const QString &text, int open)
{
    // Each pair is a start and an end, the end excluded. For "a, f(b, c))" from 0 the parts are 0
    // to 1 and 2 to 10: the comma inside f(...) has depth 1 and doesn't split.
    QList<QPair<int, int>> parts;
    int depth = 0;
    int start = open;
    QChar quote;
    for (int i = open; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"'))
            quote = ch;
        else if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')')) {
            // This is the list's own closing parenthesis, so the last part ends exactly on it;
            // columnOfPlaceholder relies on that position.
            if (depth == 0) {
                parts.append({start, i});
                return parts;
            }
            --depth;
        } else if (ch == QLatin1Char(',') && depth == 0) {
            parts.append({start, i});
            start = i + 1;
        }
    }
    // Reached only when the closing parenthesis is missing; the unfinished last part is then left
    // out.
    return parts;
}

} // namespace

QString columnOfPlaceholder(const QString &sql, int index)
{
    const QList<int> positions = placeholderPositions(sql);
    // The index counts from 0, over the unquoted "?" only.
    if (index < 0 || index >= positions.size())
        return QString();
    const int at = positions.at(index);

    // INSERT INTO t (a, b) VALUES (?, ?): the value's place in the list names its column.
    static const QRegularExpression insert(
        QStringLiteral("INSERT\\s+INTO\\s+[\\w.\"]+\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression values(QStringLiteral("\\)\\s*VALUES\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = insert.match(sql);
    if (m.hasMatch()) {
        const QList<QPair<int, int>> columns = listParts(sql, m.capturedEnd());
        const auto v = values.match(sql, columns.isEmpty() ? 0 : columns.last().second);
        // The VALUES pattern starts with a ")", which must be the very one that closes the column
        // list. A VALUES found further on is not paired with these columns.
        if (!columns.isEmpty() && v.hasMatch() && v.capturedStart() == columns.last().second) {
            const QList<QPair<int, int>> exprs = listParts(sql, v.capturedEnd());
            for (int i = 0; i < exprs.size() && i < columns.size(); ++i) {
                // The "?" may sit anywhere inside the expression: in "(a, b) VALUES (?, UPPER(?))"
                // index 1 falls in the second part and gives b.
                if (at >= exprs.at(i).first && at < exprs.at(i).second) {
                    QString name = sql.mid(columns.at(i).first,
                                           columns.at(i).second - columns.at(i).first)
                                       .trimmed();
                    name.remove(QLatin1Char('"'));
                    return name;
                }
            }
        }
    }
    // col = ?, col LIKE ?, t.col <> ? ...: the column just before the comparison.
    static const QRegularExpression before(
        QStringLiteral("([A-Za-z_][\\w]*)\\s*\\)?\\s*(?:=|<>|!=|<=|>=|<|>|\\bLIKE\\b)\\s*"
                       "(?:UPPER\\s*\\(|LOWER\\s*\\(|TRIM\\s*\\(|\\()*\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The text is cut at the "?" and the pattern is anchored to its end, so only the comparison
    // directly before it counts. "UPPER(g.EmployeeID) = UPPER(" gives EmployeeID: the opening
    // wrapper is allowed after the operator, and the alias stays outside the capture.
    const auto b = before.match(sql.left(at));
    if (b.hasMatch())
        return b.captured(1);
    // Other places, such as "IN (?)" or "LIMIT ?", name no column.
    return QString();
}

QStringList selectOutputNames(const QString &sql)
{
    // The top-level SELECT (past a WITH's parenthesised queries) and its list up to the FROM.
    int depth = 0;
    QChar quote;
    int listStart = -1;
    QList<QPair<int, int>> items;
    int itemStart = -1;
    auto wordAt = [&sql](int i, const char *word) {
        // Accepts whole words only, so the FROM in "DATE_FROM" or "fromDate" doesn't end the list.
        const int n = int(qstrlen(word));
        if (sql.mid(i, n).compare(QLatin1String(word), Qt::CaseInsensitive) != 0)
            return false;
        const bool before = i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == '_');
        const bool after = i + n >= sql.size() ||
                           !(sql.at(i + n).isLetterOrNumber() || sql.at(i + n) == '_');
        return before && after;
    };
    for (int i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            quote = ch;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && listStart < 0 && wordAt(i, "SELECT")) {
            // Only the first SELECT at depth 0 sets the start; the 6 skips the word itself. In a
            // UNION the names therefore come from the first branch.
            listStart = i + 6;
            itemStart = listStart;
        } else if (depth == 0 && listStart >= 0) {
            if (ch == QLatin1Char(',')) {
                items.append({itemStart, i});
                itemStart = i + 1;
            } else if (wordAt(i, "FROM") || wordAt(i, "UNION") || wordAt(i, "WHERE") ||
                       wordAt(i, "ORDER")) {
                // The last item has no comma after it and is closed by the keyword. Setting
                // itemStart to -1 keeps it from being added again after the loop.
                items.append({itemStart, i});
                itemStart = -1;
                break;
            }
        }
    }
    if (listStart < 0)
        return {};
    // A SELECT without a FROM, like "SELECT 1 AS n", ends with the text.
    if (itemStart >= 0)
        items.append({itemStart, int(sql.size())});
    static const QRegularExpression lead(QStringLiteral("^\\s*(?:DISTINCT|ALL)\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alias(
        QStringLiteral("(?:\\bAS\\s+|[\\s.])\"?([A-Za-z_][A-Za-z0-9_]*)\"?\\s*$|^\\s*\"?([A-Za-z_][A-Za-z0-9_]*)\"?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (int k = 0; k < items.size(); ++k) {
        QString item = sql.mid(items.at(k).first, items.at(k).second - items.at(k).first);
        if (k == 0)
            item.remove(lead);
        const auto m = alias.match(item);
        // The first capture is a name after AS, a space or a dot, the second a name standing
        // alone. "r.Form, COUNT(*) AS n, COUNT(*)" gives Form, n and an empty name; the empty
        // entry keeps the positions in step with the list.
        names << (m.hasMatch() ? (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1))
                               : QString());
    }
    return names;
}

QString withoutBoundValues(const QString &engineMessage, const QVariantList &binds)
{
    QString text = engineMessage;
    // The driver's own EXECUTE line carries every value; nothing after it is the engine's word.
    static const QRegularExpression execute(QStringLiteral("EXECUTE\\s+qpsqlpstmt_\\w+.*"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // This runs before the single values are replaced and cuts through to the end of the message,
    // line breaks included.
    text.replace(execute, QStringLiteral("EXECUTE (values not shown)"));
    for (const QVariant &v : binds) {
        if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray)
            continue;
        // The length is judged without outer spaces, but the value is replaced exactly as bound.
        // "Cruz" disappears from the message, while a status "A" stays; replacing it would alter
        // each capital A in the text.
        const QString value = v.toString();
        // Short values (a flag, a digit) are words of the message as often as they are values.
        if (value.trimmed().size() >= 3)
            text.replace(value, QStringLiteral("(value not shown)"));
    }
    return text;
}

} // namespace ris::db
