#pragma once

// What the in-patient entry window reads besides its registered procedures.

#include <QString>

namespace ris::db {

class Connection;

// The admission's billing flag of the modality that a section's GType names ("1" CT, "2" X-ray,
// "3" ultrasound, "4" MRI, "5" mammography, "6" OB, "7" nuclear medicine), as stored: "0" puts
// the account on cash basis for that modality. A missing flag, a missing tbPatient2 row, an
// unknown admission and any other GType all read "1".
QString cashBasisFlag(Connection &c, const QString &idNum, const QString &gType);

// Whether the admission number is on file (patient_data.tbPatient).
bool admissionExists(Connection &c, const QString &idNum);

} // namespace ris::db
