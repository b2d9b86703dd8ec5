/*
 * Walks the text with one index `p`, cutting out a run of letters each round, colouring it, asking
 * the shared word dialog about it, then either writing the replacement or restoring the saved
 * formats. Formats are saved before the colouring, since afterwards the document no longer holds
 * them. Events run inside each round, so the box, the stop tick box and the word field are held by
 * guarded pointers and tested again before use. Ticking the box or setting the session's stop flag
 * takes effect at the top of the next round, after the current word is finished.
 */
#include "results/editor/spellcheckloop.h"

#include "core/session.h"
#include "core/widgets/richtextbox.h"
#include "platform/spelling/spellingengine.h"
#include "results/editor/frmspellcheckword.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace ris {

namespace {

// Plain ASCII letters only: digits, apostrophes, accented letters and paragraph separators all end
// a word, so "don't" is looked up as "don" and then "t".
bool isWordLetter(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// A run of one format inside a word.
struct FormatRun {
    int start;
    int length;
    QTextCharFormat format;
};

// The formats of [start, end), which letters keep within one block.
std::vector<FormatRun> formatRuns(QTextDocument *doc, int start, int end)
{
    // Each fragment is clipped to the word. For a word at 10 to 15 with a bold fragment at 0 to 12
    // and a plain one at 12 to 30, the runs are {10, 2, bold} and {12, 3, plain}; fragments
    // outside the word give from >= to and are passed over.
    std::vector<FormatRun> runs;
    const QTextBlock block = doc->findBlock(start);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int from = std::max(start, f.position());
        const int to = std::min(end, f.position() + f.length());
        if (from < to)
            runs.push_back({from, to - from, f.charFormat()});
    }
    return runs;
}

// Works by absolute positions, so it is valid only while the word still has the length it had when
// the runs were taken. `setCharFormat` replaces the whole format, which is what removes the blue;
// a merge would keep it.
void putBack(QTextDocument *doc, const std::vector<FormatRun> &runs)
{
    QTextCursor c(doc);
    for (const FormatRun &run : runs) {
        c.setPosition(run.start);
        c.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        c.setCharFormat(run.format);
    }
}

} // namespace

void runWordLoop(RichTextBox &boxRef, QCheckBox *chkStop, QLineEdit *txtCheckWord,
                 SpellChecker &checker, const WordLoopHooks &hooks, bool showStopBox)
{
    QPointer<RichTextBox> box(&boxRef);
    QPointer<QCheckBox> stop(chkStop);
    QPointer<QLineEdit> checkWord(txtCheckWord);
    frmSpellCheckWord &dialog = frmSpellCheckWord::instance();
    dialog.setChecker(&checker);
    Session &s = session();
    s.SpellCheckStopped = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (stop) {
        stop->setChecked(false);
        if (showStopBox)
            stop->show();
    }
    QCoreApplication::processEvents();

    QTextCharFormat blue;
    blue.setForeground(QColor(0, 0, 255));
    bool changed = false;
    const bool wasModified = box && box->document()->isModified();
    int p = 0;
    while (box) {
        QTextDocument *doc = box->document();
        // The count includes the final paragraph separator, which is left out here; an empty
        // document gives 0 and the loop ends at once. It is taken anew each round because a
        // replacement changes the length.
        const int length = doc->characterCount() - 1;
        if (p >= length || (stop && stop->isChecked()) || s.SpellCheckStopped)
            break;
        int end = p;
        while (end < length && isWordLetter(doc->characterAt(end)))
            ++end;
        if (end == p) {
            // Two delimiters in a row: nothing to look up.
            p = end + 1;
            continue;
        }
        const std::vector<FormatRun> runs = formatRuns(doc, p, end);
        QTextCursor span(doc);
        span.setPosition(p);
        span.setPosition(end, QTextCursor::KeepAnchor);
        span.mergeCharFormat(blue);
        box->setTextCursor(span);
        const QString word = span.selectedText();
        if (checkWord)
            checkWord->setText(word);
        if (hooks.beforeLookup)
            hooks.beforeLookup();
        QCoreApplication::processEvents();
        if (!box)
            break;
        const bool found = dialog.Spellcheck(word);
        if (hooks.afterLookup)
            hooks.afterLookup(found);
        QCoreApplication::processEvents();
        if (!box)
            break;
        if (!found) {
            QApplication::restoreOverrideCursor();
            dialog.exec();
            // Set again before the box is tested, so each way out of the loop leaves exactly one
            // override cursor for the restore at the end.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (!box)
                break;
            // The word itself as its replacement is no change: its letters keep their formats.
            if (!dialog.ReplacementWord.isEmpty() && dialog.ReplacementWord != word) {
                // The replacement takes the format the word's first letter had.
                QTextCursor c(box->document());
                c.setPosition(p);
                c.setPosition(end, QTextCursor::KeepAnchor);
                c.insertText(dialog.ReplacementWord, runs.front().format);
                // With "teh" at 4 to 7 replaced by "them", `end` becomes 8 and the next round
                // starts at 9, so the replacement itself is not looked up. The saved runs describe
                // the old word, hence the `continue` past `putBack`.
                end = p + int(dialog.ReplacementWord.size());
                changed = true;
                QTextCursor replaced(box->document());
                replaced.setPosition(p);
                replaced.setPosition(end, QTextCursor::KeepAnchor);
                box->setTextCursor(replaced);
                p = end + 1;
                continue;
            }
        }
        putBack(box->document(), runs);
        p = end + 1;
    }

    if (box) {
        QTextCursor home(box->document());
        box->setTextCursor(home);
        // Colouring and colouring back is no change to save.
        if (!changed && !wasModified)
            box->document()->setModified(false);
    }
    if (checkWord)
        checkWord->clear();
    QApplication::restoreOverrideCursor();
    if (stop && showStopBox)
        stop->hide();
    // The dialog is a shared instance that outlives this call, while the checker belongs to the
    // caller.
    dialog.setChecker(nullptr);
}

} // namespace ris
