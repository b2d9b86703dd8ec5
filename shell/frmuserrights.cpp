#include "shell/frmuserrights.h"

namespace ris {

frmUserRights::frmUserRights()
{
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowTitle(QStringLiteral("Add/ Edit User Rights "));
    resize(640, 420);
}

} // namespace ris
