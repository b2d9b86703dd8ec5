#pragma once

namespace ris {

// The film windows that other subsystems open by name (core/openers.h): the report browser's
// loan reports and the result window's films used and released.
void registerFilmWindows();

} // namespace ris
