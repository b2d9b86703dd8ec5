#pragma once

#include "core/controls.h"
#include "shell/programsettings.h"

#include <QDate>
#include <QMainWindow>
#include <QTimer>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;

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

    // The log-in step: the user component's dialog, then the user's sections and set-up. After
    // a log-off the new user's first section gets its own setup and caption before the set-up.
    void Login();
    // Ends the session: with ExitProgram the program ends (after the workstation update),
    // otherwise the next user logs in on a new user component.
    void Logout(bool ExitProgram);

    // The session's buttons, menus and idle tick.
    void cmdLogOff_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuLock_Click();
    void tmrIdle_Timer();
    // Maintenance: the user-logs viewer, for those who pass the administrative check.
    void cmdUserlogs_Click();
    // Rights, workstation access, the log-in row and the doctor identity of the logged-in user,
    // with the user and date labels and the per-user preferences (shell/usersetup.cpp). The log-in
    // row is written once per log-in: the start-up's second run writes none.
    void UserSetup();

    // Start-up steps, in the order Form_Load runs them.
    void LoadRisSettings();
    QString GetRisSetting(int settingID) const;
    void CreateComponents();
    // After every successful log-in: each sibling component gets the new connection, user
    // component, employee code and section.
    void ConnectComponents();
    void ResetMenuPanels();
    // The current section's setup at start; a section without one either opens the settings
    // window or ends the program.
    void LoadSectionSetup();
    void SetSectionTitle();
    void SetMainCaption();
    void GetPhoto();
    void CheckTimers();
    void SetTimers(bool state);
    void ApplyColorScheme();
    // The workstation update at exit, when the hospital record announces one.
    void RunUpdateBatch();

    // The holiday mark-up: set from whether the server's date is a holiday, looked at again once
    // that date has moved on. A user's "disable" holds for the date it was given on.
    void CheckHoliday();
    void CheckHolidayOnDateChange();
    void lblHoliday_DblClick();
    void tmrHolidayNotice_Timer();

    // Tick handlers of the polls.
    void tmrTimer_Timer();
    void tmrNotice_Timer();

    // Where GetPhoto keeps the picture file: the program folder unless a test says otherwise.
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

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

    // Controls the start-up sets.
    QLabel *lblHoliday = nullptr;
    QPushButton *cmdPendingReq = nullptr;
    QPushButton *cmdDeleteResult = nullptr;
    QPushButton *btnInRequest = nullptr;
    QPushButton *cmdCharge = nullptr;
    QPushButton *btnAssessment = nullptr;
    QFrame *Frame3 = nullptr;
    QPushButton *btnAdjust = nullptr;
    QPushButton *btnWaste = nullptr;
    QPushButton *btnFilms = nullptr;
    QPushButton *cmdVerifyRights = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape5 = nullptr;
    QFrame *Shape3 = nullptr;
    ControlArray<QLabel> Label1{"Label1"}; // captions of the panel buttons, by index
    QLabel *Picture2 = nullptr;
    QLabel *imgPhoto = nullptr;

    QMenu *mnuFileMaintanance = nullptr;
    QAction *mnuPendingRequest = nullptr;

    // The running main window (there is one per process), for the routines that switch its
    // controls; null when none exists.
    static frmMain *current();

    // Labels of the user set-up.
    QPushButton *cmdLogOff = nullptr;
    QPushButton *cmdExit = nullptr;
    QAction *mnuLock = nullptr;
    QAction *mnuExit = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblServer = nullptr;
    QLabel *lblUser = nullptr;

    // Main bar: cmdMain(0) "&Results", (1) "Re&quest", (2) "&Maintenance", (3) "Reports".
    ControlArray<QPushButton> cmdMain{"cmdMain"};
    QToolBar *tbrMain = nullptr;
    QAction *btnRequestStatus = nullptr;
    QPushButton *btnRequestStat = nullptr;
    QPushButton *cmdPrepaid = nullptr;
    QPushButton *lblRequest = nullptr;

    // Request panel and its films frame.
    QFrame *pctRequest = nullptr;
    QPushButton *btnPHRequest = nullptr;
    QPushButton *btnCSRequest = nullptr;
    QPushButton *btnBorrow = nullptr;
    QPushButton *btnBorrowedFilmsStatus = nullptr;

    // Maintenance panel: build files, other options, operations.
    QFrame *pctMaintenance = nullptr;
    QGroupBox *pctBuildFile = nullptr;
    QGroupBox *pctOtherOptions = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *btnExam = nullptr;
    QPushButton *btnInterpretation = nullptr;
    QPushButton *btnDefault = nullptr;
    QPushButton *cmdUserlogs = nullptr;
    QPushButton *cmdAppointment = nullptr;
    QPushButton *cmdReceivableEntry = nullptr;
    QPushButton *cmdCensus = nullptr;
    QPushButton *cmdFileNumbers = nullptr;
    QPushButton *cmdLedger = nullptr;
    QPushButton *cmdSlip = nullptr;
    QPushButton *cmdDuplicate = nullptr;
    QPushButton *cmdWalkInUpdate = nullptr;
    QPushButton *btnCancellation = nullptr;
    QPushButton *btnAssessmentStatus = nullptr;
    QPushButton *btnDischargePatient = nullptr;
    QPushButton *btnRequestEntry = nullptr;

    // Menus.
    QAction *mnuRequestCancellation = nullptr;
    QAction *mnuRequestForm = nullptr;
    QAction *mnuPatientLedger = nullptr;
    QAction *mnuTat = nullptr;
    QAction *mnuCancelResult = nullptr;
    QMenu *mnuCharging = nullptr;
    QAction *mnuAssessment = nullptr;
    QAction *mnuOutPatient = nullptr;
    QAction *mnuInPatient = nullptr;
    QAction *mnuPharmacyRequest = nullptr;
    QAction *mnuCSRRequest = nullptr;
    QAction *mnuResultEntry = nullptr;
    QMenu *cmdPF = nullptr;
    QAction *DoctorPF = nullptr;
    QAction *DoctorPFReport = nullptr;
    QMenu *cmbTools = nullptr;
    QAction *cmbModifyRP = nullptr;
    QAction *cmbCathAdd = nullptr;
    QMenu *inv = nullptr;
    QAction *cmdInventory = nullptr;

protected:
    // Activation re-applies the colour scheme.
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createSessionControls();
    QTimer *makeTimer(const char *name, int interval);
    void buildControls();
    void applyRisSettingMenus(const RisSettingMenus &menus);
    void applySettingsToWindow();
    // The buttons, panels and menus that the rights switch, and the user labels.
    void createRightsControls();
    void registerCurrent(bool on);
    // Ends the start-up with the one message the failure gets, then closes the window.
    void failStartup(const QString &description);
    void endProgram();

    // True only while the user component is being created: its failures are named as such.
    bool m_userComponentMark = false;
    // False until the section setup has been loaded: failures before it are the settings'.
    bool m_setupLoaded = false;
    bool m_startupEnded = false;
    bool m_unloaded = false;
    // The stand-by window's "Exit Program" ends the program without the workstation update.
    bool m_skipUpdateAtExit = false;

    RisSettingsLists m_risSettings;
    QString m_programFolder;

    QDate m_holidayCheckedOn;
    QDate m_holidayDismissedOn;
    int m_holidayBlink = 0;
};

// Background of the holiday label at each step of its blink counter (0 to 11).
QColor HolidayBlinkColor(int counter);

// The one message of a failed start-up.
QString StartupFailureText(const QString &pollingError, bool userComponentMark, bool setupLoaded,
                           const QString &description);

} // namespace ris
