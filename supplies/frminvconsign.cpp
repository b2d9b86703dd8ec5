/*
 * Fixes the consignment window to the general list and loads that list during construction.
 */
#include "supplies/frminvconsign.h"

namespace ris {

frmInvConsign::frmInvConsign()
    : ConsignmentWindow(db::ConsignmentList::General, QStringLiteral("Description:"), nullptr)
{
    setObjectName(QStringLiteral("frmInvConsign"));
    setWindowTitle(QStringLiteral("Inventory Add Consignment"));
    Form_Load();
}

} // namespace ris
