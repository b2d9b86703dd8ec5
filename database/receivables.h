#pragma once

// What the late-charge entry reads besides its registered procedures: whether an account still
// takes late charges, the rate class of a visit or a room, and the site rule of admissions of
// type '9'.

#include "database/money.h"

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// An admission number ends in a digit; anything else is an out-patient visit.
bool isAdmissionNumber(const QString &idNum);

// Whether the visit's account still takes late charges, read from the admissions or the
// out-patient visits by the number's last character: the visit has a row and its flag is not
// False (0); a flag never set lets the charges in. Inside a transaction on PostgreSQL the row is
// held until the transaction ends, so billing cannot close the account between this answer and
// the charges written after it.
bool takesLateCharges(Connection &c, const QString &idNum);

// The hospital and account numbers of an out-patient visit; nothing without a row.
struct VisitAccount {
    QString HospNum;
    QString AccountNum;
};
std::optional<VisitAccount> outpatientVisitAccount(Connection &c, const QString &idNum);

// The class letter of a room as stored ("" for NULL); nothing for an unknown room.
std::optional<QString> roomRateClass(Connection &c, const QString &roomID);

// Whether the admission is of type '9' (patient_data.tbPatient2).
bool isAdmissionOfTypeNine(Connection &c, const QString &idNum);

// The exam's RateF in its section's exam master: CT, X-ray and ultrasound by the exam code, any
// other form in the other-revenue master by the exam code and the line's department. Nothing
// without a row or with an empty RateF.
std::optional<Money> examMasterRateF(Connection &c, const QString &sectionForm,
                                     const QString &examCode, const QString &department);

} // namespace ris::db
