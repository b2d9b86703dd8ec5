#include "results/signing/resultswindows.h"

#include "core/openers.h"
#include "core/showshared.h"
#include "results/signing/frmrequestnumentry.h"

namespace ris {

void registerResultsWindows()
{
    // The administrator's "cancel doctor's reading" in the set-up window; the window checks
    // the user itself.
    registerWindowOpener(QStringLiteral("frmRequestNumEntry"),
                         [](QWidget *) { showShared<frmRequestNumEntry>(); });
}

} // namespace ris
