#pragma once

// How the ward-request list fills the out-patient entry before it shows it: the mode, visit and
// item first (the window loads at its first control touched, in that mode), then the patient
// boxes, the doctor, the hand-over values and the locked patient boxes.

#include <QString>

namespace ris {

class frmOutPatient;

// A ward nurse's pending request of an out-patient visit, as the list shows it.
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

// Fills the window from the request, in the order the ward list has always filled it. A failed
// look-up throws; the caller then drops the half-filled window.
void handOverNurseRequest(frmOutPatient &w, const OutpatientNurseRequest &r);

} // namespace ris
