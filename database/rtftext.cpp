#include "database/rtftext.h"

namespace ris::db {

QString escapeRtfText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\r' || u == '\n') {
            if (u == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\\line ");
        } else if (u < 0x80) {
            out += c;
        } else {
            // RTF's \u takes a signed 16-bit number; the "?" is what a reader without Unicode
            // shows.
            out += QStringLiteral("\\u%1?").arg(int(static_cast<int16_t>(u)));
        }
    }
    return out;
}

} // namespace ris::db
