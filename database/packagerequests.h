#pragma once

#include "database/recordset.h"

#include <QString>

namespace ris::db {

class Connection;

// The package lines of the nursing log book that wait for their request form in the section
// `revenueId`: one row per log-book line with a package, no print date yet and a patient in the
// patient master. Columns in order: HospNum, IDNum, LastName, FirstName, MiddleName, ItemID,
// Description ("(" package name ") -" line's description), Chargeslip, Status ("Pending" or
// "Processed"), RequestDate and BirthDate ("MM/dd/yyyy"), RoomID (always empty), Age (whole
// years at the server's date), PackageID. A slip's lines stay together, oldest slip first.
RecordSet pendingPackageRequests(Connection &c, const QString &revenueId);

// Every log-book line of the slip in the section gets the server's time as its print date and
// `employee` as who printed it. Gives the lines marked.
int markPackagePrinted(Connection &c, const QString &chargeSlip, const QString &revenueId,
                       const QString &employee);

// The prepaid charge of the slip in the section is printed (PrintStatus '1'). Gives the rows
// marked.
int markPrepaidPrinted(Connection &c, const QString &chargeSlip, const QString &revenueId);

} // namespace ris::db
