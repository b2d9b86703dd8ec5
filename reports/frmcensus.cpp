#include "reports/frmcensus.h"

namespace ris {

frmCensus::frmCensus()
{
    setObjectName(QStringLiteral("frmCensus"));
    setWindowTitle(QStringLiteral("Inpatient Census"));
    resize(640, 420);
}

} // namespace ris
