// The settings window's main-window picture, e-mail texts and the way to the result
// cancellation: the upload button following its box, the preview and what it stores, the
// e-mail keys and the built-in texts, and the warning before the cancellation window.
#include "buildfiles/settings/frmsetup.h"
#include "core/filedialog.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/mail/mailcomponent.h"
#include "tests/support/dbtest.h"
#include "tests/support/sections.h"
#include "tests/support/widgets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace ris {
namespace {

// The e-mail checks read their keys back under this name, so it has to match the one the window
// writes under.
const QString App = QStringLiteral("VORIVARIDIRAVAD");

// Each test starts from an ADMIN login, one section XR whose setup row has BGImage "0", and no
// stored e-mail keys. The tests reach the window through frmSetup::instance().
class SetupPictureEmailTest : public test::DbTest {
protected:
    void arrange() override
    {
        addUser(QStringLiteral("ADMIN"), QStringLiteral("pw"), true);
        ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("ADMIN")));
        session().CurrentEmployeeID = QStringLiteral("ADMIN");
        test::addSection(conn(), QStringLiteral("XR"), QStringLiteral("XRAY"), 2);
        test::addSetupRow(conn(), QStringLiteral("XR"), {{QStringLiteral("BGImage"), "0"}});
        session().CurrentRevenueID = QStringLiteral("XR");
        // Stored settings outlive a window, so texts left by an earlier run are removed before the
        // e-mail test looks at its keys.
        DeleteSetting(App, QStringLiteral("SMSEMAIL"));
        FileDialogScript::start();
        ASSERT_TRUE(m_files.isValid());
    }
    void TearDown() override
    {
        FileDialogScript::stop();
        DbTest::TearDown();
    }
    // Writes a 40 by 30 JPEG into the temporary folder and returns its path. The save is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    QString picture(const char *name, Qt::GlobalColor colour)
    {
        const QString path = m_files.filePath(QString::fromLatin1(name));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }
    // Despite its name, the procedure is used here for reading: called with "1", it returns the
    // picture in the BGImage field.
    QByteArray storedPicture()
    {
        return conn()
            .call(QStringLiteral("Radiology..Radiology_SaveBGImage"), {QStringLiteral("1")})
            .field(QStringLiteral("BGImage"))
            .toBytes();
    }
    int pictureRows()
    {
        return conn().query(QStringLiteral("SELECT userid FROM radiology.tbRadBG")).recordCount();
    }
    // The folder and its files are deleted with the fixture, so paths from picture() are good only
    // within one test.
    QTemporaryDir m_files;
};

// The message count runs through the whole test: 1 after storing without a picture, still 1 after
// a good store, 3 after the two refusals of a bad file.
TEST_P(SetupPictureEmailTest, TheUploadFollowsItsBoxAndThePreviewStoresThePicture)
{
    frmSetup &w = frmSetup::instance();
    w.Form_Load();
    CheckBox *box = w.check(QStringLiteral("chkBGImage"));
    EXPECT_FALSE(w.cmdAddPicture->isEnabled()) << "the loaded setup has the box cleared";
    box->setValue(vbChecked);
    EXPECT_TRUE(w.cmdAddPicture->isEnabled());
    box->setValue(vbUnchecked);
    EXPECT_FALSE(w.cmdAddPicture->isEnabled());
    // The box was just cleared by hand, so only the reload from this changed row can enable the
    // button again.
    conn().execute(QStringLiteral("UPDATE radiology.tbRadioSetup SET BGImage = '1'"));
    w.LoadSetupSettings();
    EXPECT_TRUE(w.cmdAddPicture->isEnabled()) << "and follows a load that ticks it";

    // Storing before any picture was chosen.
    w.SavePhoto();
    // ASSERT stops the test here, since last() on an empty list would be invalid.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_TRUE(MsgBoxScript::shown().last().text.startsWith(QStringLiteral("ERROR: ")));
    EXPECT_EQ(pictureRows(), 0);

    const QString blue = picture("blue.jpg", Qt::blue);
    FileDialogScript::setNextFileName(blue);
    w.cmdAddPicture->click();
    ASSERT_EQ(FileDialogScript::shown().size(), 1);
    EXPECT_EQ(FileDialogScript::shown().last().filter,
              QStringLiteral("JPEG Files (*.jpg)|*.jpg;|"));
    EXPECT_EQ(w.PicturePath(), blue);
    // isHidden() reads the widget's own state, so the check does not depend on the window itself
    // being on screen.
    EXPECT_FALSE(w.pctPreview->isHidden());
    EXPECT_FALSE(w.imgPhoto->pixmap().isNull());
    const QRect tabs = w.tabMain->geometry();
    // The preview is centred over the tabs: with tabs at left 10 and 400 wide, a preview 200 wide
    // belongs at x = 10 + (400 - 200) / 2 = 110.
    EXPECT_EQ(w.pctPreview->x(), tabs.left() + (tabs.width() - w.pctPreview->width()) / 2);

    // Cancelling the dialog keeps the picture in the preview.
    FileDialogScript::setNextFileName(std::nullopt);
    w.cmdAddPicture->click();
    EXPECT_EQ(w.PicturePath(), blue);
    EXPECT_FALSE(w.imgPhoto->pixmap().isNull());
    EXPECT_FALSE(w.pctPreview->isHidden());

    w.Image1->click();
    EXPECT_EQ(MsgBoxScript::shown().size(), 1) << "no message after storing";
    QFile file(blue);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing the raw bytes shows that the file is stored as it is, without being encoded again,
    // which could change a JPEG.
    EXPECT_EQ(storedPicture(), file.readAll());
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT userid FROM radiology.tbRadBG"))
                  .text(QStringLiteral("userid")),
              QStringLiteral("ADMIN"));
    EXPECT_FALSE(w.pctPreview->isHidden()) << "the preview stays open";

    // A file that is no picture is refused by both buttons and stores nothing.
    const QString notPicture = m_files.filePath(QStringLiteral("notes.jpg"));
    QFile bad(notPicture);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    FileDialogScript::setNextFileName(notPicture);
    w.cmdAddPicture->click();
    EXPECT_TRUE(MsgBoxScript::shown().last().text.startsWith(QStringLiteral("ERROR: ")));
    // The refused file is still the chosen path, so storing fails on it as well and adds the third
    // message.
    w.SavePhoto();
    EXPECT_EQ(MsgBoxScript::shown().size(), 3);
    EXPECT_TRUE(MsgBoxScript::shown().last().text.startsWith(QStringLiteral("ERROR: ")));
    // The earlier readAll() left the position at the end; without the rewind this one would return
    // nothing and the comparison would fail.
    file.seek(0);
    EXPECT_EQ(storedPicture(), file.readAll());

    // Another workstation without a copy reads what was stored.
    std::unique_ptr<db::Connection> other = openAnother();
    EXPECT_EQ(other->call(QStringLiteral("Radiology..Radiology_SaveBGImage"), {QStringLiteral("1")})
                  .field(QStringLiteral("BGImage"))
                  .toBytes(),
              storedPicture());

    // This click hides the preview but leaves the chosen path as it was.
    w.Image7->click();
    EXPECT_TRUE(w.pctPreview->isHidden());
    EXPECT_EQ(w.PicturePath(), notPicture);
}

TEST_P(SetupPictureEmailTest, TheEmailTextsAreWrittenAndTheBuiltInTextsComeBack)
{
    // Set before the window loads, because the built-in body checked below contains the
    // institution's name.
    session().InstitutionName = QStringLiteral("DEMO GENERAL HOSPITAL");
    // A pointer rather than a reference, as the window is dropped and fetched again later in the
    // test.
    frmSetup *w = &frmSetup::instance();
    w->Form_Load();
    // Kept to compare with the body that a new window shows after other texts were saved.
    const QString builtInBody = w->txtDefaultMessage->toPlainText();
    EXPECT_EQ(w->txtSender->text(), mail::MailSettings::fromInstallation().sender);
    EXPECT_TRUE(w->txtDefaultSubject->text().isEmpty());
    for (const char *part : {"PDF", "http", "DEMO GENERAL HOSPITAL", "spam"})
        EXPECT_TRUE(builtInBody.contains(QString::fromLatin1(part))) << part;

    w->txtSender->setText(QStringLiteral("results@hospital.example"));
    w->txtDefaultSubject->setText(QStringLiteral("Your result"));
    w->txtDefaultMessage->setPlainText(QStringLiteral("Line one\nLine two"));
    w->cmdSMSEmailUpdate->click();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
    EXPECT_EQ(GetSetting(App, QStringLiteral("SMSEMAIL"), QStringLiteral("EMAILSENDER")),
              QStringLiteral("results@hospital.example"));
    EXPECT_EQ(GetSetting(App, QStringLiteral("SMSEMAIL"), QStringLiteral("DEFAULTSUBJECT")),
              QStringLiteral("Your result"));
    EXPECT_EQ(GetSetting(App, QStringLiteral("SMSEMAIL"), QStringLiteral("DEFAULTBODY")),
              QStringLiteral("Line one\nLine two"));

    // The old pointer must not be used after the drop. The new window shows the installation's
    // sender, an empty subject and the built-in body, even though the update wrote other values to
    // the keys.
    frmSetup::dropInstance();
    w = &frmSetup::instance();
    w->Form_Load();
    EXPECT_EQ(w->txtSender->text(), mail::MailSettings::fromInstallation().sender);
    EXPECT_TRUE(w->txtDefaultSubject->text().isEmpty());
    EXPECT_EQ(w->txtDefaultMessage->toPlainText(), builtInBody);
}

TEST_P(SetupPictureEmailTest, TheCancellationOpensAfterItsWarning)
{
    session().RightsGranted = {35};
    frmSetup &w = frmSetup::instance();
    w.Form_Load();
    QString opened;
    // Starts at -1 so that a handler that never ran differs from a window that opened with no
    // warning, which would give 0.
    int warningsBefore = -1;
    // Has to be set up before the click, because a modal window holds click() until it closes. The
    // handler notes the name and message count, then closes the window so that the test can go on.
    test::answerNextModal([&](QWidget *shown) {
        opened = shown->objectName();
        warningsBefore = int(MsgBoxScript::shown().size());
        shown->close();
    });
    w.cmdDeleteResult->click();
    EXPECT_EQ(opened, QStringLiteral("frmRequestNumEntry"));
    // Counted while the window was open, so 1 means that the warning had already been shown by
    // then.
    EXPECT_EQ(warningsBefore, 1);
    ASSERT_FALSE(MsgBoxScript::shown().isEmpty());
    const auto &warning = MsgBoxScript::shown().first();
    EXPECT_EQ(warning.text, QStringLiteral("You are about to cancel doctor's reading!"));
    EXPECT_EQ(warning.style, vbInformation);
    EXPECT_EQ(warning.title, QStringLiteral("ADMINISTRATOR RIGHT!"));

    // The sections window opens from the same tab.
    test::answerNextModal([&](QWidget *shown) {
        // Overwrites the earlier name; if no window opened, "frmRequestNumEntry" would remain and
        // the check below would fail.
        opened = shown->objectName();
        shown->close();
    });
    w.chkAddRevenue->click();
    EXPECT_EQ(opened, QStringLiteral("frmRevenueSetting"));
}

RIS_DB_TEST_SUITE(SetupPictureEmailTest);

} // namespace
} // namespace ris
