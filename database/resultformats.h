#pragma once

#include "database/recordset.h"

namespace ris::db {

class Connection;

// The result formats by Format: the code, then the text the list shows.
RecordSet resultFormats(Connection &c);

} // namespace ris::db
