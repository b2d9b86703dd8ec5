/*
 * Sets up the common film slots window for films wasted instead.
 */
#include "dialogs/frmfilmswasteentry.h"

namespace ris {

frmFilmsWasteEntry::frmFilmsWasteEntry()
    : FilmSlotsWindow(Kind::Wasted, QStringLiteral("frmFilmsWasteEntry"),
                      QStringLiteral("Films Wasted Entry"))
{
}

} // namespace ris
