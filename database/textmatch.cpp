/*
 * Prepares user text for LIKE patterns and for names stored with backticks.
 */
#include "database/textmatch.h"

namespace ris::db {

QString likeEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar ch : text) {
        // The backslash is doubled as well, being the escape character itself: `5%_\` becomes
        // `5\%\_\\`.
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    return escaped;
}

QString likeBeginsWith(const QString &text)
{
    return likeEscaped(text) + QLatin1Char('%');
}

QString withStoredApostrophes(const QString &text)
{
    return QString(text).replace(QLatin1Char('\''), QLatin1Char('`'));
}

} // namespace ris::db
