#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The hospital number of an admission (patient_data.tbPatient) or, with `admission` false, of
// an out-patient visit (tbOutPatient); NULL reads as "". Nothing when the number has no row.
std::optional<QString> visitHospNum(Connection &c, const QString &idNum, bool admission);

// The patient's medical-social-service class from patient_data.tbMaster (NULL as ""); nothing
// when the patient is not registered.
std::optional<QString> mssClassification(Connection &c, const QString &hospNum);

} // namespace ris::db
