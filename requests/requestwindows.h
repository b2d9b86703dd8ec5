#pragma once

namespace ris {

// The request entries that the ward-request list, the schedule list and the cashier's patient
// window fill and open by name (core/openers.h, the values of entry/requesthandover.h).
void registerRequestWindows();

} // namespace ris
