#pragma once

#include <QObject>

namespace ris {

// What a subsystem window tells the main window, which connects to these at its construction;
// the window never includes the main window's header. Without a main window nobody listens.
class MainWindowSignals : public QObject {
    Q_OBJECT
public:
    static MainWindowSignals &instance();

signals:
    // Another section became current; the main window's title names it.
    void sectionSwitched();
    // The user is looking at the discharge notices: the characters stop announcing them and
    // the notice poll waits.
    void dischargeNoticesSeen();
    // The discharge notice list closed: the notice poll runs again.
    void dischargeNoticesClosed();
    // The clearing of a patient's charges closed: the wizard's timer and the notice poll run
    // again.
    void patientClearingClosed();

private:
    MainWindowSignals() = default;
};

} // namespace ris
