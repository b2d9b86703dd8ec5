#pragma once

#include "core/controls.h"
#include "shell/programsettings.h"

#include <QDate>
#include <QGroupBox>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;

namespace ris {

namespace db {
class Connection;
}
class UserComponent;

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
    // Ctrl+Shift+L: the stand-by window while the timers go on.
    void showStandByKeepingTimers();

    // The windows the logged-in user has open beside this one, each closed as its own close
    // box would close it, asking where it holds unsaved work. False, with this window and the
    // rest as they are, as soon as one stays open.
    bool closeUserWindows();

signals:
    // The program has ended: every window is closed and the connection with it.
    void programEnded();

public:

    // Navigation: each opens its window (or refuses) as the main window's tables say. A menu
    // item's handler acts only while the item and every menu above it are shown and enabled.
    void cmdMain_MouseMove(int index);
    void cmdMain_Click(int index);
    int hoverIndex() const { return m_hoverIndex; }
    void cmdPendingReq_Click();
    void cmdPrepaid_Click();
    void cmdScheduledRequests_Click();
    void cmdPackage_Click();
    void lblRequest_Click();
    void cmdAppoint_Click();
    void btnRequestStat_Click();
    // F5: an out-patient visit picked through the search component, then its entry window.
    void cmdCharge_Click();
    void btnAssessment_Click();
    void btnInRequest_Click();
    void btnPHRequest_Click();
    void btnCSRequest_Click();
    void btnBorrowedFilmsStatus_Click();
    void btnFilms_Click();
    void btnExam_Click();
    void btnInterpretation_Click();
    void btnDefault_Click();
    void cmdVerifyRights_Click();
    void cmdDeleteResult_Click();
    void cmdUserlogs_Click();
    void cmdAppointment_Click();
    void cmdReceivableEntry_Click();
    void cmdUserRights_Click();
    void cmdCensus_Click();
    void cmdFileNumbers_Click();
    void cmdLedger_Click();
    void cmdSlip_Click();
    void cmdDuplicate_Click();
    void cmdWalkInUpdate_Click();
    void btnAdjust_Click();
    void btnWaste_Click();
    void btnAssessmentStatus_Click();
    void btnRequestEntry_Click();
    void mnuDefault_Click();
    void mnuPendingRequest_Click();
    void mnuTat_Click();
    void mnuCancelResult_Click();
    void mnuSetup_Click();
    void mnuColorScheme_Click();
    void mnuConsolidated_Click();
    void mnuCreditMemo_Click();
    void DoctorPF_Click();
    void DoctorPFReport_Click();
    void mnuOldReport_Click(const QString &code);
    void mnuDailyReport_Click(const QString &code);
    void mnuPFStat_Click();
    void cmbModifyRP_Click();
    void cmbCathAdd_Click();
    void cmdInventory_Click();
    void invConsign_Click();
    // The user component's administrative check, asked anew on every click.
    bool AdministrativeCheck() const;
    // Whether `item` can be chosen now: it and every menu above it shown and enabled.
    static bool itemReachable(const QAction *item);
    // 1 film adjustment, 2 film inventory: which of the two the film flow serves.
    int FilmAdjustOrWaste() const { return m_filmAdjustOrWaste; }
    // Rights, workstation access, the log-in row and the doctor identity of the logged-in user,
    // with the user and date labels and the per-user preferences (shell/usersetup.cpp). The log-in
    // row is written once per log-in: the start-up's second run writes none.
    void UserSetup();

    // Start-up steps, in the order Form_Load runs them.
    void LoadRisSettings();
    QString GetRisSetting(int settingID) const;
    void CreateComponents();
    void LoadCharacters();
    void CreateCodeSearch(db::Connection *connection);
    void CreateResultEntryComponent(UserComponent *user);
    // After every successful log-in: each sibling component gets the new connection, user
    // component, employee code and section.
    void ConnectComponents();
    void ResetMenuPanels();
    // The current section's setup at start; a section without one either opens the settings
    // window or ends the program.
    void LoadSectionSetup();
    bool AddFirstSection();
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

    // Tick handlers of the polls (shell/frmmain_polls.cpp): the pending-work poll, the
    // discharge-notice poll (its timer is off while it runs and on again after, whatever
    // happened), the appointment poll, and the three blink ticks of the shown alerts.
    void tmrTimer_Timer();
    void tmrNotice_Timer();
    void tmrAppointment_Timer();
    void tmrLight_Timer();
    void tmrLightRequest_Timer();
    void TimerLightAppt_Timer();
    // The characters' announcements; the requests queue and the caller goes on at once.
    void AnnouncePendingRequest();
    void AnnounceDischargeNotice();
    // A double-click on "Bonzi" opens the pending requests, on any other character the
    // discharge notices.
    void Agent1_DblClick(const QString &characterID);
    // While a discharge window is open nothing announces a notice: the wizard stops what it is
    // doing and hides, and the notice poll and the wizard's timer stop. Each window starts the
    // timers it owns again when it unloads.
    void StopDischargeAnnouncements();

    // The flows the main window runs itself (shell/frmmain_flows.cpp). A picker or dialog closed
    // without a pick or a save ends the flow silently; a failing call shows its text.
    void setFilmAdjustOrWaste(int mode) { m_filmAdjustOrWaste = mode; }
    void OpenRequestCancellation();
    void AdjustFilmsOfRequest();
    void OpenFilmBorrow();
    void OpenDischargeNotice();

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
    QGroupBox *Frame3 = nullptr;
    QPushButton *btnAdjust = nullptr;
    QPushButton *btnWaste = nullptr;
    QPushButton *btnFilms = nullptr;
    QPushButton *cmdVerifyRights = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape5 = nullptr;
    QFrame *Shape3 = nullptr;
    QFrame *Shape2 = nullptr;
    QFrame *Shape7 = nullptr;
    QFrame *Shape4 = nullptr;
    ControlArray<QLabel> Label1{"Label1"}; // captions of the panel buttons, by index
    QLabel *Picture2 = nullptr;
    QLabel *imgPhoto = nullptr;
    QLabel *lblverse = nullptr;
    QLabel *lblSay = nullptr;

    // The top band and the status band.
    QFrame *Frame1 = nullptr;
    QFrame *shpMid = nullptr;
    QFrame *Shape6 = nullptr;
    QFrame *shapeRight = nullptr;
    QFrame *Line2 = nullptr;
    QFrame *fraBottom = nullptr;
    QLabel *lblOthers = nullptr;
    QPushButton *cmdLock = nullptr;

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
    QAction *btnRequestStatus = nullptr;
    QPushButton *btnRequestStat = nullptr;
    QPushButton *cmdPrepaid = nullptr;
    QPushButton *lblRequest = nullptr;
    QPushButton *cmdScheduledRequests = nullptr;
    QPushButton *cmdPackage = nullptr;
    QPushButton *cmdAppoint = nullptr;

    // Request panel and its films frame.
    QGroupBox *pctRequest = nullptr;
    QPushButton *btnPHRequest = nullptr;
    QPushButton *btnCSRequest = nullptr;
    QPushButton *btnBorrow = nullptr;
    QPushButton *btnBorrowedFilmsStatus = nullptr;

    // Maintenance panel: build files, other options, operations.
    QGroupBox *pctMaintenance = nullptr;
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
    QPushButton *cmdUserRights = nullptr;
    QPushButton *btnCancellation = nullptr;
    QPushButton *btnAssessmentStatus = nullptr;
    QPushButton *btnDischargePatient = nullptr;
    QPushButton *btnRequestEntry = nullptr;

    // Menus.
    QAction *mnuDefault = nullptr;
    QAction *mnuSetup = nullptr;
    QAction *mnuColorScheme = nullptr;
    QAction *mnuConsolidated = nullptr;
    QAction *mnuSep01 = nullptr;
    QAction *mnuCreditMemo = nullptr;
    QAction *invConsign = nullptr;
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
    QMenu *mnuOptions = nullptr;
    QMenu *mnuOldReports = nullptr;
    // "Options" / "Old Reports": each item's report code for the report-parameter dialog.
    QList<QPair<QAction *, QString>> mnuOldReportItems;
    // ... and the four that hand their code to the daily reports dialog.
    QList<QPair<QAction *, QString>> mnuDailyReportItems;
    QAction *mnuPFStat = nullptr;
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
    void buildTopBand(QWidget *body);
    void buildAlertBand();
    void buildRequestPanel(QWidget *body);
    void buildMaintenancePanel(QWidget *body);
    // A maintenance picture button with its caption on element `index` of Label1.
    QPushButton *maintenancePicture(QGroupBox *group, const char *name, const char *icon,
                                    QStyle::StandardPixmap fallback, int index,
                                    const QString &caption);
    void buildBuildFileButtons();
    void buildOtherOptionButtons();
    void buildOperationButtons();
    void buildCentreAndStatus(QWidget *body);
    void buildFileMenu();
    void buildRequestMenu();
    void buildOptionMenus();
    void applyRisSettingMenus(const RisSettingMenus &menus);
    void applySettingsToWindow();
    // The buttons, panels and menus that the rights switch, and the user labels.
    void createRightsControls();
    // The bands, panels and groups, each with exactly its controls, and the reading order.
    void layOutWindow();
    void layOutTopBand();
    void layOutRequestPanel();
    void layOutMaintenancePanel();
    QGridLayout *layOutCentre();
    void setTabOrderByReading();
    void connectNavigation();
    // The poll timers' ticks, the alerts' first colours and the rights' hold on the pending alert.
    void setUpPolls();
    void connectFlows();
    // A button whose access key is a menu title's leaves the key to the menu.
    void yieldAccessKeysToMenus();
    void showStandBy();
    // Runs `step` once no handler of another window is running any more (a save waiting in a
    // loop): the session does not end under it.
    void whenOtherWindowsAreIdle(const std::function<void()> &step);
    // The log-off without a question: the user's windows are put away until the log-in shows
    // whether the same user comes back.
    void putUserWindowsAway();
    // After the next log-in: the same user gets the windows back as they were, another user's
    // log-in ends them.
    void settleLeavingUsersWindows(const QString &arrivingUser);
    void bringUserWindowsBack();
    // The windows of the user who left, closed without asking; one line says which.
    void endLeavingUsersWindows();
    // Every way out ends here once: the windows, the marks, the update, the session.
    void finishProgram();
    void stopBonzi();
    void registerCurrent(bool on);
    void connectWindowSignals();
    // Ends the start-up with the one message the failure gets, then closes the window.
    void failStartup(const std::exception &e);
    void endProgram();

    // True only while the user component is being created: its failures are named as such.
    bool m_userComponentMark = false;
    // False until the section setup has been loaded: failures before it are the settings'.
    bool m_setupLoaded = false;
    bool m_startupEnded = false;
    bool m_unloaded = false;
    // The stand-by window's "Exit Program" ends the program without the workstation update.
    bool m_skipUpdateAtExit = false;

    // Between a log-off that kept the user's windows and the next log-in: who left, his
    // windows' log-in, the windows put out of sight and the section he was working in.
    QString m_leavingUser;
    quint64 m_leavingGeneration = 0;
    QList<QPointer<QWidget>> m_windowsAway;
    QString m_leavingRevenueID;
    QString m_closedWindowsNotice;
    // The component of the user who left, kept (closed) while one of his windows' handlers may
    // still be unwinding and hold its connection.
    std::unique_ptr<UserComponent> m_retiredUser;

    RisSettingsLists m_risSettings;
    QString m_programFolder;

    QDate m_holidayCheckedOn;
    QDate m_holidayDismissedOn;
    int m_holidayBlink = 0;
    QGridLayout *m_centre = nullptr;
    int m_hoverIndex = -1;
    int m_filmAdjustOrWaste = 0;
    // Ticks of the print-request blink: even ticks white, odd ticks light grey.
    int m_printRequestBlink = 0;
};

// The back colour of an alert button, as the blink ticks read and set it.
QColor AlertBackColor(const QWidget *alert);
void SetAlertBackColor(QWidget *alert, const QColor &color);

// The workstation's switch for the characters' announcements, read afresh at every call.
bool AnnouncementsEnabled();

// Text colour of the holiday label that reads on its blink background.
QColor HolidayBlinkTextColor(int counter);

// Background of the holiday label at each step of its blink counter (0 to 11).
QColor HolidayBlinkColor(int counter);

// The one message of a failed start-up.
QString StartupFailureText(const QString &pollingError, bool userComponentMark, bool setupLoaded,
                           const QString &description);

} // namespace ris
