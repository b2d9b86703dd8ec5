#pragma once

#include <QString>

namespace ris::supplies {

// One registered out-patient visit, found by its admission number or picked in the registered
// out-patient list when the number does not single one out. Every property is empty until
// ValidatePatient answers true; a call that answers false leaves them as they were.
class clsOutpatientSearch {
public:
    bool ValidatePatient(const QString &admissionNumber);

    const QString &Idnumber() const { return m_Idnumber; }
    const QString &HospitalNumber() const { return m_HospitalNumber; }
    const QString &LastName() const { return m_LastName; }
    const QString &FirstName() const { return m_FirstName; }
    const QString &MiddleName() const { return m_MiddleName; }
    const QString &AccountNum() const { return m_AccountNum; }
    const QString &company() const { return m_company; }
    const QString &AdmDate() const { return m_AdmDate; }
    const QString &AdmTime() const { return m_AdmTime; }
    const QString &DcrDate() const { return m_DcrDate; }
    const QString &DcrTime() const { return m_DcrTime; }
    const QString &BillingDate() const { return m_BillingDate; }
    const QString &Sex() const { return m_Sex; }
    const QString &BirthDate() const { return m_BirthDate; }
    const QString &Age() const { return m_Age; }
    const QString &HouseStreet() const { return m_HouseStreet; }
    const QString &Barangay() const { return m_Barangay; }
    const QString &Town() const { return m_Town; }
    const QString &Province() const { return m_Province; }
    const QString &CivilStatus() const { return m_CivilStatus; }

private:
    QString m_Idnumber, m_HospitalNumber, m_LastName, m_FirstName, m_MiddleName, m_AccountNum,
        m_company, m_AdmDate, m_AdmTime, m_DcrDate, m_DcrTime, m_BillingDate, m_Sex, m_BirthDate,
        m_Age, m_HouseStreet, m_Barangay, m_Town, m_Province, m_CivilStatus;
};

} // namespace ris::supplies
