/*
 * Reads and maintains the film types of a group, each identified by its group type and numeric
 * code. Codes travel as text in the structs and are turned into numbers only after isFilmCode has
 * accepted them. For a new film, nextFilmCode proposes a code, filmCodeExists can test it early,
 * and saveBuildFilm makes the binding decision when it inserts.
 */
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

bool isFilmCode(const QString &code)
{
    // Nine digits at most, so the code always fits the column.
    if (code.isEmpty() || code.size() > 9)
        return false;
    // The explicit range is narrower than QChar::isDigit, which also accepts digits of other
    // scripts. Leading zeros pass, so "007" is bound as 7 and names the same film as "7".
    for (const QChar ch : code)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

RecordSet buildFilmList(Connection &c, const QString &gtype)
{
    // A NULL or any other value than '1' in Active comes out as '0', so the caller sees just two
    // values.
    return c.query(QStringLiteral("SELECT Code, Description, CASE WHEN Active = '1' THEN '1' "
                                  "ELSE '0' END AS Active FROM radiology.tbBuildFilms "
                                  "WHERE GType = ? ORDER BY Code"),
                   {gtype.trimmed()});
}

QString nextFilmCode(Connection &c, const QString &gtype)
{
    // MAX over no rows still returns one row, holding NULL, and NULL + 1 stays NULL. Nothing is
    // reserved here: two callers can get the same number until one of them saves.
    return c
        .query(QStringLiteral("SELECT MAX(Code) + 1 AS MaxNum FROM radiology.tbBuildFilms "
                              "WHERE GType = ?"),
               {gtype.trimmed()})
        .text(QStringLiteral("MaxNum"));
}

bool filmCodeExists(Connection &c, const QString &gtype, const QString &code)
{
    if (!isFilmCode(code))
        return false;
    return !c.query(QStringLiteral("SELECT Code FROM radiology.tbBuildFilms WHERE GType = ? AND "
                                   "Code = ?"),
                    {gtype.trimmed(), code.toLongLong()})
                .eof();
}

bool saveBuildFilm(Connection &c, const BuildFilm &film)
{
    // Without this test a text that is not a number would be bound as 0, because toLongLong
    // returns 0 on failure.
    if (!isFilmCode(film.Code))
        return false;
    // The key (GType, Code) decides between two workstations adding one code at once.
    return c.execute(QStringLiteral("INSERT INTO radiology.tbBuildFilms (GType, Code, "
                                    "Description, Active, Used, revenue) VALUES (?, ?, ?, ?, "
                                    "'0', ?) ON CONFLICT (GType, Code) DO NOTHING"),
                     {film.GType.trimmed(), film.Code.toLongLong(), film.Description,
                      film.Active ? QStringLiteral("1") : QStringLiteral("0"),
                      film.Revenue.trimmed()}) > 0;
}

int updateBuildFilm(Connection &c, const BuildFilm &film)
{
    if (!isFilmCode(film.Code))
        return 0;
    // The group and code only select the row; Used and revenue keep what the insert gave them.
    return c.execute(QStringLiteral("UPDATE radiology.tbBuildFilms SET Description = ?, Active = "
                                    "? WHERE GType = ? AND Code = ?"),
                     {film.Description, film.Active ? QStringLiteral("1") : QStringLiteral("0"),
                      film.GType.trimmed(), film.Code.toLongLong()});
}

} // namespace ris::db
