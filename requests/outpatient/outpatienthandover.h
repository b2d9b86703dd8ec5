#pragma once

// How the ward-request list, the schedule list and the cashier's patient window fill the
// out-patient entry before they show it: the mode, visit and item first (the window loads at
// its first control touched, in that mode), then the patient boxes, the doctor, the hand-over
// values and the locked patient boxes.

#include "entry/requesthandover.h"

namespace ris {

class frmOutPatient;

// Fills the window from the request, in the order the ward list has always filled it. A failed
// look-up throws; the caller then drops the half-filled window.
void handOverNurseRequest(frmOutPatient &w, const OutpatientNurseRequest &r);

// Fills the window from the appointment, in the order the schedule list has always filled it.
void handOverSchedule(frmOutPatient &w, const OutpatientSchedule &r);

// Writes the patient, the O. R. number and the item's exams in the order the window's load
// relies on; with exams listed the entry becomes a cash request.
void handOverCashPatient(frmOutPatient &w, const CashPatientRequest &r);

} // namespace ris
