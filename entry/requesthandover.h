#pragma once

// What a list hands over to the in-patient or out-patient entry it opens: a ward's request, an
// appointment or a paid cash item, as the list shows it. The lists live in other subsystems and
// open the entries by name (core/openers.h), the request under the value "handOver":
//
//   openWindow("frmInPatient", this, {{"handOver", QVariant::fromValue(request)},
//                                     {"closes", QVariant::fromValue<QObject *>(this)}});
//
// The entry's opener fills its window from the request in the order the window's load relies
// on. A failure on the way drops the half-filled window unseen and is thrown on to the list,
// which stays open and says so. "closes": the list, closed (accepted) once the entry holds the
// request and before the entry shows. "show" false leaves the filled entry hidden for a later
// plain openWindow("frmOutPatient").

#include <QMetaType>
#include <QString>
#include <vector>

namespace ris {

// A ward nurse's pending request of an admitted patient.
struct InpatientNurseRequest {
    QString idNum;
    QString itemID;
    QString roomID;
    QString requestingNurse; // employee code
    QString nursingRemarks;
    QString hospNum;
    QString lastName, firstName, middleName;
    QString admDate, birthDate; // "mm/dd/yyyy"
    QString age;
    QString house, barangay, town;
    QString civilStatus; // "0" to "5"
    QString sex;         // "M" or "F"
};

// An open schedule of an admitted patient.
struct InpatientSchedule {
    QString idNum;
    QString itemID;
    QString requestingNurse;
    QString hospNum;
    QString lastName, firstName, middleName;
    QString age;
    QString barangay, town;
    QString civilStatus; // the texts as the schedule keeps them
    QString gender;
    QString doctorID;
};

// A ward nurse's pending request of an out-patient visit.
struct OutpatientNurseRequest {
    QString idNum;
    QString itemID;
    QString requestingNurse; // employee code
    QString nursingRemarks;
    QString hospNum;
    QString lastName, firstName, middleName;
    QString birthDate; // "mm/dd/yyyy"
    QString age;
    QString house, barangay, town;
    QString civilStatus; // "0" to "5"; "" leaves the civil-status text as the load left it
    QString sex;         // "M" or anything else
    QString doctorID, doctorName;
};

// An open schedule of an out-patient visit or of a walk-in ("TEMP").
struct OutpatientSchedule {
    QString idNum;
    QString requestingNurse;
    QString hospNum;
    QString lastName, firstName, middleName;
    QString age;
    QString house, barangay, town;
    QString civilStatus; // the texts as the schedule keeps them
    QString doctorID;
};

// The patient of a paid cash item, the item's O. R. number and the exams the receipt lists.
struct CashPatientRequest {
    // Where the cashier found the patient.
    enum class Found { OutPatientVisit, WalkIn, Admission };
    struct Exam {
        QString code, description;
        QString price, amount; // "0.00"
        QString quantity;
    };

    Found found = Found::WalkIn;
    QString idNum, hospNum, lastName, firstName, middleName, roomNo, birthDate, age, sex,
        civilStatus, house, barangay, town;
    QString doctor, doctorId; // an admission's attending doctor
    QString orNumber;         // "" for none: the patient only
    std::vector<Exam> exams;
};

} // namespace ris

Q_DECLARE_METATYPE(ris::InpatientNurseRequest)
Q_DECLARE_METATYPE(ris::InpatientSchedule)
Q_DECLARE_METATYPE(ris::OutpatientNurseRequest)
Q_DECLARE_METATYPE(ris::OutpatientSchedule)
Q_DECLARE_METATYPE(ris::CashPatientRequest)
