// The department dictionary on both engines: the word dialog's look-ups and Add, its
// maintenance window, and the result window's check over it.
#include "core/msgbox.h"
#include "core/session.h"
#include "core/widgets/richtextbox.h"
#include "database/dictionary.h"
#include "platform/spelling/modspellcheck.h"
#include "platform/spelling/spellingengine.h"
#include "results/editor/frmspellcheck.h"
#include "results/editor/frmspellcheckoptions.h"
#include "results/editor/frmspellcheckword.h"
#include "results/editor/spellcheckloop.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/dbtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

namespace ris::test {
namespace {

// Gives the tests direct access to the dictionary table and a temporary folder for word lists, so
// they can set up rows, run a window or the loop, and compare the table afterwards.
class Dictionary : public DbTest {
protected:
    // The word dialog is a shared instance and the right to add words lives in the session. Both
    // would carry over into the next test, and the suggestion test relies on the right being off.
    void TearDown() override
    {
        frmSpellCheckWord::dropInstance();
        session().RightEditDictionary = false;
        DbTest::TearDown();
    }

    // Joins word and code without trimming, so expectations include the blanks that pad a short
    // code to four characters, as in "L25 ".
    QStringList rows()
    {
        QStringList out;
        db::RecordSet rs = conn().query(
            QStringLiteral("SELECT Word, Soundex FROM build_file.Dictionary ORDER BY Word"));
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("Word")) + QLatin1Char('|') +
                       rs.text(QStringLiteral("Soundex"));
        return out;
    }
    // Inserts the word in the case given, with the code the program itself computes, and bypasses
    // the duplicate check of dictionaryAdd.
    void store(const QStringList &words)
    {
        for (const QString &w : words)
            conn().execute(
                QStringLiteral("INSERT INTO build_file.Dictionary (Word, Soundex) VALUES (?, ?)"),
                {w, GetSoundex(w)});
    }
    // The file is opened without text mode, so CR and LF reach the disk exactly as the test wrote
    // them; the line-ending cases depend on that. Leaving the function closes the file, so its
    // content is complete before a window reads it.
    QString list(const QString &name, const QByteArray &text)
    {
        const QString path = m_lists.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // Gives an empty string when no box was shown, so a missing message fails the comparison
    // instead of reading past an empty list.
    QString lastMessage() const
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }

    QTemporaryDir m_lists;
};

TEST_P(Dictionary, AddStoresOnceInAnyCase)
{
    store({"Effusion"});
    EXPECT_FALSE(db::dictionaryAdd(conn(), {"effusion", GetSoundex("effusion")}));
    EXPECT_TRUE(db::dictionaryAdd(conn(), {"opacities", GetSoundex("opacities")}));
    EXPECT_FALSE(db::dictionaryAdd(conn(), {"opacities", GetSoundex("opacities")}));
    // The stored spelling "Effusion" survives the refused add. Its code takes F as 1, S as 2 and N
    // as 5, giving E125. For "opacities" P, C and T give 1, 2 and 3, and the code is full.
    EXPECT_EQ(rows(), (QStringList{"Effusion|E125", "opacities|O123"}));
    EXPECT_TRUE(db::dictionaryHas(conn(), QStringLiteral("OPACITIES")));
    // The word set is in lower case even though the row reads "Effusion"; that is what lets the
    // checker compare without regard to case.
    EXPECT_EQ(db::dictionaryWords(conn()),
              (QSet<QString>{QStringLiteral("effusion"), QStringLiteral("opacities")}));
}

// The loop with the dialog answered by Add: the word is stored in lower case and passes at its
// next occurrence in the same check; a second Add of a stored word is quiet.
TEST_P(Dictionary, AnAddedWordPassesAtOnce)
{
    session().RightEditDictionary = true;
    store({"osteophytes"});
    RichTextBox box;
    box.setPlainText(QStringLiteral("Opacities and opacities, Osteophytes; Fibrohazy fibrohazy"));
    // With no engine the checker knows just the table's words, so the result does not depend on
    // the installed word lists.
    SpellChecker checker(nullptr, db::dictionaryWords(conn()));
    // Known to this checker but not stored, so it stays out of the rows compared below.
    checker.addWord(QStringLiteral("and"));
    frmSpellCheckWord &dialog = frmSpellCheckWord::instance();
    QStringList asked;
    QTimer poll;
    // runWordLoop blocks inside the modal dialog, so the answers have to come from a timer that
    // fires in the dialog's own event loop. Ticks that arrive before the dialog is up are skipped.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &dialog || !dialog.isVisible())
            return;
        asked << dialog.txtBadWord->text();
        dialog.LoadSuggestions();
        EXPECT_TRUE(dialog.cmdAdd->isEnabled());
        dialog.cmdAdd->click();
    });
    poll.start(5);
    runWordLoop(box, nullptr, nullptr, checker);
    // Four of the six words are unknown at the start, yet the dialog appears twice. Adding
    // "Opacities" makes "opacities" pass, likewise "fibrohazy", and "Osteophytes" matches the
    // stored lower-case row.
    EXPECT_EQ(asked, (QStringList{"Opacities", "Fibrohazy"}));
    EXPECT_EQ(rows(), (QStringList{"fibrohazy|F182", "opacities|O123", "osteophytes|O231"}));
    // The word in the text stays as written.
    EXPECT_EQ(box.toPlainText(),
              QStringLiteral("Opacities and opacities, Osteophytes; Fibrohazy fibrohazy"));
    // The dialog instance outlives the loop, so its Add button can be pressed again outside a
    // check.
    dialog.txtBadWord->setText(QStringLiteral("OPACITIES"));
    dialog.cmdAdd->click();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(Dictionary, SuggestionsByCodeAndTheThresholdsStart)
{
    // Codes stored as given: the threshold starts at a fifth of the longest suggestion.
    const auto add = [&](const char *word) {
        conn().execute(QStringLiteral("INSERT INTO build_file.Dictionary (Word, Soundex) VALUES "
                                      "(?, 'E125')"),
                       {QString::fromLatin1(word)});
    };
    add("effusion");
    add("effusionlike"); // 12 letters
    conn().execute(QStringLiteral("INSERT INTO build_file.Dictionary (Word, Soundex) VALUES "
                                  "('elsewhere', 'E426')"));
    frmSpellCheckWord &d = frmSpellCheckWord::instance();
    // Spellcheck returns false for an unknown word and leaves the suggestions to a timer. The test
    // calls LoadSuggestions itself instead of waiting, which also stops the timer.
    ASSERT_FALSE(d.Spellcheck(QStringLiteral("efusion")));
    EXPECT_TRUE(d.tmrSuggest->isActive());
    EXPECT_EQ(d.lblSugg->text(), QStringLiteral("Loading Suggestions. please wait."));
    d.LoadSuggestions();
    EXPECT_FALSE(d.tmrSuggest->isActive());
    EXPECT_EQ(d.lblSugg->text(), QStringLiteral("Suggestions:"));
    EXPECT_EQ(d.lblSoundex->text(), QStringLiteral("E125"));
    // "elsewhere" is stored under another code, so it is not among the two suggestions.
    EXPECT_EQ(d.lstSuggestions->count(), 2);
    // The maximum is the length of the longest suggestion, 12, and the start value is 12 / 5 = 2
    // in whole numbers. "effusion" is one edit from "efusion" and is listed; "effusionlike" is
    // five edits away and is not.
    EXPECT_EQ(d.LdVal->maximum(), 12);
    EXPECT_EQ(d.LdVal->value(), 2);
    ASSERT_EQ(d.lstLdMatches->count(), 1);
    EXPECT_EQ(d.lstLdMatches->item(0)->text(), QStringLiteral("effusion"));
    // Without the right to add words both dictionary buttons are off.
    EXPECT_FALSE(d.cmdAdd->isEnabled());
    EXPECT_FALSE(d.cmdOptions->isEnabled());

    // With four-letter words the start value is 4 / 5 = 0, so just an exact match would be listed.
    // Both words are three edits from "efusion", which leaves the visible list empty.
    conn().execute(QStringLiteral("DELETE FROM build_file.Dictionary"));
    add("efus");
    add("Efsn");
    d.LoadSuggestions();
    EXPECT_EQ(d.LdVal->maximum(), 4);
    EXPECT_EQ(d.LdVal->value(), 0);
    EXPECT_EQ(d.lstLdMatches->count(), 0);
    d.done(QDialog::Rejected);
}

TEST_P(Dictionary, ReCreationFromTheFullList)
{
    store({"old"});
    frmSpellCheckOptions w;
    EXPECT_TRUE(w.lblFile->text().endsWith(QStringLiteral("wlupdate.txt")));
    EXPECT_TRUE(w.fraOptions->isHidden());
    // Covers the reader's line rules in one file: a lone CR ends a line, surrounding blanks and
    // the apostrophe are dropped, and the final CRLF adds no extra blank row. That makes six rows.
    w.fullList = list(QStringLiteral("wl.txt"),
                      "  don't  \r\nosteophytes\rendplate\r\n\r\nendplate\r\nbi\nbasal\r\n");
    // Re-creation replaces the table, so "old" must be gone afterwards.
    w.cmdCreateDictionary_Click();
    // Blank lines and a word twice are rows too; a lone LF ends no line.
    EXPECT_EQ(rows(), (QStringList{"|", "bi\nbasal|B124", "dont|D53 ", "endplate|E531",
                                   "endplate|E531", "osteophytes|O231"}));
    EXPECT_EQ(w.lblStatus->text(), QStringLiteral("Database created! 6 words were added."));
    EXPECT_FALSE(w.chkStop->isChecked());
}

TEST_P(Dictionary, AStoppedReCreationKeepsTheRowsAddedSoFar)
{
    QByteArray text;
    // Long enough that the import has to let events run well before its end; otherwise the tick on
    // the stop box would have no chance to act.
    for (int i = 0; i < 2500; ++i)
        text += "word" + QByteArray::number(i) + "\r\n";
    frmSpellCheckOptions w;
    w.fullList = list(QStringLiteral("wl.txt"), text);
    // The click lands where events next run: at the latest at the 1000th row.
    QTimer::singleShot(0, w.chkStop, [&] { w.chkStop->setChecked(true); });
    w.cmdCreateDictionary_Click();
    const qsizetype stored = rows().size();
    EXPECT_GT(stored, 0);
    EXPECT_LE(stored, 1000);
    // A stopped run reports success with the same words as a full one, so the number is what shows
    // how far it got.
    EXPECT_EQ(w.lblStatus->text(),
              QStringLiteral("Database created! %1 words were added.").arg(stored));
}

TEST_P(Dictionary, AMissingListKeepsTheOldDictionary)
{
    store({"effusion", "osteophytes"});
    frmSpellCheckOptions w;
    w.fullList = m_lists.filePath(QStringLiteral("none.txt"));
    w.lblStatus->setText(QStringLiteral("before"));
    // Re-creation takes its path from fullList, while the update further down takes it from the
    // label. Both must name the missing file in the message and leave the two rows alone.
    w.cmdCreateDictionary_Click();
    EXPECT_NE(lastMessage().indexOf(QStringLiteral("none.txt")), -1);
    // The run ended in error: the status keeps its last text.
    EXPECT_EQ(w.lblStatus->text(), QStringLiteral("before"));
    EXPECT_EQ(rows().size(), 2);

    // Empties the record so that lastMessage can answer for the update alone.
    MsgBoxScript::clear();
    w.lblFile->setText(m_lists.filePath(QStringLiteral("missing.txt")));
    w.cmdUpdateDictionary_Click();
    EXPECT_NE(lastMessage().indexOf(QStringLiteral("missing.txt")), -1);
    EXPECT_EQ(rows().size(), 2);
}

TEST_P(Dictionary, UpdateAddsOnlyMissingWords)
{
    store({"Effusion", "osteophytes"});
    frmSpellCheckOptions w;
    w.lblFile->setText(list(QStringLiteral("known.txt"), "effusion\r\nosteophytes\r\n"));
    w.cmdUpdateDictionary_Click();
    EXPECT_EQ(w.lblStatus->text(), QStringLiteral("Database Updated! "));
    EXPECT_EQ(rows().size(), 2);

    // The padded second "lucencies" is the same word after trimming and is stored once, unlike in
    // re-creation, where repeats become rows. The last line has no line break and is still read:
    // "Osteophytes" matches the stored row in another case and adds nothing.
    w.lblFile->setText(list(QStringLiteral("new.txt"), "lucencies\r\n lucencies \r\nOsteophytes"));
    w.cmdUpdateDictionary_Click();
    EXPECT_EQ(rows(), (QStringList{"Effusion|E125", "lucencies|L25 ", "osteophytes|O231"}));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_P(Dictionary, AdminSettingsRevealReCreation)
{
    frmSpellCheckOptions w;
    w.cmdAdmin_Click();
    EXPECT_TRUE(w.fraOptions->isHidden());
    addUser(QStringLiteral("ADMIN2"), QStringLiteral("pw"), true);
    ASSERT_NO_FATAL_FAILURE(logInAs(QStringLiteral("ADMIN2")));
    // The window is the one opened before this log-in, so the user's right is looked up at the
    // click and not when the window is built.
    w.cmdAdmin_Click();
    EXPECT_FALSE(w.fraOptions->isHidden());
}

// The result window's check: one at a time, and a close during it waits for its end.
TEST_P(Dictionary, TheResultWindowsCheckIsGuarded)
{
    // Storing the correct words leaves "efusion" as the sole word that can bring up the dialog.
    store({"the", "is", "small"});
    frmResultEntry w;
    w.show();
    w.txtInterpretation->setPlainText(QStringLiteral("the efusion is small"));
    frmSpellCheckWord &dialog = frmSpellCheckWord::instance();
    int shown = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &dialog || !dialog.isVisible())
            return;
        ++shown;
        w.CheckSpelling(); // a second start returns at once
        // The window must stay visible while the loop is still working on its text. The request is
        // remembered and carried out when the check ends, as the last expectation shows.
        w.close();
        EXPECT_TRUE(w.isVisible());
        dialog.txtReplace->setText(QStringLiteral("effusion"));
        dialog.cmdChange->click();
    });
    poll.start(5);
    w.CheckSpelling();
    // A nested check would have raised the dialog again and pushed this count above one.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.txtInterpretation->toPlainText(), QStringLiteral("the effusion is small"));
    EXPECT_FALSE(w.isVisible());
}

// The stand-alone window: found or not per word, and it closes at the end.
TEST_P(Dictionary, TheStandAloneCheckSaysFoundAndCloses)
{
    frmSpellCheck w;
    w.show();
    // Nothing is stored in the table here, so "the" has to pass through the installed word lists.
    w.txtText->setPlainText(QStringLiteral("the efusion"));
    frmSpellCheckWord &dialog = frmSpellCheckWord::instance();
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &dialog || !dialog.isVisible())
            return;
        seen << w.lblFound->text() << w.txtCheckWord->text();
        EXPECT_FALSE(w.cmdCheckSpelling->isEnabled());
        EXPECT_FALSE(w.fraChecking->isHidden());
        dialog.cmdIgnore->click();
    });
    poll.start(5);
    w.cmdCheckSpelling->click();
    EXPECT_EQ(seen, (QStringList{"Not Found", "efusion"}));
    EXPECT_FALSE(w.isVisible());
    // isHidden reads the frame's own state. isVisible would be false for both frames once the
    // window has closed and would tell nothing.
    EXPECT_TRUE(w.fraChecking->isHidden());
    EXPECT_FALSE(w.fraDone->isHidden());
    EXPECT_TRUE(w.cmdCheckSpelling->isEnabled());
}

RIS_DB_TEST_SUITE(Dictionary);

} // namespace
} // namespace ris::test
