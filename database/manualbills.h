#pragma once

#include <QString>

namespace ris::db {

class Connection;

// Where a professional-fee payment of a visit under an official receipt is already recorded:
// the department's manual bills first, then the admissions' and the out-patient visits' account
// postings. The first table holding the pair answers; the later ones are not read.
enum class ExistingBill { None, ManualBill, AdmissionPosting, OutPatientPosting };

ExistingBill findExistingBill(Connection &c, const QString &idNum, const QString &orNumber);

} // namespace ris::db
