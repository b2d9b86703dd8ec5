#include "requests/inpatient/frminpatient.h"

namespace ris {

frmInPatient::frmInPatient()
{
    setObjectName(QStringLiteral("frmInPatient"));
    setWindowTitle(QStringLiteral("In-Patient Request Entry"));
    resize(640, 420);
}

} // namespace ris
