// How a session of the main window ends: log-off and the next log-in, the lock, the idle
// log-off and the ways out of the program.

#include "shell/frmmain.h"

#include "core/compat.h"
#include "core/controls.h"
#include "core/idle.h"
#include "core/msgbox.h"
#include "core/rights.h"
#include "core/session.h"
#include "platform/spelling/spellingengine.h"
#include "platform/usercomponent/usercomponent.h"
#include "shell/frmstandby.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

namespace ris {

void frmMain::createSessionControls()
{
    connect(cmdLogOff, &QPushButton::clicked, this, &frmMain::cmdLogOff_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(mnuLock, &QAction::triggered, this, &frmMain::mnuLock_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    // Exit is the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdExit, &QPushButton::click);
    // Idle time counts from the first input the program sees.
    IdleMonitor::instance();
}

void frmMain::Logout(bool ExitProgram)
{
    Session &s = session();
    SetTimers(false);
    if (ExitProgram) {
        RunUpdateBatch();
        endProgram();
        return;
    }
    DisableAllRights();
    // Closes the ending log-in row and the connection, and lets the user component go.
    s.resetForLogOff();
    SpellingEngine::release();
    s.CurrentUser = createUserComponent(QStringLiteral("UserComponent"));
    Login();
    if (m_unloaded || !s.CurrentUser || !s.CurrentUser->Connected())
        return;
    SetTimers(true);
    CheckTimers();
}

void frmMain::cmdLogOff_Click()
{
    Logout(false);
}

void frmMain::cmdExit_Click()
{
    if (MsgBox(QStringLiteral("Want to Exit Program?"), vbYesNo | vbQuestion, appTitle()) == vbYes)
        Logout(true);
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::mnuLock_Click()
{
    SetTimers(false);
    showStandBy();
}

void frmMain::showStandBy()
{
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

} // namespace ris
