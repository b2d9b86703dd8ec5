#include "receivables/frmledger.h"

namespace ris {

frmLedger::frmLedger()
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("Patient Ledger"));
    resize(640, 420);
}

} // namespace ris
