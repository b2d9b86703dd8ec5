#include "cashiering/frmassess.h"

namespace ris {

frmAssess::frmAssess()
{
    setObjectName(QStringLiteral("frmAssess"));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    setModal(true);
}

} // namespace ris
