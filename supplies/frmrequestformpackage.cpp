#include "supplies/frmrequestformpackage.h"

namespace ris {

frmRequestFormPackage::frmRequestFormPackage()
{
    setObjectName(QStringLiteral("frmRequestFormPackage"));
    setWindowTitle(QStringLiteral("Request Form Package"));
    resize(640, 420);
}

} // namespace ris
