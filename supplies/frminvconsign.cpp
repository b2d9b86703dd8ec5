#include "supplies/frminvconsign.h"

namespace ris {

frmInvConsign::frmInvConsign()
{
    setObjectName(QStringLiteral("frmInvConsign"));
    setWindowTitle(QStringLiteral("Inventory Add Consignment"));
    resize(640, 420);
}

} // namespace ris
