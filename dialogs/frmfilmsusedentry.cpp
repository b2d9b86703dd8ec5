/*
 * Sets up the common film slots window for films used.
 */
#include "dialogs/frmfilmsusedentry.h"

namespace ris {

frmFilmsUsedEntry::frmFilmsUsedEntry()
    : FilmSlotsWindow(Kind::Used, QStringLiteral("frmFilmsUsedEntry"),
                      QStringLiteral("Films Used Editing"))
{
}

} // namespace ris
