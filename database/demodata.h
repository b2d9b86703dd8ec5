#pragma once

namespace ris::db {

class Connection;

// Loads the demo hospital (the resources :/demo/*.sql, in name order, then the rows generated
// from the server's date) in one transaction.
void loadDemoData(Connection &connection);

} // namespace ris::db
