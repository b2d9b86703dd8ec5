#pragma once

// A statement runs on the window thread and holds it until the server answers, so nothing on
// that thread can tell the user that it is waiting. A watcher thread notices a statement that
// takes longer than half a second and calls the "waiting" hook while the window thread is still
// inside the statement; the "done" hook runs on the window thread once the statement returned.
// The two never run at the same time: the window thread, leaving the statement, waits for the
// watcher's hook to finish before it goes on.

#include <functional>

namespace ris::db {

struct SlowStatementHooks {
    std::function<void()> waiting; // on the watcher thread, the window thread blocked meanwhile
    std::function<void()> done;    // on the statement's thread, after a `waiting`
};

// Installs the hooks for every connection of the process; empty hooks switch the watch off.
void setSlowStatementHooks(SlowStatementHooks hooks);
// Milliseconds after which a statement counts as slow (500 unless a test changes it).
void setSlowStatementDelay(int milliseconds);

// Watches the statement run during its lifetime on the window thread (another thread's statement
// has no user waiting in front of it).
class SlowStatementWatch {
public:
    SlowStatementWatch();
    ~SlowStatementWatch();
    SlowStatementWatch(const SlowStatementWatch &) = delete;
    SlowStatementWatch &operator=(const SlowStatementWatch &) = delete;

private:
    bool m_armed = false;
};

} // namespace ris::db
