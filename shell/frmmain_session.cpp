// How a session of the main window ends: log-off and the next log-in, the lock, the idle
// log-off and the ways out of the program, and what becomes of the windows the user left open.

#include "shell/frmmain.h"

#include "core/clsfunction.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/idle.h"
#include "core/msgbox.h"
#include "core/rights.h"
#include "core/sectionsetup.h"
#include "core/session.h"
#include "core/sessionend.h"
#include "core/sessionguard.h"
#include "platform/spelling/spellingengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "shell/frmstandby.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <cmath>
#include <utility>

namespace ris {

void frmMain::createSessionControls()
{
    connectHandler(cmdLogOff, &QPushButton::clicked, this, &frmMain::cmdLogOff_Click);
    connectHandler(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connectHandler(mnuLock, &QAction::triggered, this, &frmMain::mnuLock_Click);
    connectHandler(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    // Exit is the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdExit, &QPushButton::click);
    // Idle time counts from the first input the program sees.
    IdleMonitor::instance();
    // The main window acts for whoever is logged in; the windows it opens are that user's.
    sessionguard::markNeutral(this);
}

void frmMain::whenOtherWindowsAreIdle(const std::function<void()> &step)
{
    if (!sessionguard::otherWindowsHandling(this)) {
        step();
        return;
    }
    QTimer::singleShot(100, this, [this, step] { whenOtherWindowsAreIdle(step); });
}

bool frmMain::closeUserWindows()
{
    for (const QPointer<QWidget> &w : sessionguard::windowsOf(sessionguard::generation())) {
        if (!w || w == this || !w->isVisible())
            continue;
        // The window that asks is the one in front.
        w->raise();
        w->activateWindow();
        // A close that is already asking answers yes without closing: still open is kept open.
        if (!w->close() || (w && w->isVisible()))
            return false;
    }
    return true;
}

void frmMain::putUserWindowsAway()
{
    Session &s = session();
    if (m_leavingUser.isEmpty()) {
        m_leavingUser = s.CurrentEmployeeID;
        m_leavingGeneration = sessionguard::generation();
        m_leavingRevenueID = s.CurrentRevenueID;
    }
    // A window waiting in a modal question keeps it, and its owner: hiding it would answer it.
    if (QApplication::activeModalWidget())
        return;
    for (const QPointer<QWidget> &w : sessionguard::windowsOf(m_leavingGeneration)) {
        if (!w || w == this || !w->isVisible())
            continue;
        w->hide();
        m_windowsAway.append(w);
    }
}

void frmMain::settleLeavingUsersWindows(const QString &arrivingUser)
{
    if (m_leavingUser.isEmpty())
        return;
    if (arrivingUser.compare(m_leavingUser, Qt::CaseInsensitive) == 0)
        return; // his windows come back once his log-in is set up
    sessionguard::beginGeneration();
    endLeavingUsersWindows();
}

void frmMain::endLeavingUsersWindows()
{
    const QString user = m_leavingUser;
    QList<QPointer<QWidget>> windows = sessionguard::windowsOf(m_leavingGeneration);
    for (const QPointer<QWidget> &w : m_windowsAway)
        if (w && !windows.contains(w))
            windows.append(w);
    QStringList captions;
    {
        const SessionEndScope ending;
        for (const QPointer<QWidget> &w : windows) {
            if (!w || w == this)
                continue;
            const QString caption = w->windowTitle().trimmed();
            if (!caption.isEmpty() && !captions.contains(caption))
                captions.append(caption);
            w->close();
            // A window that still refuses (a question answered for nobody) goes all the same.
            if (w && w->isVisible())
                w->hide();
        }
    }
    m_windowsAway.clear();
    m_leavingUser.clear();
    m_leavingRevenueID.clear();
    // The marks his result windows set are the workstation's to release now: his windows run
    // nothing any more.
    try {
        ReleaseHeldOngoingMarks(user);
    } catch (const std::exception &e) {
        qWarning("The ongoing marks of %s could not be released: %s", qPrintable(user), e.what());
    }
    // Said once the new user's main window is set up, so the line is read under his name.
    if (!captions.isEmpty())
        m_closedWindowsNotice = QStringLiteral("The windows %1 left open were closed: %2.")
                                    .arg(user, captions.join(QStringLiteral(", ")));
}

void frmMain::bringUserWindowsBack()
{
    Session &s = session();
    if (m_leavingUser.isEmpty())
        return;
    // He was working in that section; his windows read it.
    if (!m_leavingRevenueID.isEmpty() && m_leavingRevenueID != s.CurrentRevenueID) {
        SwitchSection(m_leavingRevenueID);
        SetSectionTitle();
    }
    for (const QPointer<QWidget> &w : m_windowsAway)
        if (w)
            w->show();
    m_windowsAway.clear();
    m_leavingUser.clear();
    m_leavingRevenueID.clear();
}

void frmMain::Logout(bool ExitProgram)
{
    Session &s = session();
    SetTimers(false);
    if (ExitProgram) {
        endProgram();
        return;
    }
    putUserWindowsAway();
    DisableAllRights();
    // The ending log-in row gets its log-out time while its connection is still open. The
    // component itself is kept, closed, while a handler of the leaving user's windows may still
    // hold its connection.
    CloseLoginSession();
    if (s.CurrentUser)
        s.CurrentUser->closeConnection();
    if (!sessionguard::staleHandlersRunning() && !QApplication::activeModalWidget())
        m_retiredUser.reset();
    if (s.CurrentUser)
        m_retiredUser = std::move(s.CurrentUser);
    s.resetForLogOff();
    SpellingEngine::release();
    s.CurrentUser = createUserComponent(QStringLiteral("UserComponent"));
    Login();
    if (m_unloaded || !s.CurrentUser || !s.CurrentUser->Connected())
        return;
    bringUserWindowsBack();
    SetTimers(true);
    CheckTimers();
    if (!m_closedWindowsNotice.isEmpty()) {
        const QString notice = std::exchange(m_closedWindowsNotice, QString());
        MsgBox(notice, vbInformation, appTitle());
    }
}

void frmMain::cmdLogOff_Click()
{
    whenOtherWindowsAreIdle([this] {
        // Each window asks what its own close asks; one kept open keeps the session.
        if (!closeUserWindows())
            return;
        Logout(false);
    });
}

void frmMain::cmdExit_Click()
{
    if (MsgBox(QStringLiteral("Want to Exit Program?"), vbYesNo | vbQuestion, appTitle()) != vbYes)
        return;
    whenOtherWindowsAreIdle([this] {
        if (!closeUserWindows())
            return;
        Logout(true);
    });
}

void frmMain::mnuExit_Click()
{
    whenOtherWindowsAreIdle([this] { close(); });
}

void frmMain::mnuLock_Click()
{
    whenOtherWindowsAreIdle([this] {
        SetTimers(false);
        showStandBy();
    });
}

void frmMain::showStandBy()
{
    // Nothing of the user's work stays in sight of the locked workstation.
    putUserWindowsAway();
    frmStandBy standBy(this);
    standBy.exec();
    if (standBy.choice() == frmStandBy::ExitProgram) {
        m_skipUpdateAtExit = true;
        endProgram();
        return;
    }
    // Unlocking is a new log-in: the timers run again only when it connects.
    Logout(false);
}

void frmMain::tmrIdle_Timer()
{
    const Session &s = session();
    // A leaving user's component is let go once none of his handlers can still hold it.
    if (m_retiredUser && !sessionguard::staleHandlersRunning() &&
        !QApplication::activeModalWidget())
        m_retiredUser.reset();
    double minutes = 0;
    try {
        minutes = compat::val(s.IdleLockMinutes);
    } catch (const std::exception &) {
        minutes = 0;
    }
    if (minutes <= 0)
        return;
    const qint64 seconds = std::llround(
        compat::vbRound(double(IdleMonitor::instance().idleMilliseconds()) / 1000.0, 0));
    lblCaption->setText(QLocale().toString(seconds));
    lblCaption->repaint();
    if (double(seconds) >= minutes * 60)
        Logout(false);
}

void frmMain::finishProgram()
{
    Session &s = session();
    SetTimers(false);
    // Whatever is still open goes with the program, without asking: the user was asked (or the
    // program ends at once, or on a log-in that did not connect).
    {
        const SessionEndScope ending;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w == this || !w->isVisible() || w->windowType() == Qt::Popup ||
                w->windowType() == Qt::ToolTip)
                continue;
            QPointer<QWidget> window(w);
            w->close();
            if (window && window->isVisible())
                window->hide();
        }
    }
    m_windowsAway.clear();
    m_leavingUser.clear();
    const bool connected = s.CurrentUser && s.CurrentUser->Connected();
    if (connected) {
        try {
            ReleaseHeldOngoingMarks();
        } catch (const std::exception &e) {
            qWarning("The ongoing marks of this workstation could not be released: %s", e.what());
        }
        if (!m_skipUpdateAtExit)
            RunUpdateBatch();
    }
    // The session ends here: its log-in row gets its log-out time while the connection is open.
    CloseLoginSession();
    if (s.CurrentUser) {
        s.CurrentUser->closeConnection();
        s.CurrentUser.reset();
    }
    m_retiredUser.reset();
    s.clearDoctorIdentity();
    emit programEnded();
}

} // namespace ris
