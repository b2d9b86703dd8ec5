#include "supplies/frmrequestprinting.h"

namespace ris {

frmRequestPrinting::frmRequestPrinting()
{
    setObjectName(QStringLiteral("frmRequestPrinting"));
    setWindowTitle(QStringLiteral("Printing of Request"));
    resize(640, 420);
}

} // namespace ris
