#pragma once

#include <QDate>
#include <QString>

namespace ris {

// One patient's demographics and file numbers in each section, loaded in one call of
// RADIOLOGY..spRadio_PatientInfo. A search that finds nobody leaves the previous values.
class clsPatientInfo {
public:
    // True when the procedure returns the patient. The result window passes the request's visit,
    // section and exam; other windows pass the hospital number alone.
    bool Search(const QString &hospNum, const QString &idNum = QString(),
                const QString &revenueID = QString(), const QString &exam = QString());

    QString LastName() const { return m_LastName; }
    QString FirstName() const { return m_FirstName; }
    QString MiddleName() const { return m_MiddleName; }
    // "0" child, "1" single, "2" married, "3" widow or widower, "4" separated, "5" divorced:
    // the windows' civil-status options "Child", "Single", "Married", "Widow/er", "Separated"
    // and "Divorced", in that order.
    QString CivilStatus() const { return m_CivilStatus; }
    QString Sex() const { return m_Sex; }
    QString BirthDate() const { return m_BirthDate; }
    QString Age() const { return m_Age; }
    // The patient's age on a request's day, by the rule every list and printed result shares
    // (db::patientAge): the same on the work list, in the result window and on paper.
    QString AgeOn(const QDate &day) const;
    QString XRayNum() const { return m_XRayNum; }
    QString UltraNum() const { return m_UltraNum; }
    QString CTNum() const { return m_CTNum; }
    QString MRINum() const { return m_MRINum; }
    QString MAMMONum() const { return m_MAMMONum; }
    QString OBNum() const { return m_OBNum; }
    QString NucNum() const { return m_NucNum; }
    QString TelNum() const { return m_TelNum; }
    QString HouseStreet() const { return m_HouseStreet; }
    QString Barangay() const { return m_Barangay; }
    QString ZipCode() const { return m_ZipCode; }
    // Kept as read; shown in upper case.
    QString Town() const { return m_Town.toUpper(); }
    QString Province() const { return m_Province.toUpper(); }

private:
    QString m_LastName;
    QString m_FirstName;
    QString m_MiddleName;
    QString m_CivilStatus;
    QString m_Sex;
    QString m_BirthDate;
    QString m_Age;
    QString m_XRayNum;
    QString m_UltraNum;
    QString m_CTNum;
    QString m_MRINum;
    QString m_MAMMONum;
    QString m_OBNum;
    QString m_NucNum;
    QString m_TelNum;
    QString m_HouseStreet;
    QString m_Barangay;
    QString m_ZipCode;
    QString m_Town;
    QString m_Province;
};

} // namespace ris
