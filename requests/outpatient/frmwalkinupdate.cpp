#include "requests/outpatient/frmwalkinupdate.h"

namespace ris {

frmWalkInUpdate::frmWalkInUpdate()
{
    setObjectName(QStringLiteral("frmWalkInUpdate"));
    setWindowTitle(QStringLiteral("Walk-in Master File"));
    resize(640, 420);
}

} // namespace ris
