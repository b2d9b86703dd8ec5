/*
 * Loads one patient's row through a stored procedure on the session's connection and copies its
 * columns, as text, into the members that the header's getters hand out. Search has to succeed
 * before the getters or AgeOn mean anything, because AgeOn works from the birth date and age that
 * the last successful search left.
 */
#include "core/clspatientinfo.h"

#include "core/session.h"
#include "database/connection.h"
#include "database/patientfields.h"

namespace ris {

bool clsPatientInfo::Search(const QString &hospNum, const QString &idNum, const QString &revenueID,
                            const QString &exam)
{
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("RADIOLOGY..spRadio_PatientInfo"), {hospNum, idNum, revenueID, exam});
    // Nothing is assigned before this return, so a failed search cannot mix two patients. The
    // caller has to test the result: an object used before still shows the earlier patient.
    if (rs.eof())
        return false;
    m_LastName = rs.text(QStringLiteral("LastName"));
    m_FirstName = rs.text(QStringLiteral("FirstName"));
    m_MiddleName = rs.text(QStringLiteral("MiddleName"));
    m_CivilStatus = rs.text(QStringLiteral("CivilStatus"));
    m_Sex = rs.text(QStringLiteral("Sex"));
    m_BirthDate = rs.text(QStringLiteral("BirthDate"));
    m_Age = rs.text(QStringLiteral("Age"));
    m_XRayNum = rs.text(QStringLiteral("XRayNum"));
    m_UltraNum = rs.text(QStringLiteral("UltraNum"));
    m_CTNum = rs.text(QStringLiteral("CTNum"));
    m_MRINum = rs.text(QStringLiteral("MRINum"));
    m_MAMMONum = rs.text(QStringLiteral("MAMMONum"));
    m_OBNum = rs.text(QStringLiteral("OBNum"));
    m_TelNum = rs.text(QStringLiteral("TelNum"));
    m_HouseStreet = rs.text(QStringLiteral("HouseStreet"));
    m_Barangay = rs.text(QStringLiteral("Barangay"));
    m_ZipCode = rs.text(QStringLiteral("ZipCode"));
    m_Town = rs.text(QStringLiteral("Town"));
    m_Province = rs.text(QStringLiteral("Province"));
    m_NucNum = rs.text(QStringLiteral("NucNum"));
    return true;
}

QString clsPatientInfo::AgeOn(const QDate &day) const
{
    // A walk-in registered without a birth date keeps the age the cashier recorded.
    const QString age =
        db::patientAge(QDate::fromString(m_BirthDate, QStringLiteral("MM/dd/yyyy")), day);
    return age.isEmpty() ? m_Age : age;
}

} // namespace ris
