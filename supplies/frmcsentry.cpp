#include "supplies/frmcsentry.h"

namespace ris {

frmCSEntry::frmCSEntry()
{
    setObjectName(QStringLiteral("frmCSEntry"));
    setWindowTitle(QStringLiteral("CSS Request Entry"));
    resize(640, 420);
}

} // namespace ris
