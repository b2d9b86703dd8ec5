/*
 * Builds a settings window with two buttons: CLOSE rejects the dialog, and the administrator
 * button shows a notice and then opens frmRequestNumEntry. Nothing is cancelled by the code here
 * itself.
 */
#include "buildfiles/frmsetup.h"

#include "core/msgbox.h"
#include "results/signing/frmrequestnumentry.h"
#include "shell/showshared.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmSetup::frmSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Settings"));
    auto *layout = new QVBoxLayout(this);
    cmdDeleteResult = new QPushButton(QStringLiteral("[Administrator] - Cancel Result"), this);
    cmdDeleteResult->setObjectName(QStringLiteral("cmdDeleteResult"));
    // Keeps Enter from pressing the cancellation button by way of the dialog's auto-default
    // handling.
    cmdDeleteResult->setAutoDefault(false);
    auto *admin = new QHBoxLayout;
    admin->addWidget(cmdDeleteResult);
    admin->addStretch();
    layout->addLayout(admin);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    Command2 = new QPushButton(QStringLiteral("CLOSE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    // CLOSE is the cancel button: Esc presses it too (QDialog's own Esc handling).
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDeleteResult, &QPushButton::clicked, this, &frmSetup::cmdDeleteResult_Click);
    resize(640, 480);
}

// The notice offers no choice: its answer is not looked at, so the request number window opens
// however the box is closed.
void frmSetup::cmdDeleteResult_Click()
{
    MsgBox(QStringLiteral("You are about to cancel doctor's reading!"), vbInformation,
           QStringLiteral("ADMINISTRATOR RIGHT!"));
    showShared<frmRequestNumEntry>();
}

} // namespace ris
