#pragma once

#include <QString>

namespace ris::db {

class Connection;

// The hospital's shared password (patient_data.tbHospitalInfo.OPDPassword, a salted Argon2id
// hash in the first hospital row). True only when a hash is set and `typed`, exactly as typed,
// is its password; an empty text never matches, and neither does anything while no hash is set.
// A refusal costs one hash verification like a wrong password, so it tells nothing of the row.
bool checkHospitalPassword(Connection &c, const QString &typed);

// Stores the hash of `password` in the first hospital row (an empty one clears it); false when
// there is no hospital row.
bool setHospitalPassword(Connection &c, const QString &password);

} // namespace ris::db
