/*
 * Gives the walk-in window its object name, title and modal flag.
 */
#include "requests/outpatient/frmwalkin.h"

namespace ris {

frmWalkIn::frmWalkIn()
{
    setObjectName(QStringLiteral("frmWalkIn"));
    setWindowTitle(QStringLiteral("Walk-In Patient Entry"));
    setModal(true);
}

} // namespace ris
