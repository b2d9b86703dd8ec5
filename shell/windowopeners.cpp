#include "shell/windowopeners.h"

#include "cashiering/cashieringwindows.h"
#include "supplies/frmcathlabcon.h"

namespace ris {

void registerWindowOpeners()
{
    registerSupplyWindows();
    registerCashieringWindows();
}

} // namespace ris
