#pragma once

#include "core/forms.h"
#include "supplies/requestentrywindow.h"

namespace ris {

// Pharmacy requests for the nurse stations.
class frmPHEntry : public RequestEntryWindow, public SharedInstance<frmPHEntry> {
    Q_OBJECT
    friend class SharedInstance<frmPHEntry>;

public:
    // A window over other look-ups than the session's (tests record them).
    explicit frmPHEntry(RequestItemLookups lookups);

private:
    frmPHEntry();
};

} // namespace ris
