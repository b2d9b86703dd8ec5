/*
 * Fills the placeholders of a procedure call's values by scanning each value once and copying
 * whatever is no placeholder.
 */
#include "dialogs/searchquery.h"

namespace ris {

QStringList SearchQuery::valuesFilled(const Fills &fills) const
{
    QStringList out;
    out.reserve(values.size());
    for (const QString &v : values) {
        QString filled;
        filled.reserve(v.size());
        qsizetype i = 0;
        while (i < v.size()) {
            bool replaced = false;
            // The first match in list order wins, so a placeholder that begins another must come
            // after the longer one. Empty placeholders are skipped: they would match everywhere
            // without moving i on, and the loop would not end.
            for (const auto &[placeholder, text] : fills) {
                if (!placeholder.isEmpty() && QStringView(v).sliced(i).startsWith(placeholder)) {
                    filled += text;
                    i += placeholder.size();
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                filled += v.at(i++);
        }
        out << filled;
    }
    return out;
}

} // namespace ris
