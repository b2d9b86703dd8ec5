#include "shell/frmmain.h"

#include "buildfiles/settings/frmrevenuesetting.h"
#include "buildfiles/settings/frmsetup.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/sectionsetup.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/sessionguard.h"
#include "core/showshared.h"
#include "core/updatebatch.h"
#include "core/usersetup.h"
#include "core/widgets/formbehaviours.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/sections.h"
#include "platform/usercomponent/usercomponent.h"
#include "shell/windowopeners.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace ris {

QString StartupFailureText(const QString &pollingError, bool userComponentMark, bool setupLoaded,
                           const QString &description)
{
    QString text;
    if (!pollingError.isEmpty())
        text = pollingError;
    else
        text = (userComponentMark ? QStringLiteral("(CurrentUser)") : QString()) + description;
    if (!setupLoaded)
        text += QStringLiteral(" Program Settings. ");
    return text;
}

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(appTitle());
    m_programFolder = QCoreApplication::applicationDirPath();

    tmrIdle = makeTimer("tmrIdle", 1000);
    tmrTimer = makeTimer("tmrTimer", 60000);
    tmrMerlin = makeTimer("tmrMerlin", 60000);
    tmrNotice = makeTimer("tmrNotice", 60000);
    tmrAppointment = makeTimer("tmrAppointment", 60000);
    tmrLight = makeTimer("tmrLight", 1000);
    tmrLightRequest = makeTimer("tmrLightRequest", 1000);
    TimerLightAppt = makeTimer("TimerLightAppt", 1000);
    tmrHolidayNotice = makeTimer("tmrHolidayNotice", 1000);
    tmrOPDComm = makeTimer("tmrOPDComm", 60000);
    connectHandler(tmrIdle, &QTimer::timeout, this, &frmMain::tmrIdle_Timer);
    connectHandler(tmrTimer, &QTimer::timeout, this, &frmMain::tmrTimer_Timer);
    connectHandler(tmrNotice, &QTimer::timeout, this, &frmMain::tmrNotice_Timer);
    connectHandler(tmrHolidayNotice, &QTimer::timeout, this, &frmMain::tmrHolidayNotice_Timer);

    buildControls();
    setUpPolls();
    lblHoliday->installEventFilter(this);
    // Enabling a running timer must not restart its minute: sections switch far more often.
    SetAppointmentTimerStarter([this]() {
        if (!tmrAppointment->isActive())
            tmrAppointment->start();
    });

    createRightsControls();
    createSessionControls();
    connectFlows();
    connectWindowSignals();
    registerCurrent(true);
    // Windows that core opens by name come from the subsystems.
    registerWindowOpeners();
}

frmMain::~frmMain()
{
    registerCurrent(false);
    SetAppointmentTimerStarter({});
}

QTimer *frmMain::makeTimer(const char *name, int interval)
{
    auto *t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

void frmMain::Form_Load()
{
    Session &s = session();
    WaitCursor hourglass(this);
    m_setupLoaded = false;
    try {
        m_userComponentMark = true;
        s.CurrentUser = createUserComponent(QStringLiteral("UserComponent"));
        m_userComponentMark = false;

        Login();
        if (m_startupEnded)
            return;

        db::Connection &c = s.connection();
        c.setCommandTimeout(120);

        LoadHospitalInfo();

        hourglass.show();
        doEvents();

        // The workstation access row is keyed by the desktop user; USER stands in where the
        // desktop sets no USERNAME.
        s.WindowsUserName = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));

        ResetMenuPanels();
        LoadRisSettings();
        CreateComponents();
        if (m_startupEnded)
            return;

        LoadSectionSetup();
        if (m_startupEnded)
            return;
        m_setupLoaded = true;

        SetSectionTitle();
        CheckHoliday();
        if (s.CurrentUser && s.CurrentUser->Connected())
            UserSetup();
        s.NurseListLoaded = QStringLiteral("0");
        s.AppointmentAlert = true;

        if (s.SetupBGImage)
            GetPhoto();
        else
            Picture2->setVisible(true);

        CheckTimers();
        SetTimers(true);
        ApplyColorScheme();
        applySettingsToWindow();
        hourglass.restore();
    } catch (const std::exception &e) {
        hourglass.restore();
        failStartup(e);
    }
}

void frmMain::Login()
{
    Session &s = session();
    s.CurrentUser->PasswordDeptCode = QStringLiteral("IMG");
    s.CurrentUser->hwndParentForm = this;
    s.CurrentUser->ShowMain();
    if (!s.CurrentUser->Connected()) {
        endProgram();
        return;
    }
    // Before anything of the new session: the windows another user left open go now.
    settleLeavingUsersWindows(s.CurrentUser->employeecode());
    // A data folder that other accounts of this computer can read hands them every patient and
    // password hash; whoever logs in is told, once per log-in, so that it gets fixed.
    if (const db::Connection *c = s.CurrentUser->SQLConnection()) {
        const QString exposure = c->dataFolderExposure();
        if (!exposure.isEmpty())
            MsgBox(exposure, vbExclamation);
    }
    LoadRevenueSections(true);
    CopySectionEntry(1);
    if (IsDefaultDepartmentEntry())
        MsgBox(QStringLiteral("There is no department added to your account.\r\n"
                              "Please Contact IT Department to add department.[UserManager]\r\n"
                              "\r\nDefault department activated."),
               vbInformation, appTitle());
    // After a log-off the previous user's section setup would otherwise stay in force, and the
    // set-up below would apply rights and menus against it.
    if (m_setupLoaded) {
        LoadRadioSetup(s.CurrentRevenueID);
        SetSectionTitle();
    }
    ConnectComponents();
    UserSetup();
}

void frmMain::LoadRisSettings()
{
    m_risSettings = ReadRisSettings();
    applyRisSettingMenus(MapRisSettings(m_risSettings));
}

QString frmMain::GetRisSetting(int settingID) const
{
    return ris::GetRisSetting(m_risSettings, settingID);
}

// A new hospital has no section at all, so there is no setup to ask IT for: whoever may edit
// the settings is taken to the sections window to add the first one; anybody else is told that
// an administrator has to.
bool frmMain::AddFirstSection()
{
    Session &s = session();
    // Only a hospital that has no section at all is led to add one: a list that could not be
    // read is a failed start, not a new site.
    try {
        if (db::firstSection(s.connection())) {
            MsgBox(readFailureLine(QStringLiteral("hospital's list of sections")) +
                       QStringLiteral(" The program cannot start; log in again."),
                   vbCritical, appTitle());
            return false;
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("hospital's list of sections"));
        return false;
    }
    if (!s.CurrentUser || !s.CurrentUser->CheckUserSettings()) {
        MsgBox(QStringLiteral("The hospital has no section yet, so the program cannot start. An "
                              "administrator adds the first section at log-in."),
               vbInformation, appTitle());
        return false;
    }
    MsgBox(QStringLiteral("The hospital has no section yet. Add its first section in the window "
                          "that opens now: New, then its description, RevenueID, form and "
                          "suffix, and Save. The settings window follows, where a click on the "
                          "section shows its setup."),
           vbInformation, appTitle());
    showShared<frmRevenueSetting>();
    LoadRevenueSections(true);
    CopySectionEntry(1);
    if (s.CurrentRevenueID.isEmpty()) {
        MsgBox(QStringLiteral("No section was added, so the program cannot start. Log in again "
                              "to add the first section."),
               vbInformation, appTitle());
        return false;
    }
    return true;
}

void frmMain::LoadSectionSetup()
{
    Session &s = session();
    // The first section just added has no setup yet, which the box before it said.
    const bool firstSection = s.CurrentRevenueID.isEmpty();
    if (firstSection && !AddFirstSection()) {
        endProgram();
        return;
    }
    if (LoadCurrentSectionSetup() == SetupRow::Missing) {
        if (!firstSection)
            MsgBox(QStringLiteral("Please contact IT department.\r\nSettings for Revenue Code {") +
                       s.CurrentRevenueID + QStringLiteral("} has not yet been set."),
                   vbInformation);
        if (s.CurrentUser && s.CurrentUser->CheckUserSettings()) {
            showShared<frmSetup>();
        } else {
            MsgBox(QStringLiteral("System Settings Access Denied."), vbCritical, appTitle());
            endProgram();
            return;
        }
    }
    s.OptionEnableRadioPF = true;
    s.DiscountEnabled = false;
}

void frmMain::SetSectionTitle()
{
    Session &s = session();
    s.CurrentSectionName = SectionDisplayName(s.SectionForm, s.CurrentSectionName);
    SetMainCaption();
    s.CurrentRevenueID = SiteRevenueID(s.SectionForm, s.SiteCode, s.CurrentRevenueID);
    cmdPendingReq->setVisible(false);
    // The menu item follows the right alone; the poll shows the button again while work waits.
    mnuPendingRequest->setEnabled(s.RightPendingRequest);
}

void frmMain::SetMainCaption()
{
    Session &s = session();
    const QString version = QStringLiteral(" v.%1.%2.%3")
                                .arg(RIS_VERSION_MAJOR)
                                .arg(RIS_VERSION_MINOR)
                                .arg(RIS_VERSION_PATCH);
    // A hospital record without a name (a new site) or a section without one leaves its part
    // out, with the separator before it.
    QStringList parts;
    if (!s.InstitutionName.trimmed().isEmpty())
        parts << s.InstitutionName;
    if (!s.SetupUnifiedSections && !s.CurrentSectionName.trimmed().isEmpty())
        parts << s.CurrentSectionName;
    const QString title = parts.join(QStringLiteral(" : "));
    setWindowTitle(QStringLiteral("Diagnostic Imaging") +
                   (title.isEmpty() ? QString() : QStringLiteral(" - ") + title) + version);
}

void frmMain::GetPhoto()
{
    const QString file =
        m_programFolder + QStringLiteral("/MainMenu") + session().SiteCode + QStringLiteral(".jpg");
    if (!QFileInfo::exists(file)) {
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("Radiology..Radiology_SaveBGImage"), {QStringLiteral("1")});
        // An empty picture counts as none, so no empty file is left to hide a later upload.
        if (rs.eof() || rs.field(QStringLiteral("BGImage")).toBytes().isEmpty())
            return;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(rs.field(QStringLiteral("BGImage")).toBytes()) < 0)
            throw std::runtime_error(
                QStringLiteral("The picture %1 cannot be written.").arg(file).toStdString());
    }
    imgPhoto->setPixmap(QPixmap(file));
    imgPhoto->setVisible(true);
}

void frmMain::CheckTimers()
{
    tmrTimer_Timer();
    tmrNotice_Timer();
}

void frmMain::SetTimers(bool state)
{
    for (QTimer *t : {tmrIdle, tmrTimer, tmrMerlin, tmrNotice, tmrAppointment, tmrLight,
                      tmrLightRequest, TimerLightAppt}) {
        if (state)
            t->start();
        else
            t->stop();
    }
}

void frmMain::ApplyColorScheme()
{
    if (!session().SetupColorScheme)
        return;
    // Read at the moment it is applied: a change saved in the dialog shows at the next activation.
    const ColorScheme scheme = ReadColorScheme();
    auto fill = [](QWidget *w, const QColor &color) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, color);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    auto text = [](QWidget *w, const QColor &color) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, color);
        w->setPalette(p);
    };
    for (QWidget *w :
         std::initializer_list<QWidget *>{centralWidget(), Frame1, pctMaintenance, pctRequest})
        fill(w, scheme.BackColor);
    for (QWidget *w : std::initializer_list<QWidget *>{
             shpMid, Shape6, shapeRight, Shape1, Shape5, Shape3, Shape2, Shape7, Shape4, Frame2,
             pctOtherOptions, pctBuildFile, lblUser, lblCaption, lblDate, lblServer, lblOthers})
        fill(w, scheme.BandColor);
    for (QWidget *w : std::initializer_list<QWidget *>{lblverse, lblSay, lblUser, lblCaption,
                                                       lblDate, lblServer, lblOthers})
        text(w, scheme.OtherColor);
    for (const auto &[index, label] : Label1)
        text(label, scheme.OtherColor);
    // The titles of the groups on the band colour are their labels, and read like them.
    for (QWidget *w : std::initializer_list<QWidget *>{pctBuildFile, pctOtherOptions, Frame2})
        text(w, scheme.OtherColor);
}

void frmMain::RunUpdateBatch()
{
    ris::RunUpdateBatch(m_programFolder);
}

void frmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ApplyColorScheme();
    QMainWindow::changeEvent(event);
}

void frmMain::CheckHoliday()
{
    Session &s = session();
    const QDate today = GetServerDate();
    const db::RecordSet rs = s.connection().call(QStringLiteral("Radiology..CheckIfHoliday"));
    m_holidayCheckedOn = today;
    if (rs.recordCount() == 1 && m_holidayDismissedOn != today) {
        s.HolidayMarkUp = true;
        lblHoliday->setText(QStringLiteral("Today is ") + rs.text(QStringLiteral("HolidayName")) +
                            QStringLiteral("."));
        lblHoliday->setVisible(true);
        tmrHolidayNotice->start();
    } else {
        s.HolidayMarkUp = false;
        lblHoliday->setVisible(false);
        tmrHolidayNotice->stop();
    }
}

void frmMain::CheckHolidayOnDateChange()
{
    if (GetServerDate() != m_holidayCheckedOn)
        CheckHoliday();
}

void frmMain::lblHoliday_DblClick()
{
    if (MsgBox(QStringLiteral("Do you want to disable Holiday Mark-up?"), vbYesNo | vbQuestion,
               appTitle()) != vbYes)
        return;
    session().HolidayMarkUp = false;
    lblHoliday->setVisible(false);
    tmrHolidayNotice->stop();
    m_holidayDismissedOn = m_holidayCheckedOn;
}

QColor HolidayBlinkColor(int counter)
{
    switch (counter) {
    case 0:
    case 11:
        return QColor(0x40, 0x40, 0x40);
    case 1:
    case 10:
        return QColor(0x80, 0x80, 0x80);
    case 2:
    case 9:
        return QColor(0xC0, 0xC0, 0xC0);
    case 3:
    case 8:
        return QColor(0xE0, 0xE0, 0xE0);
    default:
        return QColor(Qt::white);
    }
}

QColor HolidayBlinkTextColor(int counter)
{
    // Light text on the two dark steps, dark text on the rest.
    return HolidayBlinkColor(counter).lightness() < 0x80 ? QColor(Qt::white) : QColor(Qt::black);
}

void frmMain::tmrHolidayNotice_Timer()
{
    QPalette p = lblHoliday->palette();
    p.setColor(QPalette::Window, HolidayBlinkColor(m_holidayBlink));
    p.setColor(QPalette::WindowText, HolidayBlinkTextColor(m_holidayBlink));
    lblHoliday->setPalette(p);
    m_holidayBlink = m_holidayBlink >= 11 ? 0 : m_holidayBlink + 1;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    return RunHandler(
        [&]() -> bool {
            if (watched == lblHoliday && event->type() == QEvent::MouseButtonDblClick) {
                lblHoliday_DblClick();
                return true;
            }
            // A disabled button has no pointer-move handler, as the old buttons had none; Qt still
            // tells it the pointer entered.
            if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
                for (const auto &[index, b] : cmdMain)
                    if (watched == b && b->isEnabled())
                        cmdMain_MouseMove(index);
            }
            return QMainWindow::eventFilter(watched, event);
        },
        false);
}

void frmMain::failStartup(const std::exception &e)
{
    const Session &s = session();
    // The program's log keeps the whole failure; the box keeps it behind its details.
    qWarning("The start-up failed: %s", e.what());
    ShowFailure(e,
                StartupFailureText(s.PollingError, m_userComponentMark, m_setupLoaded,
                                   QStringLiteral("The program could not start.")),
                appTitle());
    endProgram();
}

void frmMain::endProgram()
{
    m_startupEnded = true;
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    RunHandler([&] {
        if (!m_unloaded) {
            // The close box and the File menu's Exit: each open window asks first, as its own close
            // would, and one kept open keeps the program. The other ways out have asked already, or
            // end the program at once.
            if (!m_startupEnded) {
                if (sessionguard::otherWindowsHandling(this)) {
                    event->ignore();
                    QTimer::singleShot(100, this, [this] { close(); });
                    return;
                }
                if (!closeUserWindows()) {
                    event->ignore();
                    return;
                }
            }
            m_unloaded = true;
            m_startupEnded = true;
            finishProgram();
        }
        event->accept();
    });
}

} // namespace ris
