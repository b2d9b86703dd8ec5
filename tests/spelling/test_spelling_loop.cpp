// The word loop and its dialog over a box, with a word set given by the test.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/richtextbox.h"
#include "platform/spelling/spellingengine.h"
#include "results/editor/frmspellcheckword.h"
#include "results/editor/spellcheckloop.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace ris::test {
namespace {

using Answer = std::function<void(frmSpellCheckWord &)>;

void ignore(frmSpellCheckWord &d)
{
    d.cmdIgnore->click();
}

// The text is captured by value because the answer runs later, from the timer inside the dialog's
// event loop.
Answer change(const QString &to)
{
    return [to](frmSpellCheckWord &d) {
        d.txtReplace->setText(to);
        d.cmdChange->click();
    };
}

// Drives runWordLoop without a database: the known words come from the test, and the box, stop box
// and word field are plain widgets standing alone. The asked list grows over successive checks, so
// a test that runs more than one clears it in between.
class WordLoop : public ::testing::Test {
protected:
    void SetUp() override { MsgBoxScript::start(); }
    void TearDown() override
    {
        MsgBoxScript::stop();
        frmSpellCheckWord::dropInstance();
    }

    // Runs the loop over the box, answering the word dialog in turn with `answers` (Ignore
    // once they run out); gives the words looked up and, through `asked`, those the dialog got.
    QStringList check(const QStringList &known, std::vector<Answer> answers = {})
    {
        // No engine is passed, so a word is accepted just when the test lists it in `known`.
        SpellChecker checker(nullptr, QSet<QString>(known.begin(), known.end()));
        frmSpellCheckWord &dialog = frmSpellCheckWord::instance();
        QTimer poll;
        poll.setInterval(5);
        // The loop does not return while the dialog is modal, so this timer is what answers it.
        // The visibility check drops ticks that come between two words.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != &dialog || !dialog.isVisible())
                return;
            asked << dialog.txtBadWord->text();
            Answer a = ignore;
            // Answers are used up in order, one per appearance of the dialog, and Ignore takes
            // over when none is left, so a test need list no more than the words it cares about.
            if (!answers.empty()) {
                a = answers.front();
                answers.erase(answers.begin());
            }
            a(dialog);
            // An answer that left it open has been looked at by the test: the check goes on.
            if (dialog.isVisible())
                ignore(dialog);
        });
        poll.start();
        QStringList looked;
        WordLoopHooks hooks;
        // The hook runs before the look-up, when the word field already shows the word, so
        // `looked` also holds the words that are accepted without a dialog.
        hooks.beforeLookup = [&] { looked << checkWord.text(); };
        runWordLoop(box, &stop, &checkWord, checker, hooks);
        return looked;
    }

    RichTextBox box;
    QCheckBox stop;
    QLineEdit checkWord;
    QStringList asked;
};

TEST_F(WordLoop, WordsAreRunsOfLettersOnly)
{
    const struct {
        const char *text;
        QStringList words;
    } cases[] = {
        {"Pleural-effusion, 2cm", {"Pleural", "effusion", "cm"}},
        {" efusion", {"efusion"}},
        {"2efusion", {"efusion"}},
        {"don't  stop.", {"don", "t", "stop"}},
        {"caf\u00e9s", {"caf", "s"}}, // accented letters end a word
        {"", {}},
    };
    // Nothing is known here, so the words looked up and the words asked about must be the same
    // list. For "2cm" that is just "cm", since the digit belongs to no word.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        box.setPlainText(QString::fromUtf8(c.text));
        asked.clear();
        EXPECT_EQ(check({}), c.words);
        EXPECT_EQ(asked, c.words);
        EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.text));
    }
    // Once a check is over the word field is cleared and the stop box is hidden.
    EXPECT_TRUE(checkWord.text().isEmpty());
    EXPECT_TRUE(stop.isHidden());
}

TEST_F(WordLoop, AReplacementShiftsTheRestOfTheText)
{
    // "effusion" is one letter longer than "efusion", so "is" moves from position 12 to 13. A loop
    // that kept its old offsets would cut the following words wrongly, which the list of looked-up
    // words would show.
    box.setPlainText(QStringLiteral("the efusion is small, pleural efusion"));
    const QStringList looked =
        check({"the", "is", "small", "pleural"},
              {change(QStringLiteral("effusion")), change(QStringLiteral("fluid"))});
    EXPECT_EQ(looked, (QStringList{"the", "efusion", "is", "small", "pleural", "efusion"}));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("the effusion is small, pleural fluid"));
    // The loop moves the cursor and selects words as it goes; at the end it puts the cursor at the
    // start with nothing selected.
    EXPECT_EQ(box.textCursor().position(), 0);
    EXPECT_FALSE(box.textCursor().hasSelection());
}

TEST_F(WordLoop, ChangeWithAnEmptyBoxKeepsTheDialogOpen)
{
    box.setPlainText(QStringLiteral("efusion"));
    bool stayedOpen = false;
    check({}, {[&](frmSpellCheckWord &d) {
              // Blanks count as empty, so Change is refused and the dialog stays. The helper then
              // presses Ignore, which lets the loop finish with the text untouched.
              d.txtReplace->setText(QStringLiteral("   "));
              d.cmdChange->click();
              stayedOpen = d.isVisible();
          }});
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("efusion"));
}

TEST_F(WordLoop, StopEndsBeforeTheNextWord)
{
    box.setHtml(QStringLiteral("<p>aaa <span style=\"color:#008000\">bbb</span> ccc</p>"));
    const QString before = box.toHtml();
    check({}, {[](frmSpellCheckWord &d) {
              // A replacement is typed before Stop is pressed, to show that stopping discards it:
              // the document must equal its earlier HTML.
              d.txtReplace->setText(QStringLiteral("zzz"));
              d.cmdStopSpellCheck->click();
          }});
    EXPECT_EQ(asked, QStringList{"aaa"});
    EXPECT_TRUE(session().SpellCheckStopped);
    EXPECT_EQ(box.toHtml(), before);

    // The box ticked during a check ends it too, and the next check starts afresh.
    asked.clear();
    check({}, {[&](frmSpellCheckWord &d) {
              // The tick is noticed after the current word has been answered, so "bbb" is not
              // asked about. This way of stopping leaves SpellCheckStopped false, unlike the
              // dialog's button.
              stop.setChecked(true);
              d.cmdIgnore->click();
          }});
    EXPECT_EQ(asked, QStringList{"aaa"});
    EXPECT_FALSE(session().SpellCheckStopped);
}

TEST_F(WordLoop, EachCharacterGetsItsOwnFormatBack)
{
    // A word of two colours, a bold plain word, a word in a table cell.
    box.setHtml(QStringLiteral("<p><span style=\"color:#ff0000\">ef</span><span "
                               "style=\"color:#00ff00\">fusion</span> <b>plain</b> "
                               "text</p><table><tr><td>celll</td></tr></table>"));
    // The loop recolours words for display and restores them. The flag starts false so the test
    // can tell that this round trip does not count as an edit.
    box.document()->setModified(false);
    const QString before = box.toHtml();
    check({});
    // "effusion" is one word although it spans two colours. Restoring a single format for the
    // whole word would turn it one colour and change the HTML.
    EXPECT_EQ(asked, (QStringList{"effusion", "plain", "text", "celll"}));
    EXPECT_EQ(box.toHtml(), before);
    EXPECT_FALSE(box.document()->isModified());
}

TEST_F(WordLoop, TheSameWordAsItsReplacementKeepsItsColours)
{
    box.setHtml(QStringLiteral("<p><span style=\"color:#ff0000\">ef</span><span "
                               "style=\"color:#00ff00\">usion</span></p>"));
    const QString before = box.toHtml();
    // Inserting the replacement as new text would give it one format. When it equals the word,
    // both colours have to remain.
    check({}, {change(QStringLiteral("efusion"))});
    EXPECT_EQ(box.toHtml(), before);
}

TEST_F(WordLoop, WordsShowBlueWhileLookedUp)
{
    box.setPlainText(QStringLiteral("known efusion"));
    QColor during;
    check({"known"}, {[&](frmSpellCheckWord &d) {
              // Sampled while the dialog is open, because the original colour is back once the
              // loop moves on.
              during = box.textCursor().charFormat().foreground().color();
              d.cmdIgnore->click();
          }});
    EXPECT_EQ(during, QColor(0, 0, 255));
}

// The distance filter over the hidden code list: close words gather near the top.
TEST_F(WordLoop, TheVisibleListFollowsTheDistance)
{
    frmSpellCheckWord &d = frmSpellCheckWord::instance();
    // The blanks around the word and its case are ignored by the comparison: "EFUSION" comes out
    // at distance 0.
    d.txtBadWord->setText(QStringLiteral(" efusion "));
    // Distances from the bad word, in this order: 2, 1, 0, 2 and 3.
    d.FillSuggestions({"efusionxx", "effusion", "EFUSION", "infusion", "diffusion"});
    d.LdVal->setRange(0, 9);
    const auto visible = [&] {
        QStringList out;
        for (int i = 0; i < d.lstLdMatches->count(); ++i)
            out << d.lstLdMatches->item(i)->text();
        return out;
    };
    // The list is not sorted by distance. The expected orders fit inserting the words in turn at
    // the row equal to their distance, or at the end if the list is shorter. At threshold 3,
    // "effusion" goes to row 1, then "EFUSION" at row 0, "infusion" at row 2 and "diffusion" at
    // row 3 push it down to row 4.
    const struct {
        int threshold;
        QStringList shown;
    } cases[] = {
        {2, {"EFUSION", "efusionxx", "infusion", "effusion"}},
        {1, {"EFUSION", "effusion"}},
        {0, {"EFUSION"}},
        {3, {"EFUSION", "efusionxx", "infusion", "diffusion", "effusion"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.threshold);
        d.LdVal->setValue(c.threshold);
        EXPECT_EQ(visible(), c.shown);
        EXPECT_EQ(d.lblLDVal->text(), QString::number(c.threshold));
    }
    // Row 4 exists because the last case, threshold 3, leaves five words in the list; reordering
    // the cases would break this step.
    emit d.lstLdMatches->itemClicked(d.lstLdMatches->item(4));
    EXPECT_EQ(d.txtReplace->text(), QStringLiteral("effusion"));
}

} // namespace
} // namespace ris::test
