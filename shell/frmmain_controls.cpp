// How the main window's controls are wired: the rights that switch them, the access keys they
// leave to the menus, and the hover panels of the main buttons.

#include "shell/frmmain.h"

#include "core/controls.h"
#include "core/mainwindowsignals.h"
#include "core/rightstable.h"
#include "core/session.h"
#include "core/twips.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace ris {

namespace {

frmMain *g_current = nullptr;

} // namespace

frmMain *frmMain::current()
{
    return g_current;
}

void frmMain::registerCurrent(bool on)
{
    if (on)
        g_current = this;
    else if (g_current == this)
        g_current = nullptr;
}

void frmMain::connectWindowSignals()
{
    // Only the current main window answers, as when the windows called it themselves.
    MainWindowSignals &windows = MainWindowSignals::instance();
    connect(&windows, &MainWindowSignals::sectionSwitched, this, [this] {
        if (current() == this)
            SetSectionTitle();
    });
    connect(&windows, &MainWindowSignals::dischargeNoticesSeen, this, [this] {
        if (current() == this)
            StopDischargeAnnouncements();
    });
    connect(&windows, &MainWindowSignals::dischargeNoticesClosed, this, [this] {
        if (current() == this)
            tmrNotice->start();
    });
    connect(&windows, &MainWindowSignals::patientClearingClosed, this, [this] {
        if (current() != this)
            return;
        tmrMerlin->start();
        tmrNotice->start();
    });
}

void frmMain::createRightsControls()
{
    connectNavigation();
    // The main window takes its rights from its start-up (UserSetup) and follows every change;
    // a right that gives a caption may give a button an access key a menu already has.
    onRightsChanged(this, [this] {
        applyRights(this, objectName());
        yieldAccessKeysToMenus();
    });
    yieldAccessKeysToMenus();
}

void frmMain::yieldAccessKeysToMenus()
{
    // Alt+F opens "&File" and Alt+R "&Request", as in every menu-bar program: the buttons keep
    // their captions ("&File Numbers Inquiry", "&Receivable Entry", "&Results") but not the key.
    QList<QKeySequence> titles;
    for (QAction *a : menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty())
            titles << key;
    }
    for (QPushButton *b : findChildren<QPushButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        if (!key.isEmpty() && titles.contains(key))
            b->setShortcut(QKeySequence());
    }
}

void frmMain::ResetMenuPanels()
{
    m_hoverIndex = -1;
    // The maintenance panel stands 2520 twips from the window's left edge.
    m_centre->setColumnMinimumWidth(0, twipsToPx(2520, this) - m_centre->contentsMargins().left());
}

void frmMain::cmdMain_MouseMove(int index)
{
    if (index == m_hoverIndex)
        return;
    m_hoverIndex = index;
    pctRequest->setVisible(index == 1);
    pctMaintenance->setVisible(index == 2);
}

bool frmMain::itemReachable(const QAction *item)
{
    if (!item || !item->isEnabled() || !item->isVisible())
        return false;
    // Up through the menus that hold it, to the menu bar.
    for (QObject *holder : item->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(holder);
        if (menu && !itemReachable(menu->menuAction()))
            return false;
    }
    return true;
}

} // namespace ris
