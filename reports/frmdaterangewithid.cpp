#include "reports/frmdaterangewithid.h"

namespace ris {

frmDateRangeWithID::frmDateRangeWithID()
{
    setObjectName(QStringLiteral("frmDateRangeWithID"));
    setWindowTitle(QStringLiteral("Doctor PF Report"));
    resize(420, 220);
}

} // namespace ris
