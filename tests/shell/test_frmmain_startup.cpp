#include "core/msgbox.h"
#include "core/session.h"
#include "platform/usercomponent/logindialog.h"
#include "shell/frmmain.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>

namespace ris {
namespace {

class FrmMainStartupTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addUser(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        // The start-up makes its own user component, which connects where the client is
        // configured to: this test's database.
        qputenv("RIS_DATABASE", settings().address().toUtf8());
        session().CurrentUser.reset();
    }
    void TearDown() override
    {
        qunsetenv("RIS_DATABASE");
        DbTest::TearDown();
    }
    static void logIn(const QString &code, const QString &password)
    {
        test::answerNextModal([code, password](QWidget *w) {
            auto *dialog = qobject_cast<LoginDialog *>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->txtEmployeeCode->setText(code);
            dialog->txtPassword->setText(password);
            dialog->cmdOK->click();
            if (dialog->isVisible())
                dialog->cmdCancel->click();
        });
    }
};

TEST_P(FrmMainStartupTest, SuccessfulLogInKeepsTheWindowWithTheUser)
{
    frmMain w;
    logIn(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
    w.Form_Load();
    EXPECT_FALSE(w.startupEnded());
    ASSERT_TRUE(session().CurrentUser);
    EXPECT_TRUE(session().CurrentUser->Connected());
    EXPECT_EQ(w.windowTitle(), appTitle());
    for (QTimer *t : {w.tmrIdle, w.tmrTimer, w.tmrHolidayNotice, w.tmrOPDComm})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
}

TEST_P(FrmMainStartupTest, LogInThatDoesNotConnectEndsTheProgramSilently)
{
    frmMain w;
    logIn(QStringLiteral("CLERK"), QStringLiteral("wrong"));
    w.Form_Load();
    EXPECT_TRUE(w.startupEnded());
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_FALSE(session().CurrentUser) << "closing the window releases the user component";
}

TEST_P(FrmMainStartupTest, UserComponentThatCannotBeCreatedIsNamed)
{
    frmMain w;
    failNextUserComponentCreation(QStringLiteral("Class not registered"));
    const int before = test::answeredModals();
    w.Form_Load();
    EXPECT_TRUE(w.startupEnded());
    EXPECT_EQ(test::answeredModals(), before) << "the log-in dialog must never be shown";
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    const auto &box = MsgBoxScript::shown().first();
    EXPECT_TRUE(box.text.startsWith(QLatin1String("(CurrentUser)")));
    EXPECT_TRUE(box.text.endsWith(QLatin1String(" Program Settings. ")));
    EXPECT_EQ(box.title, QStringLiteral("Diagnostic Imaging System"));
    EXPECT_EQ(box.style & 0x70, int(vbCritical));
}

RIS_DB_TEST_SUITE(FrmMainStartupTest);

} // namespace
} // namespace ris
