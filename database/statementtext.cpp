#include "database/statementtext.h"

#include <QRegularExpression>

namespace ris::db {

namespace {

// Positions of the "?" outside quoted texts.
QList<int> placeholderPositions(const QString &sql)
{
    QList<int> out;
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
    return parts;
}

} // namespace

QString columnOfPlaceholder(const QString &sql, int index)
{
    const QList<int> positions = placeholderPositions(sql);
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
        if (!columns.isEmpty() && v.hasMatch() && v.capturedStart() == columns.last().second) {
            const QList<QPair<int, int>> exprs = listParts(sql, v.capturedEnd());
            for (int i = 0; i < exprs.size() && i < columns.size(); ++i) {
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
    const auto b = before.match(sql.left(at));
    if (b.hasMatch())
        return b.captured(1);
    return QString();
}

QString withoutBoundValues(const QString &engineMessage, const QVariantList &binds)
{
    QString text = engineMessage;
    // The driver's own EXECUTE line carries every value; nothing after it is the engine's word.
    static const QRegularExpression execute(QStringLiteral("EXECUTE\\s+qpsqlpstmt_\\w+.*"),
                                            QRegularExpression::DotMatchesEverythingOption);
    text.replace(execute, QStringLiteral("EXECUTE (values not shown)"));
    for (const QVariant &v : binds) {
        if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray)
            continue;
        const QString value = v.toString();
        // Short values (a flag, a digit) are words of the message as often as they are values.
        if (value.trimmed().size() >= 3)
            text.replace(value, QStringLiteral("(value not shown)"));
    }
    return text;
}

} // namespace ris::db
