/*
 * Builds the request entry window for pharmacy, with the session's look-ups by default.
 */
#include "supplies/frmphentry.h"

namespace ris {

frmPHEntry::frmPHEntry() : frmPHEntry(sessionLookups(kPharmacyGrid)) {}

frmPHEntry::frmPHEntry(RequestItemLookups lookups)
    : RequestEntryWindow(kPharmacyWindow, std::move(lookups))
{
}

} // namespace ris
