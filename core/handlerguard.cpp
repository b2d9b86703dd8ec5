#include "core/handlerguard.h"

#include "core/failure.h"

#include <QtGlobal>
#include <atomic>
#include <stdexcept>

namespace ris {

static std::atomic<int> s_caught{0};

void ReportHandlerFailure(const std::exception &e)
{
    ++s_caught;
    // Into the program's log as well: the handler did not expect it, and support wants to find
    // it.
    qWarning("A handler failed: %s", e.what());
    ShowFailure(e, escapedFailureLine());
}

void ReportUnknownHandlerFailure()
{
    ++s_caught;
    qWarning("A handler failed with an unknown exception");
    ShowFailure(std::runtime_error("unknown exception"), escapedFailureLine());
}

int HandlerFailureCount()
{
    return s_caught.load();
}

} // namespace ris
