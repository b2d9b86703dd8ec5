/*
 * Checks the message and input boxes in two ways. While the script is active, a box returns the
 * next queued answer, or its default when the queue is empty, and records what it was asked to
 * show. The remaining tests leave the script off and drive the real modal dialogs by key presses,
 * sent from a timer set up beforehand because the box call does not return until the dialog
 * closes. One switch activates the script for both kinds of box, but answers and records are kept
 * apart.
 */
#include "core/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ris;

namespace {

// Stopping after each test matters to the real-box tests, which need the script off.
class MsgBoxScripted : public ::testing::Test {
protected:
    void SetUp() override { MsgBoxScript::start(); }
    void TearDown() override { MsgBoxScript::stop(); }
};

TEST_F(MsgBoxScripted, UnansweredBoxTakesItsDefaultButton)
{
    // A style adds up a button set, an icon, a default button and a modal flag. vbOKOnly with a
    // second default button still answers vbOK, as there is no other button.
    const struct {
        int style;
        MsgResult answer;
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbOKOnly + vbCritical, vbOK},
        {vbOKCancel + vbCritical, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbYesNo + vbQuestion, vbYes},
        {vbYesNo + vbQuestion + vbDefaultButton2, vbNo},
        {vbYesNo + vbInformation + vbDefaultButton2 + vbSystemModal, vbNo},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
        {vbRetryCancel, vbRetry},
        {vbYesNo + vbDefaultButton3, vbYes}, // no third button: the first one
        {vbOKOnly + vbDefaultButton2, vbOK},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(MsgBox("?", tc.style), tc.answer) << "style " << tc.style;
    ASSERT_EQ(MsgBoxScript::shown().size(), qsizetype(std::size(cases)));
    // Index 5 is the sixth row of cases, so a row added above it moves the index. The style is
    // recorded in full, default-button part included.
    EXPECT_EQ(MsgBoxScript::shown().at(5).style, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(MsgBoxScript::shown().at(5).answer, vbNo);
}

TEST_F(MsgBoxScripted, QueuedAnswersAreUsedInOrderAndRecorded)
{
    MsgBoxScript::setNextAnswer(vbNo);
    MsgBoxScript::setNextAnswer(vbYes);
    EXPECT_EQ(MsgBox("ID Mismatched. Try Again?", vbYesNo + vbExclamation), vbNo);
    EXPECT_EQ(MsgBox("ID Mismatched. Try Again?", vbYesNo + vbExclamation), vbYes);
    EXPECT_EQ(MsgBox("Message ", vbOKOnly, "Message "), vbOK); // queue empty: default again
    EXPECT_EQ(MsgBox("Warning!\r\n\r\nYou have a current entry ongoing.\r\nOverwrite?",
                     vbYesNo + vbExclamation + vbDefaultButton2, "Confirmation"),
              vbNo);

    const auto &shown = MsgBoxScript::shown();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.at(0).title, appTitle());
    EXPECT_EQ(appTitle(), "Diagnostic Imaging System");
    EXPECT_EQ(shown.at(1).answer, vbYes);
    EXPECT_EQ(shown.at(2).text, "Message ");
    EXPECT_EQ(shown.at(2).title, "Message ");
    EXPECT_EQ(shown.at(3).text, "Warning!\r\n\r\nYou have a current entry ongoing.\r\nOverwrite?");
    EXPECT_EQ(shown.at(3).title, "Confirmation");

    MsgBoxScript::clear();
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_F(MsgBoxScripted, StopForgetsQueuedAnswersOfBothKinds)
{
    MsgBoxScript::setNextAnswer(vbNo);
    // Neither queued answer may survive: after the restart the message box gives its default vbYes
    // instead of vbNo, and the input box, called without default text, gives an empty string.
    InputBoxScript::setNextAnswer("left over");
    MsgBoxScript::stop();
    EXPECT_FALSE(MsgBoxScript::isActive());
    InputBoxScript::start();
    EXPECT_TRUE(MsgBoxScript::isActive()) << "one switch for both kinds of box";
    EXPECT_EQ(MsgBox("?", vbYesNo), vbYes);
    EXPECT_EQ(InputBox("Caption", "97"), "");
}

TEST_F(MsgBoxScripted, InputBoxAnswersAndRecords)
{
    InputBoxScript::setNextAnswer("Private");
    // A queued empty string is an answer of its own. The second call therefore returns it in spite
    // of its default text, and the third, with the queue empty, returns the default.
    InputBoxScript::setNextAnswer("");
    EXPECT_EQ(InputBox("Set option description :"), "Private");
    EXPECT_EQ(InputBox("Report Title ", "Patients Monitoring Print List", "Report Title"), "");
    EXPECT_EQ(InputBox("Report Title ", "Patients Monitoring Print List", "Report Title"),
              "Report Title");

    const auto &shown = InputBoxScript::shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).prompt, "Set option description :");
    EXPECT_EQ(shown.at(0).title, appTitle());
    EXPECT_EQ(shown.at(1).title, "Patients Monitoring Print List");
    EXPECT_EQ(shown.at(1).defaultText, "Report Title");
    EXPECT_EQ(shown.at(2).answer, "Report Title");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    InputBoxScript::clear();
    EXPECT_TRUE(InputBoxScript::shown().isEmpty());
}

// ---- the real boxes ------------------------------------------------------------------------

// Runs `act` on the modal dialog once it is up; a dialog that never appears fails the test
// instead of hanging it.
void whenModalShown(std::function<void(QWidget *)> act)
{
    // Must be set up before the box opens. The timer keeps firing inside the dialog's own event
    // loop; act and the clock are captured by value, since this function has returned by the first
    // tick.
    auto *poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, started, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            // The timer stops before act runs: act can process events, and another tick would run
            // it a second time.
            poll->stop();
            act(modal);
        } else if (started->elapsed() > 5000) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no modal dialog appeared";
        }
    });
    poll->start(10);
}

TEST(MsgBoxReal, ShowsTextIconAndAnswersKeys)
{
    // With the script active no dialog would open to receive the keys.
    ASSERT_FALSE(MsgBoxScript::isActive());
    // Escape takes the declining button, No or Cancel, or OK where it is the only one; Return
    // takes the default button.
    const struct {
        int style;
        Qt::Key key;
        MsgResult answer;
        QMessageBox::Icon icon;
    } cases[] = {
        {vbOKOnly, Qt::Key_Escape, vbOK, QMessageBox::NoIcon},
        {vbOKOnly + vbInformation, Qt::Key_Return, vbOK, QMessageBox::Information},
        {vbOKCancel + vbCritical, Qt::Key_Escape, vbCancel, QMessageBox::Critical},
        {vbOKCancel + vbCritical, Qt::Key_Return, vbOK, QMessageBox::Critical},
        {vbYesNo + vbQuestion, Qt::Key_Escape, vbNo, QMessageBox::Question},
        {vbYesNo + vbQuestion, Qt::Key_Return, vbYes, QMessageBox::Question},
        {vbYesNo + vbExclamation + vbDefaultButton2, Qt::Key_Return, vbNo, QMessageBox::Warning},
        {vbYesNoCancel + vbDefaultButton2, Qt::Key_Escape, vbCancel, QMessageBox::NoIcon},
    };
    const QString text = "Result has already been drafted.\r\n\r\nProceed on drafting? ";
    for (const auto &tc : cases) {
        QString seenText, seenTitle;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        // The locals can be captured by reference, because MsgBox runs the dialog, and with it
        // this action, before it returns.
        whenModalShown([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            seenText = box->text();
            seenTitle = box->windowTitle();
            seenIcon = box->icon();
            QTest::keyClick(box, tc.key);
        });
        EXPECT_EQ(MsgBox(text, tc.style), tc.answer) << "style " << tc.style;
        // Each CR LF comes out as a plain line feed; the trailing space stays.
        EXPECT_EQ(seenText, "Result has already been drafted.\n\nProceed on drafting? ");
        EXPECT_EQ(seenTitle, appTitle());
        EXPECT_EQ(seenIcon, tc.icon) << "style " << tc.style;
    }
}

TEST(MsgBoxReal, SystemModalStaysOnTop)
{
    Qt::WindowModality modality = Qt::NonModal;
    bool onTop = false;
    QString title;
    whenModalShown([&](QWidget *w) {
        modality = w->windowModality();
        onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        title = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(
        MsgBox("Proceed?", vbYesNo + vbInformation + vbDefaultButton2 + vbSystemModal, "Message"),
        vbNo);
    // The system-modal flag keeps the box above other windows, but its modality covers only this
    // application.
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(title, "Message");
}

TEST(MsgBoxReal, InputBoxReturnsTypedTextOrEmptyOnCancel)
{
    whenModalShown([](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "DB Field Name(s), separate by comma.");
        EXPECT_EQ(dialog->textValue(), "Name");
        auto *edit = dialog->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->selectedText(), "Name") << "the default is selected, typing replaces it";
        // End drops the selection and puts the cursor behind Name, so the typed s is added instead
        // of replacing the text.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "s");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(InputBox("DB Field Name(s), separate by comma.", QString(), "Name"), "Names");

    whenModalShown([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Escape discards the default text as well and gives an empty string.
    EXPECT_EQ(InputBox("Caption", "97", "typed"), "");
}

} // namespace
