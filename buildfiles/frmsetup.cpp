#include "buildfiles/frmsetup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

frmSetup::frmSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    Command2 = new QPushButton(QStringLiteral("CLOSE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    // CLOSE is the cancel button: Esc presses it too (QDialog's own Esc handling).
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 480);
}

} // namespace ris
