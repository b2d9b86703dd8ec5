#include "monitoring/frmnursingrequest.h"

namespace ris {

frmNursingRequest::frmNursingRequest()
{
    setObjectName(QStringLiteral("frmNursingRequest"));
    setWindowTitle(QStringLiteral("Pending Requests"));
    resize(640, 420);
}

} // namespace ris
