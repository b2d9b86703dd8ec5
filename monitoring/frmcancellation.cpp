#include "monitoring/frmcancellation.h"

namespace ris {

frmCancellation::frmCancellation()
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(640, 420);
}

} // namespace ris
