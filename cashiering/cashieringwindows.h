#pragma once

namespace ris {

// The cashiering windows that the shared dialogs open by name (core/openers.h).
void registerCashieringWindows();

} // namespace ris
