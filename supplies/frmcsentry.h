#pragma once

#include "core/forms.h"
#include "supplies/requestentrywindow.h"

namespace ris {

// Central-supply requests for the nurse stations.
class frmCSEntry : public RequestEntryWindow, public SharedInstance<frmCSEntry> {
    Q_OBJECT
    friend class SharedInstance<frmCSEntry>;

public:
    // A window over other look-ups than the session's (tests record them).
    explicit frmCSEntry(RequestItemLookups lookups);

private:
    frmCSEntry();
};

} // namespace ris
