#pragma once

#include "database/recordset.h"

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

// A film type as the build file's window adds or changes it.
struct BuildFilm {
    QString GType;
    QString Code; // digits
    QString Description;
    bool Active = false;
    QString Revenue; // the RevenueID of the section it was added under
};

// True when `code` is a film code as the build file keeps them: digits only.
bool isFilmCode(const QString &code);

// The group's film types for the build file's list: Code, Description and Active ('1' or '0'),
// by the code's numeric value.
RecordSet buildFilmList(Connection &c, const QString &gtype);

// The group's largest code plus one, as text; empty when the group has no film yet.
QString nextFilmCode(Connection &c, const QString &gtype);

// Whether the group has a film with this code; a code that is not digits names none.
bool filmCodeExists(Connection &c, const QString &gtype, const QString &code);

// Adds the film under its own code. False, writing nothing, when the group has that code
// already, also when another workstation took it a moment before.
bool saveBuildFilm(Connection &c, const BuildFilm &film);

// Changes the description and the active flag of the group's film with that code; returns the
// rows changed.
int updateBuildFilm(Connection &c, const BuildFilm &film);

} // namespace ris::db
