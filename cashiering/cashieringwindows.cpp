#include "cashiering/cashieringwindows.h"

#include "cashiering/frmwalkin.h"
#include "core/openers.h"

namespace ris {

void registerCashieringWindows()
{
    // The patient list's "Add Walkin": the walk-in it saves goes back to the assessment.
    registerWindowOpener(QStringLiteral("frmWalkIn"), [](QWidget *, const WindowValues &values) {
        frmWalkIn &walkIn = frmWalkIn::instance();
        walkIn.setFromAssessment(values.value(QStringLiteral("fromAssessment")).toBool());
        walkIn.exec();
    });
}

} // namespace ris
