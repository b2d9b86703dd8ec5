#include "cashiering/frmcreditmemo.h"

namespace ris {

frmCreditMemo::frmCreditMemo()
{
    setObjectName(QStringLiteral("frmCreditMemo"));
    setWindowTitle(QStringLiteral("Credit Memo"));
    resize(640, 420);
}

} // namespace ris
