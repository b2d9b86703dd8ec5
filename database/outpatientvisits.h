#pragma once

// The out-patient visits that the radiology search component lists for a pick: each visit with
// its patient's names and address (patient_data.tbMaster) and the company it is charged to
// (build_file.tbCoCompany).

#include <QString>
#include <vector>

namespace ris::db {

class Connection;

// One visit, every value as text ("" for none). Names are as stored (an apostrophe as a
// backtick); dates are "MM/dd/yyyy"; Age is in whole years on the server's date.
struct OutpatientVisit {
    QString Idnumber;
    QString HospitalNumber;
    QString AccountNum;
    QString BillingDate; // the day the visit's bill was closed; "" while it is open
    QString VisitDate;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString BirthDate;
    QString Age;
    QString Sex;
    QString CivilStatus;
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString Province;
    QString company;
    QString CompanyClassID;
};

// The visits whose patient's last name, visit number or hospital number begins with `text`
// (any case; an apostrophe also finds a backtick; "%" and "_" match only themselves; the empty
// text takes all), by name and then newest visit first. `currentOnly` keeps the visits that are
// not closed (no DcrDate).
std::vector<OutpatientVisit> outpatientVisits(Connection &c, const QString &text, bool currentOnly);

} // namespace ris::db
