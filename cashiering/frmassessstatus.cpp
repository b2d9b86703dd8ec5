#include "cashiering/frmassessstatus.h"

namespace ris {

frmAssessStatus::frmAssessStatus()
{
    setObjectName(QStringLiteral("frmAssessStatus"));
    setWindowTitle(QStringLiteral("Assessment Status"));
    resize(640, 420);
}

} // namespace ris
