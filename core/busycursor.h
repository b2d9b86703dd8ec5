#pragma once

// The busy pointer over every window while a statement keeps the window thread waiting longer
// than half a second (a row another workstation holds, a slow server), and back to normal when
// the statement returns, however it ended.

namespace ris {

// Installed by the application object; removed with RemoveBusyCursorWatch.
void InstallBusyCursorWatch();
void RemoveBusyCursorWatch();
// How many waits showed the busy pointer in this run.
int BusyCursorShownCount();

} // namespace ris
