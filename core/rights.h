#pragma once

namespace ris {

// Clears the right flags and the granted rights; every window that carries rights-controlled
// controls switches them off (core/rightstable.h).
void DisableAllRights();
// DisableAllRights, then reads the logged-in user's rights and lets each window switch on what
// they grant.
void ApplyUserRights();

} // namespace ris
