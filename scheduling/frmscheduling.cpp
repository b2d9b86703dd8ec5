#include "scheduling/frmscheduling.h"

namespace ris {

frmScheduling::frmScheduling()
{
    setObjectName(QStringLiteral("frmScheduling"));
    setWindowTitle(QStringLiteral("Patient Scheduling"));
    resize(640, 420);
}

} // namespace ris
