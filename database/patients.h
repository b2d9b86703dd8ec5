#pragma once

#include <QString>
#include <optional>

namespace ris::db {

class Connection;

// The billing flags of an admission or visit as the patient list reads them at a pick: the
// admission's row of patient_data.tbPatient2 (OkeyMM read as 0 when NULL), or for an out-patient
// visit every flag 1. A flag 1 lets the section charge the account, 0 puts it on cash basis.
struct PatientBillingFlags {
    int OkeyXRay = 0;
    int OkeyCT = 0;
    int OkeyUltra = 0;
    int OkeyMRI = 0;
    int OkeyMammo = 0;
    int OkeyOB = 0;
    int OkeyNu = 0;

    // The flag of the section with that form code ("XRAY", "CTSCAN", ...); none for a section
    // of another form.
    std::optional<int> ofSection(const QString &sectionForm) const;
};

// Nothing when the number is neither an admission of tbPatient2 nor an out-patient visit.
std::optional<PatientBillingFlags> patientBillingFlags(Connection &c, const QString &idNum);

} // namespace ris::db
