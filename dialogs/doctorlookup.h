#pragma once

// The doctor look-ups: what a user typed in a doctor box is tried as an exact code, else the
// candidates are counted and, when there are any, picked in the search list; the picked code is
// then loaded again. Every class is the one algorithm over its procedure's modes.

#include "database/recordset.h"

#include <QString>

namespace ris {

// The modes of one look-up over its search procedure, and what it is called in the search list.
struct DoctorLookupModes {
    QString procedure;
    QString exact;
    QString count;
    QString list;
    QString reload;
    QString caption;
    QString idField = QStringLiteral("DoctorID");
};

// The doctor of the last successful look-up; a look-up that fails leaves it as it was.
class DoctorLookup {
public:
    QString MiddleName() const { return m_middleName; }
    void setMiddleName(const QString &v) { m_middleName = v; }
    QString FirstName() const { return m_firstName; }
    void setFirstName(const QString &v) { m_firstName = v; }
    QString LastName() const { return m_lastName; }
    void setLastName(const QString &v) { m_lastName = v; }
    QString DoctorID() const { return m_doctorId; }
    void setDoctorID(const QString &v) { m_doctorId = v; }

protected:
    // True when one doctor was found or picked. A failing procedure call reaches the caller
    // (db::DbError).
    bool lookUp(const DoctorLookupModes &modes, const QString &criteria);

private:
    QString m_middleName;
    QString m_firstName;
    QString m_lastName;
    QString m_doctorId;
};

// Radiologists, resident doctors, cardiologists and vascular doctors.
class clsRadiologist : public DoctorLookup {
public:
    bool Validate(const QString &criteria);
    bool ValidateResident(const QString &criteria);
    bool ValidateCardio(const QString &criteria);
    bool ValidateVascular(const QString &criteria);
};

// Nuclear-medicine doctors and technologists; a technologist's DoctorID is the employee code.
class clsNucmed : public DoctorLookup {
public:
    bool Validate(const QString &criteria);
    bool ValidateNucTech(const QString &criteria);
};

class clsResidentDoctors : public DoctorLookup {
public:
    bool Validate(const QString &criteria);
};

class clsSonologist : public DoctorLookup {
public:
    bool Validate(const QString &criteria);
};

// A radiologist look-up carrying an interpretation record that nothing fills: its fields read
// as empty text and `result` stays an empty record set.
class clsInterpretation : public DoctorLookup {
public:
    bool Validate(const QString &criteria);

    void setRevenueID(const QString &v) { m_revenueId = v; }
    QString SectionID() const { return m_sectionId; }
    void setSectionID(const QString &v) { m_sectionId = v; }
    QString Code() const { return m_code; }
    QString Description() const { return m_description; }
    QString ExamCode() const { return m_examCode; }
    QString Normal() const { return m_normal; }
    const db::RecordSet &result() const { return m_result; }
    QString SectionName() const { return m_sectionName; }

private:
    QString m_revenueId;
    QString m_sectionId;
    QString m_code;
    QString m_description;
    QString m_examCode;
    QString m_normal;
    QString m_sectionName;
    db::RecordSet m_result;
};

} // namespace ris
