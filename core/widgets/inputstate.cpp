/*
 * Both functions share one timer, which GetInputState() restarts only when it answers yes, so
 * refused calls do not prolong the wait.
 */
#include "core/widgets/inputstate.h"

#include <QElapsedTimer>

namespace ris {

namespace {

QElapsedTimer &sinceEventsRan()
{
    static QElapsedTimer t;
    return t;
}

} // namespace

bool GetInputState()
{
    QElapsedTimer &t = sinceEventsRan();
    // A timer that was never started is not valid, so the first call answers yes.
    if (t.isValid() && t.elapsed() < 50)
        return false;
    t.start();
    return true;
}

void noteEventsRan()
{
    sinceEventsRan().start();
}

} // namespace ris
