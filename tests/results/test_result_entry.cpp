/*
 * Checks what the result form does without a database: its answer to F11 and to typed apostrophes,
 * its captions and toolbar order, its size, and how it shows stored RTF. The tests build a form of
 * their own and send keys or call it directly, so they do not depend on one another. The F11 test
 * alone needs the message box script and holds it through a guard object.
 */
#include "core/msgbox.h"
#include "core/widgets/formattingtoolbar.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Ties the script to a scope, so it is stopped even when a failed ASSERT leaves the test early.
struct ScriptedBoxes {
    ScriptedBoxes() { MsgBoxScript::start(); }
    ~ScriptedBoxes() { MsgBoxScript::stop(); }
};

TEST(ResultEntryShell, F11AsksForAPatientOnlyWhenNoneIsLoaded)
{
    ScriptedBoxes boxes;
    frmResultEntry w;
    // The key goes to the text box, yet the form must answer it.
    QTest::keyClick(w.txtInterpretation, Qt::Key_F11);
    // ASSERT and not EXPECT, because the next lines index the first box.
    ASSERT_EQ(MsgBoxScript::shown().size(), 1);
    EXPECT_EQ(MsgBoxScript::shown()[0].text,
              QStringLiteral("Unable to proceed, No patient selected"));
    EXPECT_EQ(MsgBoxScript::shown()[0].title, QStringLiteral("ERROR"));
    EXPECT_EQ(MsgBoxScript::shown()[0].style, int(vbInformation));

    // A first name is enough for the form to count a patient as loaded. The second F11, now with
    // Shift and sent to the form, leaves the count at 1.
    w.txtFname->setText(QStringLiteral("JUAN"));
    QTest::keyClick(&w, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(MsgBoxScript::shown().size(), 1);
}

TEST(ResultEntryShell, ApostropheIsTypedAsBacktickInEveryBox)
{
    frmResultEntry w;
    // Typed as keys on purpose: setText would go past the key handling under test. A text edit and
    // a line edit are both tried.
    QTest::keyClicks(w.txtInterpretation, QStringLiteral("it's"));
    EXPECT_EQ(w.txtInterpretation->toPlainText(), QStringLiteral("it`s"));
    QTest::keyClicks(w.txtFileNo, QStringLiteral("O'Neil"));
    EXPECT_EQ(w.txtFileNo->text(), QStringLiteral("O`Neil"));
}

TEST(ResultEntryShell, ButtonsToolbarAndSize)
{
    frmResultEntry w;
    // A single & marks the shortcut letter and && shows one ampersand, so "Draft && &Print" reads
    // "Draft & Print" with P as its shortcut.
    const struct {
        const char *name;
        const char *caption;
    } buttons[] = {
        {"cmdSave", "&Draft"},
        {"cmdPrint1", "Previe&w"},
        {"cmdPrint", "Draft && &Print"},
        {"cmdSaveVerify", "&Verify"},
        {"cmdPrintVerify", "Verify && &Print"},
        {"cmdView", "View Versions"},
        {"cmdViewImages", "PACS"},
        {"cmdPreviousresult", "Prev Results"},
        {"cmdClose", "Close"},
        {"cmdCodedTemp", "Coded Temp."},
        {"cmdNormalTemp", "Normal Temp."},
        {"cmdDraftHistory", "Draft History"},
        {"Spellcheck", "Spell Check"},
        {"cmdInsert", "&Insert Table"},
        {"cmdInsertImage", "Image"},
        {"cmdDictate", "Dictate"},
        {"cmdFilmsReleased", "Films Released"},
        {"cmdFilms", "Films Used"},
        {"cmdOptions", "Show Options"},
        {"cmdDirectPrintVerify", "Direct Print/Verif&y"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(child<QPushButton>(&w, QString::fromLatin1(b.name))->text(),
                  QString::fromLatin1(b.caption));
    }
    const QList<QAction *> tools = w.tbrFormatting->actions();
    // ASSERT, since the loop below indexes 16 entries.
    ASSERT_EQ(tools.size(), 16);
    // Entries without a key still take up a place, so the order here fixes the positions by which
    // buttons are addressed. Image is entry 6 counted from 0, and the 7th in failure messages.
    const char *const keys[] = {"Font",        "",           "Bold",    "Italic",
                                "Underline",   "",           "Image",   "Color",
                                "Lowercase",   "Uppercase",  "",        "AlignLeft",
                                "AlignCenter", "AlignRight", "Bullets", ""};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(tools[i]->data().toString(), QString::fromLatin1(keys[i])) << i + 1;
    EXPECT_EQ(tools[6]->toolTip(), QStringLiteral("Load an Image to Text Area"));

    const QSize size = w.sizeHint();
    // The preferred size has to stay within 1366 by 728.
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768 - 40);
}

TEST(ResultEntryShell, StoredInterpretationKeepsItsFormatting)
{
    frmResultEntry w;
    w.setInterpretationStored(
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b FINDINGS\\b0\\par "
                       "Caf\\`e9 normal\\par}"));
    EXPECT_EQ(w.txtInterpretation->toPlainText(), QStringLiteral("FINDINGS\nCaf\u00e9 normal"));
    QTextCursor c(w.txtInterpretation->document());
    // A cursor reports the format of the character before it, so it has to step over the F first.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_TRUE(c.charFormat().font().bold());
}

} // namespace
} // namespace ris::test
