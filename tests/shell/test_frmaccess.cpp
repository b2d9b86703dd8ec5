// frmAccess: the hospital password, checked against its salted hash, gives CanAccess; anything
// else, and the close box, leaves it False.
#include "core/msgbox.h"
#include "database/hospitalpassword.h"
#include "shell/frmaccess.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QTest>

using namespace ris;

namespace {

// Every test drives the one shared window that instance() returns, so whatever a showing leaves in
// it is still there when the next begins.
class FrmAccessTest : public test::DbTest {
protected:
    // The row must exist before a password can be set: with the table emptied, setHospitalPassword
    // returns false, as NoPasswordSetLetsNobodyIn checks.
    void arrange() override
    {
        conn().execute(QStringLiteral("INSERT INTO patient_data.tbHospitalInfo (HospitalInfoID, "
                                      "ClientName) VALUES (1, 'X')"));
    }

    // Types `text` and presses Enter, or closes the window with its close box when `enter` is
    // false. The result is CanAccess after the window has closed.
    bool show(const QString &text, bool enter = true)
    {
        // Armed before exec(), which blocks until the window closes. The checks inside run before
        // any typing, so a True or a text left by the last showing fails here.
        test::answerNextModal([=](QWidget *w) {
            auto *access = qobject_cast<frmAccess *>(w);
            ASSERT_NE(access, nullptr);
            EXPECT_FALSE(access->CanAccess());
            EXPECT_TRUE(access->txtPassword->text().isEmpty());
            QTest::keyClicks(access->txtPassword, text);
            if (enter)
                QTest::keyClick(access->txtPassword, Qt::Key_Return);
            else
                access->close();
        });
        frmAccess::instance().exec();
        EXPECT_FALSE(frmAccess::instance().isVisible());
        return frmAccess::instance().CanAccess();
    }
};

TEST_P(FrmAccessTest, OnlyTheHospitalPasswordExactlyAsSetPasses)
{
    ASSERT_TRUE(db::setHospitalPassword(conn(), QStringLiteral("Open Sesame")));
    // What is stored is an argon2id hash string, not the typed words, so comparing the column with
    // the typed text could not work.
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT OPDPassword FROM patient_data.tbHospitalInfo"))
                    .text(QStringLiteral("OPDPassword"))
                    .startsWith(QStringLiteral("$argon2id$")));
    struct Case {
        const char *typed;
        bool passes;
    };
    // The wrong entries differ from the password in one way each: letter case, a trailing space,
    // nothing typed, a leading part. The right one comes first, so a True carried over would show
    // in the rows after it.
    const Case cases[] = {{"Open Sesame", true},
                          {"open sesame", false},
                          {"Open Sesame ", false},
                          {"", false},
                          {"Open", false}};
    for (const Case &c : cases)
        EXPECT_EQ(show(QString::fromLatin1(c.typed)), c.passes) << c.typed;
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(FrmAccessTest, TheCloseBoxAfterATrueShowingGivesFalse)
{
    db::setHospitalPassword(conn(), QStringLiteral("pass"));
    ASSERT_TRUE(show(QStringLiteral("pass")));
    // The value outlives the window until the next showing.
    EXPECT_TRUE(frmAccess::instance().CanAccess());
    // The right password is typed but Enter is not pressed: typing alone must not give True.
    EXPECT_FALSE(show(QStringLiteral("pass"), false));
    EXPECT_FALSE(show(QString(), false));
}

TEST_P(FrmAccessTest, NoPasswordSetLetsNobodyIn)
{
    // An empty box with an empty stored value passed once; now nothing does.
    EXPECT_FALSE(show(QString()));
    // Three states without a password are tried: the column as arrange() left it, an empty string,
    // and no row at all.
    conn().execute(QStringLiteral("UPDATE patient_data.tbHospitalInfo SET OPDPassword = ''"));
    EXPECT_FALSE(show(QString()));
    conn().execute(QStringLiteral("DELETE FROM patient_data.tbHospitalInfo"));
    EXPECT_FALSE(show(QStringLiteral("pass")));
    EXPECT_FALSE(db::setHospitalPassword(conn(), QStringLiteral("pass")));
}

TEST_P(FrmAccessTest, AFailedReadIsShownAndLeavesThePromptOpen)
{
    db::setHospitalPassword(conn(), QStringLiteral("pass"));
    conn().execute(QStringLiteral("DROP TABLE patient_data.tbHospitalInfo"));
    test::answerNextModal([](QWidget *w) {
        auto *access = qobject_cast<frmAccess *>(w);
        ASSERT_NE(access, nullptr);
        QTest::keyClicks(access->txtPassword, QStringLiteral("pass"));
        QTest::keyClick(access->txtPassword, Qt::Key_Return);
        EXPECT_TRUE(access->isVisible());
        EXPECT_FALSE(access->CanAccess());
        // The prompt is still open after the failed read, so the handler has to close it or exec()
        // would not return.
        access->close();
    });
    frmAccess::instance().exec();
    EXPECT_FALSE(frmAccess::instance().CanAccess());
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown().first().style, vbCritical);
}

RIS_DB_TEST_SUITE(FrmAccessTest);

} // namespace
