#pragma once

// A new patient and an out-patient visit, as the out-patient registration component records
// them for the registered list to find.

#include <QDate>
#include <QString>

namespace ris::db {

class Connection;

struct NewOutPatient {
    QString LastName, FirstName, MiddleName; // apostrophes stored as backticks by the caller
    QString Sex;                             // "M", "F" or empty
    QDate BirthDate;                         // null when not known
};

struct RegisteredVisit {
    QString HospNum;
    QString IdNum;
};

// In one transaction: the next hospital number (counter 'HOSPNUM', kept above every numeric
// hospital number in use) into patient_data.tbMaster, and the next visit number of the server's
// year (counter 'OPDNUM:<yy>', "yy" + four digits + "B", numbers in use passed over) into
// patient_data.tbOutPatient, registered now and current. Throws DbError on failure.
RegisteredVisit registerOutPatient(Connection &c, const NewOutPatient &patient);

} // namespace ris::db
