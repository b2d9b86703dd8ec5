#pragma once

namespace ris {

// The results windows that other subsystems open by name (core/openers.h).
void registerResultsWindows();

} // namespace ris
