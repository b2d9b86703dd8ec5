#pragma once

namespace ris {

// Clears the right flags and the granted rights; every window that carries rights-controlled
// controls switches them off (core/rightstable.h).
void DisableAllRights();
// DisableAllRights, then reads the logged-in user's rights and lets each window switch on what
// they grant.
void ApplyUserRights();
// Whether the logged-in user's grant, as ApplyUserRights last read it, holds `right`.
bool HoldsRight(int right);

} // namespace ris
