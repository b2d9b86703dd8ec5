#include "dialogs/frmfilmswasteentry.h"

namespace ris {

frmFilmsWasteEntry::frmFilmsWasteEntry()
{
    setObjectName(QStringLiteral("frmFilmsWasteEntry"));
    setWindowTitle(QStringLiteral("Films Wasted Entry"));
    resize(560, 360);
}

} // namespace ris
