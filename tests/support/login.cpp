#include "tests/support/login.h"

#include "platform/usercomponent/logindialog.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris::test {

void logInNext(const QString &code, const QString &password)
{
    answerNextModal([code, password](QWidget *w) {
        auto *dialog = qobject_cast<LoginDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->txtEmployeeCode->setText(code);
        dialog->txtPassword->setText(password);
        dialog->cmdOK->click();
        if (dialog->isVisible())
            dialog->cmdCancel->click();
    });
}

void cancelNextLogIn()
{
    answerNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<LoginDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->cmdCancel->click();
    });
}

} // namespace ris::test
