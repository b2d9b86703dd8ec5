#include "films/frmborrow.h"

namespace ris {

frmBorrow::frmBorrow()
{
    setObjectName(QStringLiteral("frmBorrow"));
    setWindowTitle(QStringLiteral("Borrowed Films"));
    resize(640, 420);
}

} // namespace ris
