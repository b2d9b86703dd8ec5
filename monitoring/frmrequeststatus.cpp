#include "monitoring/frmrequeststatus.h"

namespace ris {

frmRequestStatus::frmRequestStatus()
{
    setObjectName(QStringLiteral("frmRequestStatus"));
    setWindowTitle(QStringLiteral("Request Status"));
    resize(640, 420);
}

} // namespace ris
