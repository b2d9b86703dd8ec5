/*
 * Selects a section's normal templates in one query, with the search text bound as a literal
 * substring.
 */
#include "database/resulttemplates.h"

#include "database/connection.h"
#include "database/textmatch.h"

namespace ris::db {

RecordSet normalTemplates(Connection &c, const QString &revenueId, const QString &search,
                          const QString &radCode, const QString &sexLetter)
{
    // An empty or null RadCode fits every radiologist, and a null Gender counts as 'N', both
    // sexes. An empty search becomes "%%", which matches every description, null ones included.
    return c.query(
        QStringLiteral(
            "SELECT Description AS \"Description\", Code AS \"Code\", "
            "COALESCE(Interpretation, '') AS \"Interpretation\" "
            "FROM radiology.tbRadInterpretations "
            "WHERE UPPER(COALESCE(Description, '')) LIKE UPPER(?) ESCAPE '\\' "
            "AND COALESCE(RadCode, '') IN (?, '') AND COALESCE(Gender, 'N') IN ('N', ?) "
            "AND COALESCE(Normal, '0') = '1' AND COALESCE(Code, '') <> '' AND RevenueID = ? "
            "ORDER BY Description, Code"),
        {QLatin1Char('%') + likeEscaped(search) + QLatin1Char('%'), radCode, sexLetter, revenueId});
}

} // namespace ris::db
