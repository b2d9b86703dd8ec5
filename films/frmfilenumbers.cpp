#include "films/frmfilenumbers.h"

namespace ris {

frmFileNumbers::frmFileNumbers()
{
    setObjectName(QStringLiteral("frmFileNumbers"));
    setWindowTitle(QStringLiteral("File Numbers Used"));
    resize(640, 420);
}

} // namespace ris
