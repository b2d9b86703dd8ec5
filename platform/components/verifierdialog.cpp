/*
 * Builds a modal prompt for an employee code and password and leaves the checking to its caller.
 * Both buttons go straight to QDialog's own slots, so the outcome is the dialog's result code and
 * the typed texts are read from the public line edits while the dialog object still exists.
 * Nothing here looks at what was typed, not even whether it is empty.
 */
#include "platform/components/verifierdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris::components {

VerifierDialog::VerifierDialog(const QString &title, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserVerifier"));
    setWindowTitle(title);
    setModal(true);

    fraLogin = new QGroupBox(QStringLiteral("Log in again to continue"), this);
    fraLogin->setObjectName(QStringLiteral("fraLogin"));
    // The boxes and labels belong to the frame because the grid below is the frame's layout.
    txtEmployeeCode = new QLineEdit(fraLogin);
    txtEmployeeCode->setObjectName(QStringLiteral("txtEmployeeCode"));
    txtEmployeeCode->setMaxLength(20);
    txtPassword = new QLineEdit(fraLogin);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    // Shows a mask character for each one typed; text() still returns the password itself.
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(128);
    lblEmployeeCode = new QLabel(QStringLiteral("&Employee code:"), fraLogin);
    lblEmployeeCode->setObjectName(QStringLiteral("lblEmployeeCode"));
    lblEmployeeCode->setBuddy(txtEmployeeCode);
    lblPassword = new QLabel(QStringLiteral("&Password:"), fraLogin);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    lblPassword->setBuddy(txtPassword);

    auto *grid = new QGridLayout(fraLogin);
    grid->addWidget(lblEmployeeCode, 0, 0);
    grid->addWidget(txtEmployeeCode, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 28);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter in either box presses OK.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraLogin);
    layout->addLayout(buttons);
    // The window keeps the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Chained pair by pair, each call starting from the widget the one before ended with; keep
    // that order when adding a field.
    setTabOrder(txtEmployeeCode, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtEmployeeCode->setFocus();
}

} // namespace ris::components
