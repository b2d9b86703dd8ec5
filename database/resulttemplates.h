#pragma once

#include "database/recordset.h"

#include <QString>

namespace ris::db {

class Connection;

// The section's normal templates whose description holds `search` (any case), meant for the
// radiologist `radCode` or for every one, and for `sexLetter` or for both: "Description",
// "Code" and "Interpretation" (as stored; empty for none), by description. Templates without a
// code are left out.
RecordSet normalTemplates(Connection &c, const QString &revenueId, const QString &search,
                          const QString &radCode, const QString &sexLetter);

} // namespace ris::db
