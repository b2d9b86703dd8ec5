#pragma once

namespace ris {

// Switches off every rights-controlled button and menu item of the main window, the report
// browser and the spell-check word dialog, and clears the right flags.
void DisableAllRights();
// DisableAllRights, then switches on what each right of the logged-in user grants.
void ApplyUserRights();

} // namespace ris
