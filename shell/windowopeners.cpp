/*
 * Gathers the opener registrations of the supply, cashiering, results, film and request subsystems
 * into one call, made in the order written.
 */
#include "shell/windowopeners.h"

#include "cashiering/cashieringwindows.h"
#include "films/filmswindows.h"
#include "requests/requestwindows.h"
#include "results/signing/resultswindows.h"
#include "supplies/frmcathlabcon.h"

namespace ris {

void registerWindowOpeners()
{
    registerSupplyWindows();
    registerCashieringWindows();
    registerResultsWindows();
    registerFilmWindows();
    registerRequestWindows();
}

} // namespace ris
