#include "shell/frmverifyrights.h"

namespace ris {

frmVerifyRights::frmVerifyRights()
{
    setObjectName(QStringLiteral("frmVerifyRights"));
    setWindowTitle(QStringLiteral("Add/ Edit User Rights "));
    resize(640, 420);
}

} // namespace ris
