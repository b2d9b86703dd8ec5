#include "results/signing/frmrequestnumentry.h"

namespace ris {

frmRequestNumEntry::frmRequestNumEntry()
{
    setObjectName(QStringLiteral("frmRequestNumEntry"));
    setWindowTitle(QStringLiteral("Verified Result Cancellation"));
    resize(640, 420);
}

} // namespace ris
