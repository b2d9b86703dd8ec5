/*
 * Turns typed film counts into whole numbers and lays one request's usage record out as two
 * argument lists, whose order has to match the stored procedures named in the header.
 */
#include "films/filmusagerecord.h"

#include "core/compat.h"

#include <stdexcept>

namespace ris {

std::optional<int> filmUsageCount(const QString &cell)
{
    double count = 0;
    try {
        count = compat::vbRound(compat::val(cell));
    } catch (const std::exception &) {
        // Beyond the range of a number at all.
        return std::nullopt;
    }
    // The range is tested after rounding, so "999.4" passes as 999 while "999.5" becomes 1000 and
    // is refused.
    if (count < 0 || count > kFilmUsageLimit)
        return std::nullopt;
    return int(count);
}

QStringList filmsUsedValues(const QString &gtype, const QString &requestNum,
                            const FilmUsageRecord &record)
{
    QStringList values{gtype, requestNum};
    for (int film : record.Film)
        values << compat::str(film);
    return values;
}

QStringList spoiledFilmsValues(const QString &gtype, const QString &requestNum,
                               const FilmUsageRecord &record, const QString &user)
{
    QStringList values{gtype, requestNum, record.Code};
    // Only slots 1 to 7 go here; slot 8 (index 7) closes the list.
    for (int slot = 0; slot < 7; ++slot)
        values << compat::str(record.WasteFilm[size_t(slot)]);
    values << record.Remarks << user << record.Location << record.RadTech << record.XrayDateTime
           << compat::str(record.WasteFilm[7]);
    return values;
}

} // namespace ris
