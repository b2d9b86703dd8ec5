// The sibling components of the main window: created once at start, handed the connection of
// every new log-in.

#include "shell/frmmain.h"

namespace ris {

void frmMain::CreateComponents()
{
    // The sibling components are created here once they exist.
}

void frmMain::ConnectComponents()
{
    // Every component gets the new log-in's connection here once they exist.
}

} // namespace ris
