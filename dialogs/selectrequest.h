#pragma once

#include <QString>

namespace ris {

// Lets the user pick one request of a patient in two modal steps: the patient in the request
// master list of the current section (frmRequestMaster), then one of that patient's requests
// (frmRequestFile). The picked request number, or the empty text when either list is closed
// without Select. Each step starts from a freshly loaded window, unloaded once read; a database
// or window error reaches the caller.
QString SelectRequestRecord();

} // namespace ris
