#include "receivables/frmreprint.h"

namespace ris {

frmReprint::frmReprint()
{
    setObjectName(QStringLiteral("frmReprint"));
    setWindowTitle(QStringLiteral("Charge and Request Slip Duplicate"));
    setModal(false);
    resize(640, 420);
}

} // namespace ris
