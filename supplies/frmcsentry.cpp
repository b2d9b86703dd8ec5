/*
 * Builds the request entry window for supplies, with the session's look-ups by default.
 */
#include "supplies/frmcsentry.h"

namespace ris {

frmCSEntry::frmCSEntry() : frmCSEntry(sessionLookups(kSupplyGrid)) {}

frmCSEntry::frmCSEntry(RequestItemLookups lookups)
    : RequestEntryWindow(kSupplyWindow, std::move(lookups))
{
}

} // namespace ris
