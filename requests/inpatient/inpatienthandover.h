#pragma once

// How the ward-request list and the schedule list fill the in-patient entry before they show
// it: the mode, admission and item first (the window loads at its first control touched, in
// that mode), then the patient boxes, the public steps and the locked patient boxes.

#include <QString>

namespace ris {

class frmInPatient;

// A ward nurse's pending request of an admitted patient, as the list shows it.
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

// Fills the window from the request. True when every loaded line was priced as a typed line
// is, and Save and Save/Print were enabled with it.
bool handOverNurseRequest(frmInPatient &w, const InpatientNurseRequest &r);

// An open schedule of an admitted patient, as the schedule list shows it.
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

// Fills the window from the appointment; the answer as for a ward's request.
bool handOverSchedule(frmInPatient &w, const InpatientSchedule &r);

} // namespace ris
