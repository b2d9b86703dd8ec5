#include "cashiering/frmbacklog.h"

namespace ris {

frmBackLog::frmBackLog()
{
    setObjectName(QStringLiteral("frmBackLog"));
    setWindowTitle(QStringLiteral("Manual Posting"));
    resize(640, 420);
}

} // namespace ris
