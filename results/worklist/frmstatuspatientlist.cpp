#include "results/worklist/frmstatuspatientlist.h"

namespace ris {

frmStatusPatientList::frmStatusPatientList()
{
    setObjectName(QStringLiteral("frmStatusPatientList"));
    setWindowTitle(QStringLiteral("Patients Requests Monitoring "));
    setModal(false);
    resize(640, 420);
}

} // namespace ris
