#pragma once

#include <functional>

namespace ris {

// A modal window on its one shared instance, loaded afresh for each opening: closing it unloads
// it. `prepare` runs on the loaded window before it is shown.
template <class W> void showShared(const std::function<void(W &)> &prepare = {})
{
    W &w = W::instance();
    if (prepare)
        prepare(w);
    w.exec();
    W::dropInstance();
}

} // namespace ris
