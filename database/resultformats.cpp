/*
 * Reads the result format codes with their descriptions in one query, sorted by code.
 */
#include "database/resultformats.h"

#include "database/connection.h"

namespace ris::db {

RecordSet resultFormats(Connection &c)
{
    return c.query(QStringLiteral("SELECT Format, Description FROM radiology.tbRadioResultFormat "
                                  "ORDER BY Format"));
}

} // namespace ris::db
