#include "database/buildfilms.h"

#include "database/connection.h"

namespace ris::db {

std::vector<FilmType> activeFilmTypes(Connection &c, const QString &gtype, int limit)
{
    RecordSet rs = c.query(QStringLiteral("SELECT Code, Description FROM radiology.tbBuildFilms "
                                          "WHERE GType = ? AND COALESCE(Active, '') = '1' "
                                          "ORDER BY Code LIMIT ?"),
                           {gtype.trimmed(), limit});
    std::vector<FilmType> types;
    for (; !rs.eof(); rs.moveNext())
        types.push_back({rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description"))});
    return types;
}

} // namespace ris::db
