#pragma once

// The patient-details row of a statement of account (RADIOLOGY..sp_Hemo_PatientInfoForSOA) as
// the ledger and reprint windows read it, and the values their reports derive from it.

#include <QString>

namespace ris {

struct SoaPatient {
    bool found = false; // false: no row, every value empty
    QString AccountNum, PatientName, Address1, Address2, company, HospNum;
    QString AdmDate, DcrDate, RoomID, RoomRate, AdmTime, DcrTime;
};

// The first row for the hospital and admission numbers, both passed as given. A database error
// reaches the caller as db::DbError.
SoaPatient ReadPatientInfoForSOA(const QString &hospNum, const QString &idNum);

// Address1, then a blank and Address2 when there is one.
QString PatientAddress(const SoaPatient &p);

// "I" for an admission (the number ends in a digit), "O" for an out-patient visit.
QString LedgerPatientType(const QString &idNum);

// "PERSONAL" when the account is the patient's own (company equals the hospital number, both
// empty included), else the company.
QString LedgerCompany(const SoaPatient &p);

} // namespace ris
