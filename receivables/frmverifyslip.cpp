#include "receivables/frmverifyslip.h"

namespace ris {

frmVerifySlip::frmVerifySlip()
{
    setObjectName(QStringLiteral("frmVerifySlip"));
    setWindowTitle(QStringLiteral("Charge Slip Verification"));
    resize(640, 420);
}

} // namespace ris
