/*
 * Checks helpers that attach window behaviour to ordinary Qt widgets, and the date entry box, by
 * sending them keys, clicks and close calls. Callbacks count their runs, so the tests show when a
 * check or question came and also when it did not. The windows are really shown and exposed first,
 * and activated where the focus matters. Message boxes of the date box are scripted and counted in
 * the same way.
 */
#include "core/msgbox.h"
#include "core/sessionend.h"
#include "core/widgets/datebox.h"
#include "core/widgets/formbehaviours.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ris;

namespace {

class FormBehaviours : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        // Adding the widgets to the layout makes them children of the window, which deletes them;
        // they start without a parent.
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(save), static_cast<QWidget *>(cancel)})
            layout->addWidget(w);
        // Validation reads this property from the control the focus is going to, so Cancel can be
        // reached from a box with invalid content.
        cancel->setProperty("CausesValidation", false);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        first->setFocus();
    }
    QWidget window;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    QPushButton *save = new QPushButton("&Save");
    QPushButton *cancel = new QPushButton("Cancel");
    int saves = 0;
};

TEST_F(FormBehaviours, KeyPreviewSeesEveryControlOfTheWindowOnce)
{
    int seen = 0;
    // The key comes by reference, so the handler can replace it before the box receives it. Six
    // keys in the first box and two in the second make eight calls; a key passed on from box to
    // window must not count twice.
    onKeyPreview(&window, [&](int &key) {
        ++seen;
        apostropheToBacktick(key);
    });
    QTest::keyClicks(first, "O'Neil");
    second->setFocus();
    QTest::keyClicks(second, "d'");
    EXPECT_EQ(first->text(), "O`Neil");
    EXPECT_EQ(second->text(), "d`");
    EXPECT_EQ(seen, 8);
}

TEST_F(FormBehaviours, AFailedValidationKeepsTheFocusAndDropsTheClick)
{
    int checks = 0;
    onValidate(first, [&] {
        ++checks;
        return !first->text().isEmpty();
    });
    QTest::mouseClick(save, Qt::LeftButton);
    // The check fails as the focus leaves for Save, so the click is lost along with the move. Tab
    // runs the same check, which brings the count to 2.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(window.focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), first);
    EXPECT_EQ(checks, 2);

    QTest::mouseClick(cancel, Qt::LeftButton); // no check on the way to Cancel
    EXPECT_EQ(checks, 2);
    first->setFocus();
    first->setText("123");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(checks, 3);
}

TEST_F(FormBehaviours, WaitCursorComesOffHoweverTheWorkEnds)
{
    {
        // The inner block ends the object's life; its destructor puts the cursor back, so an early
        // return or an exception in the work would restore it too.
        WaitCursor hourglass(&window, true);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

// The one question of a window: asked on its close event and an Escape no control took, not on
// a window already hidden, not twice at once, not after an Exit that asked, and never while the
// session ends the windows of a user who has left.
TEST(ClosingQuestion, AsksOnceHoweverTheWindowIsClosed)
{
    QDialog dialog;
    auto *box = new QLineEdit(&dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    bool unsaved = true, answer = false;
    int asked = 0;
    ClosingQuestion *question = nullptr;
    // `nestedClose` starts as true, so false can come only from a refused close.
    bool nested = false, nestedClose = true;
    // The first callback tells whether there is anything to ask about, the second asks and returns
    // true if the window may close.
    question = new ClosingQuestion(
        &dialog, [&] { return unsaved; },
        [&] {
            ++asked;
            if (nested)
                nestedClose = dialog.close();
            return answer;
        });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    box->setFocus();

    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(asked, 1);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(dialog.isVisible()) << "a dialog's own Escape would have rejected it";
    // Exit's question open, a close comes meanwhile: refused until the answer.
    nested = true;
    EXPECT_FALSE(question->mayClose());
    EXPECT_FALSE(nestedClose);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(asked, 3);
    nested = false;

    // An Exit that asked closes without asking again.
    answer = true;
    EXPECT_TRUE(question->mayClose());
    EXPECT_EQ(asked, 4);
    // mayClose has asked and got its yes; closeAsked closes on that answer, so the count stays at
    // 4 although the work is still unsaved.
    EXPECT_TRUE(question->closeAsked());
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.close()) << "a hidden window has nothing to ask about";
    EXPECT_EQ(asked, 4);

    // Nothing asked while the session ends, nor without work.
    dialog.show();
    {
        // The scope marks the session as ending for this block only. Both calls succeed without a
        // question even though `unsaved` is still true.
        const SessionEndScope ending;
        EXPECT_TRUE(question->mayClose());
        EXPECT_TRUE(dialog.close());
    }
    EXPECT_EQ(asked, 4);
    dialog.show();
    unsaved = false;
    EXPECT_TRUE(dialog.close());
    EXPECT_EQ(asked, 4);
}

// A list that hides while it holds the focus gives it back to the box typed in last, not to
// whatever follows in the tab order; without typing, to the fallback.
TEST(TypingFocus, AListClosingGivesTheFocusBackToTheTyping)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *header = new QLineEdit(&window);
    header->setReadOnly(true);
    auto *editor = new QTextEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *list = new QWidget(&window);
    auto *inList = new QLineEdit(list);
    (new QVBoxLayout(list))->addWidget(inList);
    for (QWidget *w : {static_cast<QWidget *>(header), static_cast<QWidget *>(editor),
                       static_cast<QWidget *>(other), list})
        layout->addWidget(w);
    TypingFocus typing(&window, editor);
    typing.addList(list);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // QApplication::focusWidget gives a widget only while a window of the program is active, so
    // being exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The header is read-only, so giving it the focus does not count as typing.
    header->setFocus();
    EXPECT_EQ(typing.lastTyped(), editor) << "nothing typed yet: the fallback";
    // Taking the focus is enough for a writable box to be remembered; no key has to be pressed.
    other->setFocus();
    inList->setFocus();
    EXPECT_EQ(typing.lastTyped(), other) << "a list's own box is not remembered";
    list->hide();
    EXPECT_EQ(QApplication::focusWidget(), other);
    list->show();
    inList->setFocus();
    // The remembered box is disabled while the list has the focus, so it can no longer take it
    // when the list hides.
    other->setEnabled(false);
    list->hide();
    EXPECT_EQ(QApplication::focusWidget(), editor) << "a box that cannot take it: the fallback";
}

// A pasted date is checked as a typed one; Backspace takes back the last digit typed; Escape
// drops a typing in progress.
TEST(DateBox, PasteBackspaceAndEscape)
{
    MsgBoxScript::start();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new DateBox(QDate(2026, 12, 28), &window);
    auto *next = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::TabFocusReason);

    // Dates are read month first, with or without separators, and spaces around them are ignored.
    // A refused text brings one message and keeps the date from the paste before it: February 30
    // leaves January 2, 2027.
    struct Paste {
        const char *text;
        QDate date;
        bool refused;
    } pastes[] = {{"12/25/2026", QDate(2026, 12, 25), false},
                  {" 01022027 ", QDate(2027, 1, 2), false},
                  {"2-30-2026", QDate(2027, 1, 2), true},
                  {"tomorrow", QDate(2027, 1, 2), true}};
    for (const Paste &p : pastes) {
        SCOPED_TRACE(p.text);
        // Cleared for each paste, so the count covers this one alone.
        MsgBoxScript::clear();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(p.text));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->date(), p.date);
        EXPECT_EQ(MsgBoxScript::shown().size(), p.refused ? 1 : 0);
    }

    box->setDate(QDate(2026, 12, 28));
    // Leaving and entering again starts the typing at the month.
    next->setFocus();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "0");
    QTest::keyClick(box, Qt::Key_Backspace);
    // With the 0 taken back, 3 stands alone. No two-digit month begins with 3, so the month is
    // complete and typing moves on to the day.
    QTest::keyClicks(box, "3");
    EXPECT_EQ(box->currentPart(), 1) << "3 is a whole month";
    EXPECT_EQ(box->date(), QDate(2026, 3, 28));
    // A 1 may still become 10 to 19, so the day stays open and the typing is in progress. Escape
    // then goes back to the date from before the typing, December 28, and undoes the finished
    // month as well.
    QTest::keyClicks(box, "1");
    EXPECT_EQ(box->text(), QStringLiteral("03/01/2026")) << "the day as far as it is typed";
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->date(), QDate(2026, 12, 28));
    EXPECT_EQ(box->text(), QStringLiteral("12/28/2026"));
    MsgBoxScript::stop();
}

} // namespace
