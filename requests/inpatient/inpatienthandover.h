#pragma once

// How the ward-request list and the schedule list fill the in-patient entry before they show
// it: the mode, admission and item first (the window loads at its first control touched, in
// that mode), then the patient boxes, the public steps and the locked patient boxes.

#include "entry/requesthandover.h"

namespace ris {

class frmInPatient;

// Fills the window from the request. True when every loaded line was priced as a typed line
// is, and Save and Save/Print were enabled with it.
bool handOverNurseRequest(frmInPatient &w, const InpatientNurseRequest &r);

// Fills the window from the appointment; the answer as for a ward's request.
bool handOverSchedule(frmInPatient &w, const InpatientSchedule &r);

} // namespace ris
