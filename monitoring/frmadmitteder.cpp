#include "monitoring/frmadmitteder.h"

namespace ris {

frmAdmittedER::frmAdmittedER()
{
    setObjectName(QStringLiteral("frmAdmittedER"));
    setWindowTitle(QStringLiteral("Admitted ER Patients"));
    resize(640, 420);
}

} // namespace ris
