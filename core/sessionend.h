#pragma once

// Whether the windows now closing belong to a user who has left: another user logged in after an
// idle log-off or the lock. Such a window's close asks nothing and runs no statement of its own;
// what it held was the user's who left, and the connection is no longer theirs. The main window
// sets it while it ends those windows (and releases their ongoing-result marks itself).

namespace ris {

bool sessionEndsWindowsWithoutAsking();

class SessionEndScope {
public:
    SessionEndScope();
    ~SessionEndScope();
    SessionEndScope(const SessionEndScope &) = delete;
    SessionEndScope &operator=(const SessionEndScope &) = delete;

private:
    bool m_previous;
};

} // namespace ris
