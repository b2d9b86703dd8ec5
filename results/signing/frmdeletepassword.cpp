/*
 * Checks an employee code and password with a stored procedure and hands the outcome to the caller
 * through `OKProceed` and `VerifyID`. The password is enciphered before it is sent, and a returned
 * row means the pair is accepted. Both results are set just before the dialog is accepted, so they
 * are to be read after it closes.
 */
#include "results/signing/frmdeletepassword.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/modencryption.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "database/connection.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace ris {

frmDeletePassword::frmDeletePassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDeletePassword"));
    setWindowTitle(QStringLiteral("Password"));
    setModal(true);
    auto *root = new QVBoxLayout(this);
    lblRemarks = makeLabel(this, QStringLiteral("lblRemarks"),
                           QStringLiteral("Please input your Employee Code and Password."));
    root->addWidget(lblRemarks);
    auto *form = new QFormLayout;
    txtEmployeeID = new QLineEdit(this);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Employee Code :"), txtEmployeeID);
    form->addRow(QStringLiteral("Password :"), txtPassword);
    root->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdEnter = makeButton(this, QStringLiteral("cmdEnter"), QStringLiteral("&Enter"));
    cmdEnter->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    buttons->addWidget(cmdEnter);
    root->addLayout(buttons);

    const Session &s = session();
    // Only a suggestion: the box stays editable, so somebody other than the logged-in user can
    // give a code. With no current user it starts empty.
    txtEmployeeID->setText(s.CurrentUser ? s.CurrentUser->employeecode() : QString());
    connectHandler(cmdEnter, &QPushButton::clicked, this, &frmDeletePassword::cmdEnter_Click);
    connectHandler(txtPassword, &QLineEdit::returnPressed, this,
                   &frmDeletePassword::cmdEnter_Click);
    txtPassword->setFocus();
}

// Runs for the button and for Return in the password box. A refused pair or a failed check leaves
// the dialog open and both results untouched.
void frmDeletePassword::cmdEnter_Click()
{
    const QString code = txtEmployeeID->text().trimmed();
    try {
        // Outer spaces are dropped from both entries, and the password is trimmed before it is
        // enciphered, since the enciphered text is what the procedure receives.
        const db::RecordSet rs =
            session().connection().call(QStringLiteral("RADIOLOGY..spRadio_CheckIfCanVerify"),
                                        {session().BaseRevenueID, code,
                                         EncryptDecrypt(QStringLiteral("E"), VerifyCipherKey(),
                                                        txtPassword->text().trimmed())});
        // No row is the only sign of refusal, so the message cannot say whether the code or the
        // password was wrong.
        if (rs.eof()) {
            MsgBox(QStringLiteral("User Name or Password may not be valid!"), vbExclamation);
            return;
        }
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The employee code and password could not be checked."));
        return;
    }
    m_ok = true;
    // The code as it was checked, without outer spaces, not whatever the box holds later.
    m_verifyId = code;
    accept();
}

} // namespace ris
