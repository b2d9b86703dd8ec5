/*
 * Returns the time from a replaceable function, and from the system clock while that function is
 * empty.
 */
#include "core/clock.h"

namespace ris {

static std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}

QDateTime Clock::now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

void Clock::setNow(std::function<QDateTime()> s)
{
    source() = std::move(s);
}

void Clock::reset()
{
    source() = nullptr;
}

} // namespace ris
