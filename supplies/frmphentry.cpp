#include "supplies/frmphentry.h"

namespace ris {

frmPHEntry::frmPHEntry()
{
    setObjectName(QStringLiteral("frmPHEntry"));
    setWindowTitle(QStringLiteral("Pharmacy Request Entry"));
    resize(640, 420);
}

} // namespace ris
