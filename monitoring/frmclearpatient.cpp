#include "monitoring/frmclearpatient.h"

namespace ris {

frmClearPatient::frmClearPatient()
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setWindowTitle(QStringLiteral("Clearance for Discharge"));
    resize(720, 480);
}

} // namespace ris
