/*
 * Checks logging in, from the user component's own calls and its dialog down to the stored
 * password hashes. The database tests share seeded employees and work on the session's current
 * user, calling logIn directly or letting ShowMain open the modal dialog. The unreachable-server
 * tests build a component of their own and point it at an address where no server answers. The
 * last tests look at the hash functions and at how a component is created when creation fails.
 */
#include "database/dberror.h"
#include "database/passwordhash.h"
#include "platform/usercomponent/logindialog.h"
#include "platform/usercomponent/usercomponent.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace ris {
namespace {

using test::DbTest;
using Result = UserComponent::LogInResult;

class UserComponentTest : public DbTest {
protected:
    // Runs before the test bodies and gives them two employees who can log in and one who cannot.
    void arrange() override
    {
        // ADMIN gets the extra flag and the rights letters "AS"; CLERK is added without either, so
        // the two differ in CheckUserSettings and HAVE_RIGHTS.
        addUser(QStringLiteral("ADMIN"), QStringLiteral("s3cret"), true, QStringLiteral("AS"));
        addUser(QStringLiteral("CLERK"), QStringLiteral("clerkpw"));
        // GONE shares CLERK's hash, so "clerkpw" is its right password and IsActive '0' is the one
        // reason left to refuse it.
        conn().execute(QStringLiteral("INSERT INTO password.tbPasswordMain (EmployeeID, "
                                      "PasswordHash, IsActive) SELECT 'GONE', PasswordHash, '0' "
                                      "FROM password.tbPasswordMain WHERE EmployeeID = 'CLERK'"));
    }
    // The same component answers throughout a test, so what one logIn leaves behind is still there
    // at the next.
    UserComponent &user() { return *session().CurrentUser; }
};

TEST_P(UserComponentTest, RightPasswordConnectsAndFillsIdentity)
{
    // The blanks round the code are dropped before the lookup, as employeecode() then gives
    // "ADMIN" without them.
    EXPECT_EQ(user().logIn(QStringLiteral(" ADMIN "), QStringLiteral("s3cret")), Result::Connected);
    EXPECT_TRUE(user().Connected());
    EXPECT_EQ(user().employeecode(), QStringLiteral("ADMIN"));
    EXPECT_EQ(user().employeename(), QStringLiteral("FIRSTADMIN LASTADMIN"));
    EXPECT_EQ(user().Initial(), QStringLiteral("ADM"));
    EXPECT_TRUE(user().CheckUserSettings());
    EXPECT_TRUE(user().HAVE_RIGHTS(QStringLiteral("A")));
    // Rights compare without regard to case: "s" is found in "AS".
    EXPECT_TRUE(user().HAVE_RIGHTS(QStringLiteral("s")));
    EXPECT_FALSE(user().HAVE_RIGHTS(QStringLiteral("X")));
    // An empty right must be refused expressly, because a plain QString search finds an empty
    // string in "AS" and would grant it.
    EXPECT_FALSE(user().HAVE_RIGHTS(QString()));
    EXPECT_TRUE(user().serverpassword().isEmpty());
    EXPECT_FALSE(user().ServerName().isEmpty());

    // A second log-in on a component that is still connected must replace the whole identity; if
    // ADMIN's rights stayed behind, CLERK would hold "A".
    EXPECT_EQ(user().logIn(QStringLiteral("CLERK"), QStringLiteral("clerkpw")), Result::Connected);
    EXPECT_FALSE(user().CheckUserSettings());
    EXPECT_FALSE(user().HAVE_RIGHTS(QStringLiteral("A")));
}

TEST_P(UserComponentTest, RefusalsGiveOneMessageAndWriteNothing)
{
    // NOHASH is active but has no hash to compare with, so the refusal has to come from the empty
    // column and still cost one verification.
    conn().execute(QStringLiteral(
        "INSERT INTO password.tbPasswordMain (EmployeeID, IsActive) VALUES ('NOHASH', '1')"));
    // Counted after NOHASH is added, so the comparison at the end covers the log-in attempts
    // alone.
    const auto before =
        conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM password.tbPasswordMain"))
            .field(QStringLiteral("n"))
            .toInt();
    struct Case {
        const char *code;
        const char *password;
        Result expected;
    };
    // Refused means that a code and a password were both given; EmptyCode covers a missing code, a
    // code of blanks and also a missing password. The lower-case "gone" shows that a code matched
    // in another case does not get round the disabled flag.
    const Case cases[] = {
        {"ADMIN", "wrong", Result::Refused},  {"NOBODY", "s3cret", Result::Refused},
        {"GONE", "clerkpw", Result::Refused}, {"gone", "clerkpw", Result::Refused},
        {"NOHASH", "x", Result::Refused},     {"", "s3cret", Result::EmptyCode},
        {"   ", "s3cret", Result::EmptyCode}, {"ADMIN", "", Result::EmptyCode},
    };
    QString refusedText;
    for (const Case &c : cases) {
        // The counter keeps running across log-ins, so one attempt is measured as the difference
        // before and after it.
        const int verifications = db::passwordVerifications();
        EXPECT_EQ(user().logIn(QString::fromLatin1(c.code), QString::fromLatin1(c.password)),
                  c.expected)
            << c.code;
        // An unknown code, a disabled user and a wrong password each run the hash function once,
        // so none answers faster than the others.
        EXPECT_EQ(db::passwordVerifications() - verifications,
                  c.expected == Result::Refused ? 1 : 0)
            << c.code;
        EXPECT_FALSE(user().Connected()) << c.code;
        EXPECT_FALSE(user().lastMessage().contains(QLatin1String("s3cret")));
        if (c.expected == Result::Refused ? 1 : 0) {
            // The first refusal sets the text that the later ones are held to; EmptyCode has a
            // message of its own and stays out of the comparison.
            if (refusedText.isEmpty())
                refusedText = user().lastMessage();
            EXPECT_EQ(user().lastMessage(), refusedText)
                << "the message must not tell which field was wrong";
        }
    }
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM password.tbPasswordMain"))
                  .field(QStringLiteral("n"))
                  .toInt(),
              before);
}

TEST_P(UserComponentTest, CodeMatchesInAnyCaseAndComesBackAsStored)
{
    // ADMIN alone would pass if the typed code were just upper-cased. "MixCase" can come back from
    // "mIxCaSe" only if the code is read from the stored row.
    addUser(QStringLiteral("MixCase"), QStringLiteral("mixpw"));
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {{"admin", "ADMIN"},     {"Admin", "ADMIN"},     {"ADMIN", "ADMIN"},
                 {"mixcase", "MixCase"}, {"MIXCASE", "MixCase"}, {"mIxCaSe", "MixCase"}};
    for (const auto &c : cases) {
        const QString password = QString::fromLatin1(c.stored) == QLatin1String("ADMIN")
                                     ? QStringLiteral("s3cret")
                                     : QStringLiteral("mixpw");
        EXPECT_EQ(user().logIn(QString::fromLatin1(c.typed), password), Result::Connected)
            << c.typed;
        EXPECT_EQ(user().employeecode(), QString::fromLatin1(c.stored)) << c.typed;
    }
}

TEST_P(UserComponentTest, DialogRetriesThenCancels)
{
    // The handler is set up before ShowMain, which does not return while its dialog is open. The
    // ASSERT inside leaves the handler alone, not the test.
    test::answerNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<LoginDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->txtEmployeeCode->setText(QStringLiteral("ADMIN"));
        dialog->txtPassword->setText(QStringLiteral("wrong"));
        dialog->cmdOK->click();
        // Lets the layout take in the new message before its sizes are measured.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->lblMessage->text(),
                  QStringLiteral("Log-in failed. The employee code or the password is not right."));
        // The whole refusal shows: no line of it wraps out of sight, no bar narrows it.
        const QWidget *viewport = dialog->scrMessage->viewport();
        EXPECT_GE(viewport->height(), dialog->lblMessage->heightForWidth(viewport->width()));
        EXPECT_GE(viewport->width(), dialog->lblMessage->width());
        EXPECT_FALSE(dialog->scrMessage->verticalScrollBar()->isVisible());
        EXPECT_TRUE(dialog->txtPassword->text().isEmpty());
        // Cancelling after a refusal ends the dialog, so ShowMain returns with the component still
        // not connected.
        dialog->cmdCancel->click();
    });
    user().ShowMain();
    EXPECT_FALSE(user().Connected());
}

TEST_P(UserComponentTest, DialogLogsIn)
{
    test::answerNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<LoginDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->txtEmployeeCode->setText(QStringLiteral("CLERK"));
        dialog->txtPassword->setText(QStringLiteral("clerkpw"));
        // No click on Cancel follows: a right password closes the dialog by itself.
        dialog->cmdOK->click();
    });
    user().ShowMain();
    EXPECT_TRUE(user().Connected());
    EXPECT_EQ(user().employeecode(), QStringLiteral("CLERK"));
}

TEST_P(UserComponentTest, NoClearPasswordIsStored)
{
    db::RecordSet rs =
        conn().query(QStringLiteral("SELECT PasswordHash FROM password.tbPasswordMain"));
    // Goes through the disabled GONE row as well, whose hash was copied by SQL and not made by
    // addUser.
    for (; !rs.eof(); rs.moveNext()) {
        EXPECT_TRUE(
            rs.text(QStringLiteral("PasswordHash")).startsWith(QLatin1String("$argon2id$")));
        EXPECT_FALSE(rs.text(QStringLiteral("PasswordHash")).contains(QLatin1String("s3cret")));
    }
    // With SQLite the database is a set of local files, so the raw bytes can be searched too.
    // Logging in first gives the typed password a chance to reach the disk, and the connection is
    // closed before the files are read.
    if (engine() == db::Engine::Sqlite) {
        user().logIn(QStringLiteral("ADMIN"), QStringLiteral("s3cret"));
        user().closeConnection();
        QDirIterator it(settings().folder, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains("s3cret")) << f.fileName().toStdString();
        }
    }
}

RIS_DB_TEST_SUITE(UserComponentTest);

TEST(UserComponentUnreachable, SaysWhichServerInPlainWords)
{
    UserComponent user;
    // Port 1 on the local machine normally has no listener, so the connection fails without a
    // database server being needed.
    user.setConnectionAddress(QStringLiteral("postgresql://nobody@127.0.0.1:1/hospital"));
    EXPECT_EQ(user.logIn(QStringLiteral("ADMIN"), QStringLiteral("s3cret")), Result::Unreachable);
    EXPECT_FALSE(user.Connected());
    EXPECT_TRUE(user.lastMessage().contains(QLatin1String("127.0.0.1:1/hospital")));
    // The driver's own text ("Connection refused", its hints) is for the program's log only.
    EXPECT_FALSE(user.lastMessage().contains(QLatin1String("refused"), Qt::CaseInsensitive))
        << user.lastMessage().toStdString();
    EXPECT_FALSE(user.lastMessage().contains(QLatin1Char('\n')));
    EXPECT_FALSE(user.lastMessage().contains(QLatin1String("s3cret")));
    // One failed log-in leaves one entry in Errors, worded like lastMessage().
    ASSERT_EQ(user.Errors().size(), 1);
    EXPECT_EQ(user.Errors().first().description, user.lastMessage());
}

TEST(UserComponentUnreachable, DialogShowsTheWholeReasonCentredAtAFixedSize)
{
    UserComponent user;
    user.setConnectionAddress(QStringLiteral("postgresql://nobody@127.0.0.1:1/hospital"));
    // The dialog is shown directly and not through ShowMain, so the test can go on and measure it
    // while it is open.
    LoginDialog dialog(user);
    dialog.show();
    // Taken while there is no message yet, as the measure for the growth checked below.
    const QSize empty = dialog.size();
    dialog.txtEmployeeCode->setText(QStringLiteral("ADMIN"));
    dialog.txtPassword->setText(QStringLiteral("s3cret"));
    dialog.cmdOK->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.lblMessage->text(), user.lastMessage());
    EXPECT_TRUE(dialog.lblMessage->text().contains(QLatin1String("127.0.0.1:1/hospital")));
    // Grown to the message: every wrapped line shows, nothing scrolls.
    EXPECT_GT(dialog.height(), empty.height());
    EXPECT_TRUE(dialog.scrMessage->isVisible());
    EXPECT_GE(dialog.scrMessage->viewport()->height(),
              dialog.lblMessage->heightForWidth(dialog.scrMessage->viewport()->width()));
    EXPECT_GE(dialog.scrMessage->viewport()->width(), dialog.lblMessage->width());
    // Not resizable to anything else, and not to a sliver.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GE(dialog.width(), 320);
    const QRect area = dialog.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
    // manhattanLength() adds the distances across and down. QRect::center() rounds down, so a
    // width of 320 starting at 0 has its centre at 159; the 2 allows for one such pixel each way.
    EXPECT_LE((dialog.frameGeometry().center() - area.center()).manhattanLength(), 2);
}

TEST(PasswordHashTest, DummyHashHasTheCostsOfARealOne)
{
    // "$argon2id$v=19$m=...,t=...,p=...$salt$hash": everything before the salt is the costs.
    const auto costs = [](const QString &hash) { return hash.section(QLatin1Char('$'), 1, 3); };
    const QString &dummy = db::dummyPasswordHash();
    // The hash starts with "$", so field 0 is empty and fields 1 to 3 are the algorithm, the
    // version and the m, t and p costs. The salt and what follows differ from hash to hash and are
    // left out.
    EXPECT_EQ(costs(dummy), costs(db::hashPassword(QStringLiteral("x"))));
    // Equal addresses mean that the second call returned the same object and did not hash again.
    EXPECT_EQ(&db::dummyPasswordHash(), &dummy) << "made once";
    const int before = db::passwordVerifications();
    // A check against the dummy fails like a wrong password and counts as one verification, which
    // is what the refusal test counts for an unknown code.
    EXPECT_FALSE(db::verifyPassword(dummy, QStringLiteral("")));
    EXPECT_EQ(db::passwordVerifications(), before + 1);
}

TEST(UserComponentCreation, UnknownClassOrFailureThrows)
{
    EXPECT_THROW(createUserComponent(QStringLiteral("NoSuch.Component")), std::runtime_error);
    // The failure is spent on the next creation: the first call after it throws and the one after
    // that succeeds.
    failNextUserComponentCreation(QStringLiteral("cannot create"));
    EXPECT_THROW(createUserComponent(), std::runtime_error);
    EXPECT_NE(createUserComponent(), nullptr);
}

} // namespace
} // namespace ris
