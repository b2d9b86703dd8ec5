#include "monitoring/frmchangerequestdoc.h"

namespace ris {

frmChangeRequestDoc::frmChangeRequestDoc()
{
    setObjectName(QStringLiteral("frmChangeRequestDoc"));
    setWindowTitle(QStringLiteral("Modify Requesting Doctor"));
    resize(640, 420);
}

} // namespace ris
