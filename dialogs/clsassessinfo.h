#pragma once

// The patient look-up of the windows that price and schedule exams: a patient-type code, a
// search-field code and a text go to the department's patient procedure, which lists the
// matching patients for a pick list (PatientList) or, when exactly one matches, fills the
// patient's identity and requesting doctor in (PatientInformationFound). AssessmentInfo() is the
// one instance of the program; its values last until the program ends.

#include "database/recordset.h"

#include <QString>
#include <optional>

namespace ris {

class clsAssessInfo {
public:
    QString CivilStatus() const { return m_CivilStatus; }
    void setCivilStatus(const QString &v) { m_CivilStatus = v; }
    QString BirthDate() const { return m_BirthDate; }
    void setBirthDate(const QString &v) { m_BirthDate = v; }
    QString Age() const { return m_Age; }
    void setAge(const QString &v) { m_Age = v; }
    QString Sex() const { return m_Sex; }
    void setSex(const QString &v) { m_Sex = v; }
    // The procedure's Address column lands here.
    QString Barangay() const { return m_Barangay; }
    void setBarangay(const QString &v) { m_Barangay = v; }
    // Never filled by a look-up: they hold what a caller wrote.
    QString HouseStreet() const { return m_HouseStreet; }
    void setHouseStreet(const QString &v) { m_HouseStreet = v; }
    QString Address() const { return m_Address; }
    void setAddress(const QString &v) { m_Address = v; }
    QString ZipCode() const { return m_ZipCode; }
    void setZipCode(const QString &v) { m_ZipCode = v; }
    QString MiddleName() const { return m_MiddleName; }
    void setMiddleName(const QString &v) { m_MiddleName = v; }
    QString FirstName() const { return m_FirstName; }
    void setFirstName(const QString &v) { m_FirstName = v; }
    QString LastName() const { return m_LastName; }
    void setLastName(const QString &v) { m_LastName = v; }
    QString ReqDocID() const { return m_ReqDocID; }
    void setReqDocID(const QString &v) { m_ReqDocID = v; }
    QString ReqDocName() const { return m_ReqDocName; }
    void setReqDocName(const QString &v) { m_ReqDocName = v; }
    QString HospNumber() const { return m_HospNumber; }
    void setHospNumber(const QString &v) { m_HospNumber = v; }
    QString Idnumber() const { return m_Idnumber; }
    void setIdnumber(const QString &v) { m_Idnumber = v; }

    // Every matching patient, or nothing when none matches or the look-up failed (the failure
    // is shown here, followed by " Patient Listing.").
    std::optional<db::RecordSet> PatientList(int option, int field, const QString &search);
    // True when exactly one patient matches; the properties then hold that patient. Otherwise
    // nothing changes. A failing look-up reaches the caller (db::DbError).
    bool PatientInformationFound(int option, int field, const QString &search);

private:
    db::RecordSet run(int option, int field, const QString &search);

    QString m_CivilStatus;
    QString m_BirthDate;
    QString m_Age;
    QString m_Sex;
    QString m_Barangay;
    QString m_HouseStreet;
    QString m_Address;
    QString m_ZipCode;
    QString m_MiddleName;
    QString m_FirstName;
    QString m_LastName;
    QString m_ReqDocID;
    QString m_ReqDocName;
    QString m_HospNumber;
    QString m_Idnumber;
};

clsAssessInfo &AssessmentInfo();

} // namespace ris
