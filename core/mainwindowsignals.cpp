/*
 * Hands every caller the same signal object, built on first use.
 */
#include "core/mainwindowsignals.h"

namespace ris {

MainWindowSignals &MainWindowSignals::instance()
{
    static MainWindowSignals shared;
    return shared;
}

} // namespace ris
