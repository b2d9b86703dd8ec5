#pragma once

// The numbers of cash assessments and walk-in patients, and the nurse-request marks of a
// sending for payment.

#include <QString>

namespace ris::db {

class Connection;

// The next cash assessment number: `revenueId` followed by the counter of
// billing.tbAssessmentNum in plain digits; a number already used as a refnum of
// billing.tbCashAssessment is passed over (and stays consumed). Advanced and committed in one
// short step of its own, so call it outside the save's transaction: a save that fails leaves a
// gap, never a number issued twice.
QString nextAssessmentNum(Connection &c, const QString &revenueId);

// The next walk-in number: the prefix character of patient_data.tbLastWalkInNum.lastopd and its
// digits + 1; a number already held by patient_data.tbCashPatient is passed over (and stays
// consumed). lastopd and transnum are left at the number issued. One committed step, as above.
// Throws DbError when the counter has no row or no text.
QString nextWalkInNum(Connection &c);

// A ward request line sent for payment: the line (IDNum, RequestNum, ItemID) of both
// station.tbNurseCommunicationFile and station.tbNurseLogbook becomes 'R' under the assessment
// number, with who sent it (Revoke_UserID, ProcessBy).
void markNurseRevoked(Connection &c, const QString &idNum, const QString &requestNum,
                      const QString &itemId, const QString &assessmentNum,
                      const QString &employeeId);

} // namespace ris::db
