#pragma once

namespace ris {

// Every subsystem's openers (core/openers.h), as the main window registers them at its
// construction; the test programs register them at their start the same way.
void registerWindowOpeners();

} // namespace ris
