// VerifyUserLogin through the user verifier's prompt: the code of the last success is the acting
// user, and a refusal or a cancel keeps it.
#include "core/audit.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/verifyuser.h"
#include "platform/components/components.h"
#include "platform/components/verifierdialog.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ris;

namespace {

class VerifyUserLoginTest : public test::DbTest {
protected:
    // GONE gets a known password and is then made inactive, so its refusal with the right password
    // comes from IsActive alone.
    void arrange() override
    {
        session().UserVerifier = components::createComponent<components::UserVerifierComponent>();
        addUser(QStringLiteral("NURSE"), QStringLiteral("pw one"));
        addUser(QStringLiteral("GONE"), QStringLiteral("gone"));
        conn().execute(QStringLiteral(
            "UPDATE password.tbPasswordMain SET IsActive = '0' WHERE EmployeeID = 'GONE'"));
    }

    // Answers the prompt with a code and password (OK), or cancels it when `code` is null.
    bool verify(const char *code, const char *password = "")
    {
        // The answer has to be set up before VerifyUserLogin(), which does not return until its
        // prompt is closed. The code and password are captured by value for use inside the prompt.
        test::answerNextModal([=, this](QWidget *w) {
            auto *prompt = qobject_cast<components::VerifierDialog *>(w);
            // A failed assertion leaves only this lambda, not verify().
            ASSERT_NE(prompt, nullptr);
            title = prompt->windowTitle();
            if (!code) {
                prompt->cmdCancel->click();
                return;
            }
            prompt->txtEmployeeCode->setText(QString::fromUtf8(code));
            prompt->txtPassword->setText(QString::fromUtf8(password));
            prompt->cmdOK->click();
        });
        return VerifyUserLogin();
    }

    QString title;
};

TEST_P(VerifyUserLoginTest, AFailureAfterASuccessKeepsTheEarlierCode)
{
    session().SetupLoginID = true;
    // The code is trimmed and matched without regard to case, and NURSE is what gets stored. The
    // password must match exactly, as the refusal of "PW ONE" below shows.
    ASSERT_TRUE(verify(" nurse ", "pw one"));
    EXPECT_EQ(title, QStringLiteral("Administrator Rights Only"));
    EXPECT_EQ(session().VerifiedEmployeeID, QStringLiteral("NURSE"));
    EXPECT_EQ(ActingUser(), QStringLiteral("NURSE"));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // These fields are read after the login to show which rights VerifyUserLogin() asked the
    // component to check.
    const components::UserVerifierComponent &v = *session().UserVerifier;
    EXPECT_EQ(v.PasswordDeptCode, QStringLiteral("00"));
    EXPECT_EQ(v.PasswordRightCode, QStringLiteral("1"));
    EXPECT_EQ(v.employeerightcode, QStringLiteral("30"));

    struct Refusal {
        const char *code, *password;
    };
    // In order: password in the wrong case, no password, no code, an inactive user, an unknown
    // user, and a cancelled prompt.
    const Refusal refusals[] = {{"NURSE", "PW ONE"}, {"NURSE", ""},   {"", "pw one"},
                                {"GONE", "gone"},    {"NOBODY", "x"}, {nullptr, nullptr}};
    for (const Refusal &r : refusals) {
        // Cleared for each refusal, so the size check below means exactly one message per attempt.
        MsgBoxScript::clear();
        EXPECT_FALSE(verify(r.code, r.password)) << (r.code ? r.code : "(cancel)");
        ASSERT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(MsgBoxScript::shown().first().text, QStringLiteral("Access denied!"));
        EXPECT_EQ(MsgBoxScript::shown().first().title, QStringLiteral("Unauthorized user"));
        EXPECT_EQ(MsgBoxScript::shown().first().style, vbInformation);
        // The refused code must not replace NURSE, nor may a refusal empty the field.
        EXPECT_EQ(session().VerifiedEmployeeID, QStringLiteral("NURSE"));
    }

    // The verified code outlives the log-in it was given in.
    session().resetForLogOff();
    EXPECT_EQ(session().VerifiedEmployeeID, QStringLiteral("NURSE"));
}

TEST_P(VerifyUserLoginTest, WithoutTheVerifierTheCallFails)
{
    // Without the component there is no prompt to answer, so the call throws instead of returning
    // false as a refusal does.
    session().UserVerifier.reset();
    EXPECT_THROW(VerifyUserLogin(), std::runtime_error);
    EXPECT_TRUE(session().VerifiedEmployeeID.isEmpty());
}

RIS_DB_TEST_SUITE(VerifyUserLoginTest);

} // namespace
