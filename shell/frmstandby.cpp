/*
 * Builds the modal window of a locked workstation and records which of its three buttons ended it.
 * Each button goes through finish, which stores the choice and raises a flag before it accepts the
 * dialog; closeEvent lets the window close only once that flag is up. The constructor paints dark
 * colours first, then Form_Load lays the colour scheme over them when one is set up and shows the
 * current user's initials.
 */
#include "shell/frmstandby.h"

#include "core/colorscheme.h"
#include "core/controls.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "platform/usercomponent/usercomponent.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// Each call starts from the widget's present palette, so Form_Load can set Window and then
// WindowText on a label without losing the first colour.
void paint(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// CustomizeWindowHint with only the title hint gives a title bar without a close button.
frmStandBy::frmStandBy(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(appTitle());
    setModal(true);

    fraDetail = makeFrame(this, QStringLiteral("fraDetail"), QFrame::Box);
    auto *detail = new QVBoxLayout(fraDetail);
    detail->setContentsMargins(40, 24, 40, 24);
    detail->setSpacing(10);
    lblStandBy =
        makeLabel(fraDetail, QStringLiteral("lblStandBy"), QStringLiteral("STAND-BY MODE"));
    QFont big = lblStandBy->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    lblStandBy->setFont(big);
    lblStandBy->setAlignment(Qt::AlignCenter);
    Label1 =
        makeLabel(fraDetail, QStringLiteral("Label1"), QStringLiteral("SYSTEM IDLE Auto-Lock"));
    Label1->setAlignment(Qt::AlignCenter);
    lblUser = makeLabel(fraDetail, QStringLiteral("lblUser"));
    lblUser->setAlignment(Qt::AlignCenter);
    for (QLabel *l : {lblStandBy, Label1, lblUser})
        detail->addWidget(l);

    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("&Unlock"));
    cmdChangeUser =
        makeButton(this, QStringLiteral("cmdChangeUser"), QStringLiteral("&Login / Log Out"));
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit Program"));
    // Enter therefore counts as Unlock.
    cmdOK->setDefault(true);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdOK, cmdChangeUser, cmdExit})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(fraDetail);
    layout->addLayout(buttons);
    // A fixed single border: the window keeps the size its contents give it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    paint(this, QPalette::Window, QColor(64, 64, 64));
    for (QLabel *l : {lblStandBy, Label1, lblUser})
        paint(l, QPalette::WindowText, Qt::white);
    paint(fraDetail, QPalette::Window, QColor(64, 64, 64));

    connectHandler(cmdOK, &QPushButton::clicked, this, [this] { finish(Unlock); });
    connectHandler(cmdChangeUser, &QPushButton::clicked, this, [this] { finish(ChangeUser); });
    connectHandler(cmdExit, &QPushButton::clicked, this, [this] { finish(ExitProgram); });
    // Comes after the default colours are painted, since it overrides them.
    Form_Load();
}

void frmStandBy::Form_Load()
{
    const Session &s = session();
    if (s.SetupColorScheme) {
        const ColorScheme scheme = ReadColorScheme();
        paint(this, QPalette::Window, scheme.BackColor);
        paint(fraDetail, QPalette::Window, scheme.BackColor);
        // lblStandBy is not in this list and keeps the white text given by the constructor.
        for (QLabel *l : {Label1, lblUser}) {
            paint(l, QPalette::Window, scheme.BandColor);
            paint(l, QPalette::WindowText, scheme.OtherColor);
        }
    }
    // With no current user the label shows its caption without initials.
    lblUser->setText(QStringLiteral("Current User Initials: ") +
                     (s.CurrentUser ? s.CurrentUser->Initial() : QString()));
}

// The choice and the flag are set before accept(), so a close event from then on is let through
// and the caller finds the choice ready when the dialog returns.
void frmStandBy::finish(Choice choice)
{
    m_choice = choice;
    m_finishing = true;
    accept();
}

void frmStandBy::reject()
{
    // Escape (and any other way of cancelling) leaves the workstation locked.
}

void frmStandBy::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open, so a close request from the window system has
    // no effect before a button is pressed.
    RunHandler([&] {
        if (m_finishing)
            event->accept();
        else
            event->ignore();
    });
}

} // namespace ris
