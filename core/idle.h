#pragma once

// The time since the last keyboard or mouse input to this program, on a monotonic clock. Input
// to other programs on the desktop does not count: there is no portable way to see it.

#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace ris {

class IdleMonitor : public QObject {
public:
    // The one monitor; it watches the application's input from its first use on.
    static IdleMonitor &instance();

    qint64 idleMilliseconds() const { return now() - m_lastInput; }
    void noteInput() { m_lastInput = now(); }

    // Tests run the clock themselves (milliseconds since any fixed point); an empty function
    // goes back to the real one.
    void setClockForTests(std::function<qint64()> clock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IdleMonitor();
    qint64 now() const { return m_clock ? m_clock() : m_timer.elapsed(); }

    QElapsedTimer m_timer;
    std::function<qint64()> m_clock;
    qint64 m_lastInput = 0;
};

} // namespace ris
