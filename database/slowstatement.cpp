#include "database/slowstatement.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ris::db {

namespace {

using Clock = std::chrono::steady_clock;

// One watcher for the process: it sleeps until a watched statement's deadline passes, calls the
// waiting hook once for it, and sleeps again.
class Watcher {
public:
    static Watcher &instance()
    {
        static Watcher w;
        return w;
    }
    void setHooks(SlowStatementHooks hooks)
    {
        std::lock_guard lock(m_mutex);
        m_hooks = std::move(hooks);
    }
    void setDelay(int ms)
    {
        std::lock_guard lock(m_mutex);
        m_delay = std::chrono::milliseconds(ms);
    }
    bool arm()
    {
        std::unique_lock lock(m_mutex);
        if (!m_hooks.waiting || m_watching)
            return false;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_watching = true;
        m_fired = false;
        m_deadline = Clock::now() + m_delay;
        // Only a watcher asleep without a deadline is woken. One asleep until an earlier
        // statement's deadline finds this one's when it wakes, so a save of many statements
        // costs no thread switch per statement.
        if (m_idle)
            m_changed.notify_all();
        return true;
    }
    void disarm()
    {
        std::function<void()> done;
        {
            std::unique_lock lock(m_mutex);
            m_watching = false;
            // A hook that started runs to its end before the window thread goes on.
            m_changed.wait(lock, [this] { return !m_inHook; });
            if (m_fired)
                done = m_hooks.done;
            m_fired = false;
        }
        if (done)
            done();
    }
    ~Watcher()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_watching || m_fired) {
                m_idle = true;
                m_changed.wait(lock);
                m_idle = false;
                continue;
            }
            // The statement watched now may have begun after the one this sleep was for.
            if (Clock::now() < m_deadline) {
                m_changed.wait_until(lock, m_deadline);
                continue;
            }
            m_fired = true;
            m_inHook = true;
            const std::function<void()> waiting = m_hooks.waiting;
            lock.unlock();
            if (waiting)
                waiting();
            lock.lock();
            m_inHook = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    SlowStatementHooks m_hooks;
    std::chrono::milliseconds m_delay{500};
    Clock::time_point m_deadline;
    bool m_watching = false;
    bool m_fired = false;
    bool m_inHook = false;
    bool m_idle = false;
    bool m_stop = false;
};

// A statement inside another one's watch (a nested call) is covered by the outer watch.
thread_local bool t_watching = false;

} // namespace

void setSlowStatementHooks(SlowStatementHooks hooks)
{
    Watcher::instance().setHooks(std::move(hooks));
}

void setSlowStatementDelay(int milliseconds)
{
    Watcher::instance().setDelay(milliseconds);
}

SlowStatementWatch::SlowStatementWatch()
{
    // Only the window thread waits in front of the user, and only while it waits are the hooks
    // free to touch the windows.
    const QCoreApplication *app = QCoreApplication::instance();
    if (t_watching || !app || QThread::currentThread() != app->thread())
        return;
    m_armed = Watcher::instance().arm();
    t_watching = m_armed;
}

SlowStatementWatch::~SlowStatementWatch()
{
    if (!m_armed)
        return;
    t_watching = false;
    Watcher::instance().disarm();
}

} // namespace ris::db
