/*
 * Keeps one process-wide flag that nested scopes raise and then restore to its earlier value.
 */
#include "core/sessionend.h"

namespace ris {

namespace {
bool s_ending = false;
}

bool sessionEndsWindowsWithoutAsking()
{
    return s_ending;
}

SessionEndScope::SessionEndScope() : m_previous(s_ending)
{
    s_ending = true;
}

SessionEndScope::~SessionEndScope()
{
    s_ending = m_previous;
}

} // namespace ris
