#pragma once

#include <QMainWindow>
#include <QTimer>

class QLabel;

namespace ris {

// The hub of the client. Its load handler runs the whole start-up of a session; closing it ends
// the program.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The load handler: log-in and the rest of the start-up sequence. When it ends the program
    // (a log-in that does not connect, a failed start) the window is closed and startupEnded()
    // is true; the caller then does not show it.
    void Form_Load();
    bool startupEnded() const { return m_startupEnded; }

    // The log-in step: the user component's dialog, then the user's sections and set-up.
    void Login();

    // Timers of the main window; all disabled until the start-up's last steps.
    QTimer *tmrIdle = nullptr;
    QTimer *tmrTimer = nullptr;
    QTimer *tmrMerlin = nullptr;
    QTimer *tmrNotice = nullptr;
    QTimer *tmrAppointment = nullptr;
    QTimer *tmrLight = nullptr;
    QTimer *tmrLightRequest = nullptr;
    QTimer *TimerLightAppt = nullptr;
    QTimer *tmrHolidayNotice = nullptr;
    QTimer *tmrOPDComm = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *makeTimer(const char *name, int interval);
    // Ends the start-up with the one message the failure gets, then closes the window.
    void failStartup(const QString &description);
    void endProgram();

    // True only while the user component is being created: its failures are named as such.
    bool m_userComponentMark = false;
    bool m_startupEnded = false;
    bool m_unloaded = false;
};

} // namespace ris
