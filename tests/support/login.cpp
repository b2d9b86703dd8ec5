/*
 * Log-ins are answered ahead of time: each helper queues a handler through answerNextModal and
 * returns at once, and the handler runs later, inside the event loop of the dialog that the caller
 * goes on to open. A helper therefore has to be called before the code that shows the dialog.
 */
#include "tests/support/login.h"

#include "core/msgbox.h"
#include "core/session.h"
#include "platform/usercomponent/logindialog.h"
#include "shell/frmmain.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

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

void startMainWindow(std::unique_ptr<frmMain> &main, const QString &code,
                     const QString &password)
{
    main = std::make_unique<frmMain>();
    // Queued before Form_Load(), which does not return until its log-in dialog has been answered.
    logInNext(code, password);
    main->Form_Load();
    QStringList shown;
    // The texts of the message boxes go into the failure message, to tell why the start-up ended.
    for (const MsgBoxScript::Shown &m : MsgBoxScript::shown())
        shown << m.text;
    ASSERT_FALSE(main->startupEnded()) << shown.join(QLatin1String(" | ")).toStdString();
    ASSERT_EQ(session().CurrentEmployeeID.toUpper(), code.toUpper());
    main->show();
}

} // namespace ris::test
