#pragma once

// The film usage record of one request: the films used and spoiled in film slots 1 to 8, the
// cause of spoilage, where the film jacket is, who did the exam and when. The film inventory
// window takes it at Save and stores it through the two update procedures; its openers read it
// afterwards.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ris {

constexpr int kFilmUsageSlots = 8;
// A count is 0 to this: fewer than no films cannot be used or spoiled, and a larger count is a
// slip of the keyboard, not a film jacket.
constexpr int kFilmUsageLimit = 999;

struct FilmUsageRecord {
    std::array<int, kFilmUsageSlots> Film{};      // films used, slots 1 to 8
    std::array<int, kFilmUsageSlots> WasteFilm{}; // films spoiled, slots 1 to 8
    QString Code;                                 // the request's exam code
    QString RadTech;                              // the radiologic technologist's code
    QString Location;                             // "QC", "RR", "BR", "F" or empty
    QString Remarks;                              // the cause of spoilage, as typed
    QString XrayDateTime;                         // "MM/dd/yyyy hh:mm:ss AM"
};

// A grid cell's count: the number its text begins with, made whole with a half going to the even
// neighbour; an empty or non-numeric text is 0. Nothing when it lies outside 0 to 999.
std::optional<int> filmUsageCount(const QString &cell);

// The values of RADIOLOGY..spRadio_UpdateFilmsUsed: the group, the request and the films used,
// each count in its stored number form (" 2").
QStringList filmsUsedValues(const QString &gtype, const QString &requestNum,
                            const FilmUsageRecord &record);

// The values of RADIOLOGY..spRadio_UpdateFilmsUsed_Waste: the group, the request, the exam code,
// spoiled films 1 to 7, the cause, the user, the location, the technologist, the date done and
// spoiled film 8.
QStringList spoiledFilmsValues(const QString &gtype, const QString &requestNum,
                               const FilmUsageRecord &record, const QString &user);

} // namespace ris
