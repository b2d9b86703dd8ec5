#pragma once

#include <QString>

class QDate;

namespace ris::db {

class Connection;

// Loads the demo hospital (the resources :/demo/*.sql, in name order, then the rows generated
// from the server's date) in one transaction.
void loadDemoData(Connection &connection);

// `count` charged X-ray exams of the section spread over the month, a third of them in-patients,
// every other one read: the size a month's census is measured at.
void generateCensusRequests(Connection &c, const QString &revenue, const QDate &month, int count);

} // namespace ris::db
