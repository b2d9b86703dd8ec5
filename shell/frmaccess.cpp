/*
 * Asks for one password and keeps the answer as a flag that outlives the window. Each showing
 * starts through exec, which resets the flag and the box; Enter then runs the check against the
 * database and closes the window.
 */
#include "shell/frmaccess.h"

#include "core/controls.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/keys.h"
#include "database/dberror.h"
#include "database/hospitalpassword.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ris {

frmAccess::frmAccess()
{
    setObjectName(QStringLiteral("frmAccess"));
    setWindowTitle(QStringLiteral("ENTER PASSWORD :"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    Frame1 = makeGroup(this, QStringLiteral("Frame1"));
    txtPassword = new QLineEdit(Frame1);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txtPassword->setMaxLength(128);
    txtPassword->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    auto *inner = new QVBoxLayout(Frame1);
    inner->addWidget(txtPassword);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    onKeyPress(txtPassword, [this](int &key) { txtPassword_KeyPress(key); });
}

int frmAccess::exec()
{
    m_canAccess = false;
    txtPassword->clear();
    txtPassword->setFocus();
    return QDialog::exec();
}

// Any key first takes back an earlier yes, and only Enter (13) goes on to the check.
void frmAccess::txtPassword_KeyPress(int &keyAscii)
{
    m_canAccess = false;
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    try {
        m_canAccess = db::checkHospitalPassword(session().connection(), txtPassword->text());
    } catch (const db::DbError &e) {
        ShowFailure(e, QStringLiteral("The password could not be checked."));
        // A check that could not run leaves the window open with the text in place, so Enter can
        // be pressed again.
        return;
    }
    txtPassword->clear();
    // A wrong password closes the window with Accepted just as the right one does, so callers must
    // read CanAccess and not the result of exec.
    accept();
}

} // namespace ris
