#pragma once

#include <QString>
#include <vector>

namespace ris::db {

class Connection;

// One film type of the films build file.
struct FilmType {
    QString Code;
    QString Description;
};

// The active film types of a section's group type, by Code, at most `limit`: the order the count
// dialogs list them in, which fixes the slot of each type.
std::vector<FilmType> activeFilmTypes(Connection &c, const QString &gtype, int limit);

} // namespace ris::db
