/*
 * Drives the text box of frmResultEntry the way a user would, through toolbar buttons, dialogs,
 * menu entries, keys and mouse events, and reads the outcome back from the box, the buttons and
 * the labels. The fixture points the settings at a temporary folder and starts the message box and
 * file dialog scripts before a test builds its form. A scripted answer has to be queued before the
 * click that opens the dialog. Insert Table hands its choice back through the variables in the
 * tables namespace, which keep their values from one opening to the next.
 */
#include "core/controls.h"
#include "core/filedialog.h"
#include "core/msgbox.h"
#include "core/settings.h"
#include "core/widgets/asruler.h"
#include "core/widgets/clsrtftable.h"
#include "core/widgets/richtextbox.h"
#include "dialogs/frmtables.h"
#include "results/worklist/frmresultentry.h"
#include "tests/support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>

#include <gtest/gtest.h>

namespace ris::test {
namespace {

// Each test: its own settings, scripted message boxes and file dialogs.
class ResultEditor : public ::testing::Test {
protected:
    // Runs before the test body, so the form built there already meets the temporary folder and
    // the running scripts.
    void SetUp() override
    {
        setSettingsFolder(m_dir.path());
        MsgBoxScript::start();
        FileDialogScript::start();
    }
    // The settings folder is let go while m_dir still exists, because the fixture's members are
    // destroyed after TearDown.
    void TearDown() override
    {
        FileDialogScript::stop();
        MsgBoxScript::stop();
        setSettingsFolder(QString());
    }
    // Offsets count characters from 0. The length goes second because it extends from the start
    // just set.
    static void select(RichTextBox &box, int start, int length)
    {
        box.setSelStart(start);
        box.setSelLength(length);
    }
    // An empty list gives an empty string, since last() on an empty list is not allowed. A missing
    // message then shows up as a failed comparison instead of a crash.
    static QString lastMessage()
    {
        return MsgBoxScript::shown().isEmpty() ? QString() : MsgBoxScript::shown().last().text;
    }
    // Removed with the fixture, together with the pictures and documents the tests save in it.
    QTemporaryDir m_dir;
};

// The steps build on one another: each starts from the formatting the one before left, so their
// order matters.
TEST_F(ResultEditor, ToolbarTogglesReadTheAttributeBackAndKeepTheirState)
{
    frmResultEntry w;
    RichTextBox &box = *w.txtInterpretation;
    // The text becomes "plain BOLD plain", with BOLD at offsets 6 to 9. One of the two spaces
    // after \b0 ends the control word and the other is text.
    box.setTextRTF(QStringLiteral("{\\rtf1\\ansi plain \\b BOLD\\b0  plain\\par}"));
    // The position is an index into tbrButton, which counts from 1: 3 is bold, 4 italic, 5
    // underline and 15 bullets.
    struct Step {
        int start, length, position;
        bool pressed;
    } steps[] = {
        {6, 4, 3, false},  // all bold: bold goes
        {6, 4, 3, true},   // and comes back
        {3, 6, 3, true},   // mixed: bold for all of it
        {0, 5, 4, true},   // italic
        {0, 5, 5, true},   // underline
        {0, 5, 15, true},  // bullets
        {0, 5, 15, false}, // and off
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.position);
        // Selects afresh for each step. Offset 3 with length 6 covers "in BOL", which is part
        // plain and part bold, and one click must make the whole range bold.
        select(box, s.start, s.length);
        w.tbrButton[s.position]->trigger();
        EXPECT_EQ(w.tbrButton[s.position]->isChecked(), s.pressed);
    }
    // The italic, underline and bullet steps worked on offsets 0 to 4, which overlap this range at
    // 3 and 4, so this also shows that they left the bold alone.
    select(box, 3, 6);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));

    // The alignment group: one pressed at a time.
    w.tbrButton[13]->trigger();
    EXPECT_EQ(box.SelAlignment(), std::optional<Qt::Alignment>(Qt::AlignHCenter));
    EXPECT_TRUE(w.tbrButton[13]->isChecked());
    EXPECT_FALSE(w.tbrButton[12]->isChecked());
    EXPECT_FALSE(w.tbrButton[14]->isChecked());
    w.tbrButton[14]->trigger();
    EXPECT_FALSE(w.tbrButton[13]->isChecked());

    // A caret move into other formatting leaves the buttons as their last click did.
    box.setSelStart(1);
    // Offset 1 lies before the bold that begins at 3, yet the button stays down. The checked state
    // records clicks and does not describe the text at the caret.
    EXPECT_TRUE(w.tbrButton[3]->isChecked());
    EXPECT_TRUE(w.tbrButton[4]->isChecked());
    EXPECT_TRUE(w.tbrButton[14]->isChecked());

    // Case: with nothing selected nothing changes; a selection keeps its bold.
    const QString before = box.Text();
    // The caret move above left no selection, so the uppercase button has nothing to work on.
    w.tbrButton[10]->trigger();
    EXPECT_EQ(box.Text(), before);
    box.selectAll();
    w.tbrButton[10]->trigger();
    EXPECT_EQ(box.Text(), before.toUpper());
    // BOLD still stands at 6 to 9 because changing the case of these letters keeps the length of
    // the text.
    select(box, 6, 4);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    w.tbrButton[9]->trigger();
    EXPECT_EQ(box.Text().mid(6, 4), QStringLiteral("bold"));
}

TEST_F(ResultEditor, FontAndColourDialogs)
{
    frmResultEntry w;
    RichTextBox &box = *w.txtInterpretation;
    box.setPlainText(QStringLiteral("words here"));
    // The fallback "(none)" tells a key that was not written from one that was written with some
    // value.
    const auto stored = [](const char *key) {
        return GetSetting(QStringLiteral("RADIOLOGY"), QStringLiteral("ResultEntry_Font_Settings"),
                          QString::fromLatin1(key), QStringLiteral("(none)"));
    };
    // This selection stays in place for the whole test: the dialogs apply to it and the Sel
    // getters read it.
    select(box, 0, 5);
    FileDialogScript::setNextFont(std::nullopt);
    w.tbrButton[1]->trigger();
    EXPECT_EQ(stored("FontName"), QStringLiteral("(none)")) << "a cancel writes nothing";
    EXPECT_EQ(box.SelStrikeThru(), std::optional<bool>(false));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());

    // The size is stored as text without a needless fraction: 10.5 gives "10.5" and 12.0 gives
    // "12". The second pass overwrites the first, so the checks after the loop see 12.
    for (const double size : {10.5, 12.0}) {
        // The two flags that are true come back below as bold and strike-through.
        FontChoice font{
            QStringLiteral("Courier New"), size, true, false, false, true, QColor(0, 0, 255)};
        FileDialogScript::setNextFont(font);
        w.tbrButton[1]->trigger();
        EXPECT_EQ(stored("FontSize"), size == 12.0 ? QStringLiteral("12") : QStringLiteral("10.5"));
    }
    EXPECT_EQ(stored("FontName"), QStringLiteral("Courier New"));
    EXPECT_EQ(box.SelFontName(), std::optional<QString>(QStringLiteral("Courier New")));
    EXPECT_EQ(box.SelFontSize(), std::optional<double>(12.0));
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    EXPECT_EQ(box.SelStrikeThru(), std::optional<bool>(true));
    EXPECT_EQ(box.SelColor(), std::optional<QColor>(QColor(0, 0, 255)));
    EXPECT_FALSE(w.tbrButton[3]->isChecked()) << "the font dialog leaves the Bold button";

    // A cancelled colour dialog must leave the blue that came with the font choice.
    FileDialogScript::setNextColor(std::nullopt);
    w.tbrButton[8]->trigger();
    EXPECT_EQ(box.SelColor(), std::optional<QColor>(QColor(0, 0, 255)));
    FileDialogScript::setNextColor(QColor(0, 128, 0));
    w.tbrButton[8]->trigger();
    EXPECT_EQ(box.SelColor(), std::optional<QColor>(QColor(0, 128, 0)));
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

// At this site the section decides: P4 keeps font, colour and bullets, NU keeps the font alone,
// and XR and US lose the three. The rows without the site keep them in XR and NU.
TEST_F(ResultEditor, SiteVornKeepsTheFormattingButtonsBySection)
{
    struct Case {
        const char *site, *section;
        bool font, color, bullets;
    } cases[] = {
        {"VORN", "P4", true, true, true},    {"VORN", "NU", true, false, false},
        {"VORN", "XR", false, false, false}, {"VORN", "US", false, false, false},
        {"", "XR", true, true, true},        {"", "NU", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + "/" + c.section);
        // A new form for each case, so buttons switched off by one case cannot carry over into the
        // next.
        frmResultEntry w;
        // The section has to be set first, because ApplySiteAndSectionLabels receives the site
        // alone.
        w.setPropRevenueID(QString::fromLatin1(c.section));
        w.ApplySiteAndSectionLabels(QString::fromLatin1(c.site));
        EXPECT_EQ(w.tbrButton[1]->isEnabled(), c.font);
        EXPECT_EQ(w.tbrButton[8]->isEnabled(), c.color);
        EXPECT_EQ(w.tbrButton[15]->isEnabled(), c.bullets);
        EXPECT_FALSE(w.tbrButton[7]->isEnabled()) << "the Image button is switched off";
    }
}

TEST_F(ResultEditor, TableTextOfTheBuilder)
{
    clsRTFtable t;
    // With no columns or rows set the builder gives no text at all, not an empty table.
    EXPECT_EQ(t.tableText(), QString());
    t.setColumns(2);
    t.setRows(2);
    t.isCentered = true;
    // Columns count from 1 and start at a width of 1600.
    for (qint16 c = 1; c <= 2; ++c) {
        EXPECT_EQ(t.Column(c).xWidth, 1600);
        t.Column(c).xWidth = 3500;
    }
    // \cellx gives the right edge of a cell, so the widths add up from the left edge: 36 + 3500 =
    // 3536 and 3536 + 3500 = 7036. The row definition is written once, and both rows follow it
    // with one \cell for each column.
    EXPECT_EQ(t.tableText(),
              QStringLiteral("\\par \\trowd\\trqc\\trgaph108\\trleft36\\cellx3536\\cellx7036\\pard"
                             "\\intbl \\cell \\cell\\row\r\n\\intbl \\cell \\cell\\row\r\n"
                             "\\pard\r\n\\par\r\n"));
    t.isCentered = false;
    // Row first, then column, both from 1. The contents go before the \cell that closes them, so
    // the first cell stays empty and x lands in the second.
    t.Cell(1, 2).Contents = QStringLiteral("x");
    EXPECT_TRUE(t.tableText().startsWith(QLatin1String("\\par \\trowd\\trgaph108")));
    EXPECT_TRUE(t.tableText().contains(QLatin1String("\\intbl \\cell x\\cell\\row")));
    // Writing the column count starts the table afresh: the widths return to 1600 and the x is
    // gone, so columns must be set before widths and contents.
    t.setColumns(3);
    EXPECT_EQ(t.Column(1).xWidth, 1600) << "writing Columns resets the widths";
    EXPECT_TRUE(t.Cell(1, 2).Contents.toString().isEmpty());
    EXPECT_THROW(t.setRows(0), std::invalid_argument);
}

// Opens Insert Table and lets `answer` fill in and close the dialog.
void insertTable(frmResultEntry &w, std::function<void(frmTables *)> answer)
{
    // Has to be registered before the click, because the click returns after the dialog has
    // closed. That is also why callers may capture their locals by reference and read the results
    // straight afterwards.
    answerNextModal([answer](QWidget *d) { answer(qobject_cast<frmTables *>(d)); });
    w.cmdInsert_Click();
}

TEST_F(ResultEditor, CreateTableDialogChecksItsBoxes)
{
    frmResultEntry w;
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2. Rounding halves upwards would
    // turn 2.5 into 3.
    struct Case {
        const char *rows;
        qint16 expected;
    } rounding[] = {{"1.5", 2}, {"2.5", 2}, {"3", 3}};
    for (const Case &c : rounding) {
        SCOPED_TRACE(c.rows);
        insertTable(w, [&](frmTables *d) {
            d->txtRows->setText(QString::fromLatin1(c.rows));
            d->cmdOkay->click();
        });
        EXPECT_FALSE(tables::TableCancelled);
        EXPECT_EQ(tables::TableRows, c.expected);
        // The column box was not touched, so its starting value of 2 counts, with 3500 as the
        // width of the second column.
        EXPECT_EQ(tables::TableColumns, 2);
        EXPECT_EQ(tables::TableColumnWidths[2], 3500.0);
    }

    // Letters are refused as typed; counts out of range on OK.
    insertTable(w, [](frmTables *d) {
        d->txtRows->setFocus();
        // With the old number selected, the typed 4 replaces it instead of being added to it.
        d->txtRows->selectAll();
        QTest::keyClicks(d->txtRows, QStringLiteral("4x"));
        EXPECT_EQ(d->txtRows->text(), QStringLiteral("4"));
        EXPECT_EQ(lastMessage(), QStringLiteral("Numbers only!"));
        EXPECT_EQ(MsgBoxScript::shown().last().title, QStringLiteral("Enter a number"));
        // setText raises no key events, so 23 gets past the check on typing and meets the range
        // check on OK.
        d->txtCol->setText(QStringLiteral("23"));
        d->cmdOkay->click();
        EXPECT_TRUE(d->isVisible()) << "refused";
        EXPECT_EQ(lastMessage(), QStringLiteral("Number must be between 1 and 22"));
        EXPECT_EQ(d->txtCol->text(), QStringLiteral("1"));
        d->chkCenter->setChecked(false);
        // The refusal put 1 into the column box, so this second OK is accepted and the table gets
        // 4 rows and 1 column.
        d->cmdOkay->click();
    });
    EXPECT_EQ(tables::TableRows, 4);
    EXPECT_EQ(tables::TableColumns, 1);
    EXPECT_FALSE(tables::TableCentered);

    // Cancel and Esc: nothing inserted, the caret stays.
    w.txtInterpretation->setPlainText(QStringLiteral("keep"));
    w.txtInterpretation->setSelStart(2);
    insertTable(w, [](frmTables *d) { d->cmdCancel->click(); });
    insertTable(w, [](frmTables *d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_TRUE(tables::TableCancelled);
    EXPECT_EQ(w.txtInterpretation->Text(), QStringLiteral("keep"));
    EXPECT_EQ(w.txtInterpretation->SelStart(), 2);
}

TEST_F(ResultEditor, InsertTablePutsItAtTheCaret)
{
    frmResultEntry w;
    RichTextBox &box = *w.txtInterpretation;
    // The euro sign lies outside Latin-1, which shows that text around the table survives the
    // insertion. XY at offsets 3 and 4 is the selection the table replaces.
    box.setPlainText(QStringLiteral("ab\u20acXYcd"));
    select(box, 3, 2);
    insertTable(w, [](frmTables *d) { d->cmdOkay->click(); });
    // Three characters and the paragraph break before the table make 4. The caret counts that
    // break as one position, although Text() writes it as two characters.
    EXPECT_EQ(box.SelStart(), 4);
    QTextTable *table = box.textCursor().currentTable();
    ASSERT_NE(table, nullptr) << "the caret stands in the first cell";
    EXPECT_EQ(table->cellAt(box.textCursor()).row(), 0);
    EXPECT_EQ(table->cellAt(box.textCursor()).column(), 0);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    const QString text = box.Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ab\u20ac\r\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("XY")));
    EXPECT_TRUE(text.endsWith(QLatin1String("cd")));
    const QString rtf = box.TextRTF();
    // An untouched dialog centres the table. The cell edges are those of two columns of 3500, as
    // in the builder's own text.
    EXPECT_TRUE(rtf.contains(QLatin1String("\\trqc")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\cellx3536")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\cellx7036")));
}

TEST_F(ResultEditor, PicturesComeInThroughTheClipboard)
{
    frmResultEntry w;
    RichTextBox &box = *w.txtInterpretation;
    box.setPlainText(QStringLiteral("aXYb"));
    // Unequal sides, so a mix-up of width and height would show in the checks on size.
    QImage picture(8, 5, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString file = m_dir.filePath(QStringLiteral("scan.bmp"));
    ASSERT_TRUE(picture.save(file, "BMP"));
    // The name promises a picture but the content is text, so the failure comes from reading the
    // file and not from its extension.
    const QString notPicture = m_dir.filePath(QStringLiteral("notes.jpg"));
    {
        // The block closes the file, and so writes out its buffer, before the form reads it.
        QFile f(notPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just text");
    }
    FileDialogScript::setNextFileName(std::nullopt);
    w.cmdInsertImage_Click();
    FileDialogScript::setNextFileName(notPicture);
    w.cmdInsertImage_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("481 Invalid picture"));
    EXPECT_EQ(MsgBoxScript::shown().last().title, QStringLiteral("NURP Picture Error!"));
    // Covers both tries above: neither the cancelled dialog nor the unreadable file changes the
    // text.
    EXPECT_EQ(box.toPlainText(), QStringLiteral("aXYb"));

    select(box, 1, 2);
    FileDialogScript::setNextFileName(file);
    w.cmdInsertImage_Click();
    // Text() leaves the picture out, while toPlainText() has one placeholder character for it: a,
    // picture and b make 3.
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));
    EXPECT_EQ(box.toPlainText().size(), 3) << "the picture stands between a and b";
    // The picture stays on the clipboard after the insertion, in place of what was there before.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(8, 5));
    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.contains(QLatin1String("\\pngblip\\picw8\\pich5")));
    // The first dialog recorded is the cancelled one, so cancelled dialogs are listed too.
    EXPECT_EQ(FileDialogScript::shown().first().title, QStringLiteral("Insert Picture"));

    // The embedded way: through a bitmap file of its own in the temporary folder, gone again.
    const auto temporaryBitmaps = [] {
        return QDir(QDir::tempPath())
            .entryList({QStringLiteral("*_temppic.bmp")}, QDir::Files)
            .size();
    };
    // Other programs may keep files in the temporary folder, so the test compares counts before
    // and after instead of expecting none.
    const int before = temporaryBitmaps();
    box.setPlainText(QStringLiteral("xy"));
    box.setSelStart(1);
    FileDialogScript::setNextFileName(file);
    w.SelectPicture();
    EXPECT_EQ(box.toPlainText().size(), 3);
    EXPECT_EQ(temporaryBitmaps(), before);
    EXPECT_EQ(FileDialogScript::shown().last().title, QStringLiteral("Select Picture"));
    FileDialogScript::setNextFileName(notPicture);
    w.SelectPicture();
    EXPECT_EQ(MsgBoxScript::shown().last().title, QStringLiteral("Select Picture Error"));
    EXPECT_EQ(lastMessage(),
              QStringLiteral("The following error has occurred:\r\nError # 481 - Invalid picture"));
    // The failed choice leaves x, picture and y as they were.
    EXPECT_EQ(box.toPlainText().size(), 3);
}

TEST_F(ResultEditor, PageCounterFollowsTheCaret)
{
    QStringList lines;
    for (int i = 0; i < 80; ++i)
        lines << QStringLiteral("line %1").arg(i);
    // Moves the caret to the start of the given block, counted from 0, and reads the label that
    // the move has updated.
    const auto pageAt = [&](frmResultEntry &w, int line) {
        QTextCursor c(w.txtInterpretation->document()->findBlockByNumber(line));
        w.txtInterpretation->setTextCursor(c);
        return w.lblPageNum->text();
    };
    struct Case {
        const char *section;
        const char *stored; // nullptr: no setting
        int line;
        const char *page;
    } cases[] = {
        {"XR", nullptr, 0, "1"},  {"XR", nullptr, 33, "1"}, {"XR", nullptr, 34, "1"},
        {"XR", nullptr, 35, "2"}, {"XR", nullptr, 68, "2"}, {"XR", nullptr, 69, "3"},
        {"P4", nullptr, 36, "1"}, {"P4", nullptr, 37, "2"}, {"RI", nullptr, 37, "2"},
        {"P4", "34", 35, "2"},    {"XR", "10", 11, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.line));
        // Writes or removes the setting before the form exists, so a case without one falls back
        // on its section's default.
        if (c.stored)
            SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                        QStringLiteral("TOTALLINEBREAKSPERPAGE"), QString::fromLatin1(c.stored));
        else
            DeleteSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                          QStringLiteral("TOTALLINEBREAKSPERPAGE"));
        frmResultEntry w;
        w.setPropRevenueID(QString::fromLatin1(c.section));
        w.txtInterpretation->setPlainText(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(pageAt(w, c.line), QString::fromLatin1(c.page));
        EXPECT_EQ(w.lblLineBreaks->text(), QString::number(c.line));
    }
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

TEST_F(ResultEditor, ABadLineLimitIsSaidOnceAndTheDefaultCounts)
{
    // Zero cannot serve as a divisor and "abc" is no number. Both must fall back on the default.
    for (const char *stored : {"0", "abc"}) {
        SCOPED_TRACE(stored);
        // The script runs through both passes, so the first pass's message has to go before the
        // second is counted.
        MsgBoxScript::clear();
        SaveSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                    QStringLiteral("TOTALLINEBREAKSPERPAGE"), QString::fromLatin1(stored));
        frmResultEntry w;
        w.setPropRevenueID(QStringLiteral("XR"));
        // Forty line breaks make 41 blocks, enough for block 36 to exist.
        w.txtInterpretation->setPlainText(QString(40, QLatin1Char('\n')));
        for (int line : {3, 35, 36}) {
            QTextCursor c(w.txtInterpretation->document()->findBlockByNumber(line));
            w.txtInterpretation->setTextCursor(c);
        }
        EXPECT_EQ(MsgBoxScript::shown().size(), 1);
        EXPECT_EQ(w.lblPageNum->text(), QStringLiteral("2"));
        // Typing moves the caret as well: it must go on working and must not bring the message
        // back.
        w.txtInterpretation->insertPlainText(QStringLiteral("typed"));
        EXPECT_TRUE(w.txtInterpretation->toPlainText().contains(QLatin1String("typed")));
        EXPECT_EQ(MsgBoxScript::shown().size(), 1);
    }
}

TEST_F(ResultEditor, SaveAsAndOpen)
{
    frmResultEntry w;
    w.setWindowTitle(QStringLiteral("DELA CRUZ JUAN X-RAY Result Form"));
    RichTextBox &box = *w.txtInterpretation;
    box.setTextRTF(QStringLiteral("{\\rtf1\\ansi \\b Findings\\b0\\par\\trowd\\cellx1500\\cellx3000"
                                  "\\intbl a\\cell b\\cell\\row\\pard It's clear\\par}"));
    // The picture goes in at the caret, so the caret is first put behind the table and the last
    // paragraph.
    box.moveCursor(QTextCursor::End);
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    box.insertPicture(picture);
    // Taken after the picture is in, as the reference for the reopened text.
    const QString rtf = box.TextRTF();
    // Five bytes are enough to tell RTF from plain text. A file that cannot be opened gives an
    // empty string and fails the comparison.
    const auto firstBytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.read(5)) : QString();
    };
    const QString lower = m_dir.filePath(QStringLiteral("a.rtf"));
    // The extension is compared with its case: "a.rtf" is written as RTF and begins with "{\rtf",
    // while "b.RTF" gets plain text and begins with "Findi".
    const QString upper = m_dir.filePath(QStringLiteral("b.RTF"));
    FileDialogScript::setNextFileName(lower);
    w.mnuSaveAs->trigger();
    FileDialogScript::setNextFileName(upper);
    w.mnuSaveAs->trigger();
    FileDialogScript::setNextFileName(std::nullopt);
    w.mnuSaveAs->trigger();
    EXPECT_EQ(firstBytes(lower), QStringLiteral("{\\rtf"));
    EXPECT_EQ(firstBytes(upper), QStringLiteral("Findi"));

    // Emptied first, so the equality below can come from nothing but the file.
    box.clear();
    FileDialogScript::setNextFileName(lower);
    w.mnuOpen->trigger();
    EXPECT_EQ(box.TextRTF(), rtf) << "table and picture come back unchanged";
    FileDialogScript::setNextFileName(m_dir.filePath(QStringLiteral("missing.rtf")));
    w.mnuOpen->trigger();
    EXPECT_EQ(MsgBoxScript::shown().last().title, QStringLiteral("Open Error"));
    EXPECT_TRUE(lastMessage().startsWith(
        QStringLiteral("The following error has occurred:\r\nError # 75 - ")));
    // A failed open must leave the loaded text in place.
    EXPECT_EQ(box.TextRTF(), rtf);
}

TEST_F(ResultEditor, BoxClickClosesTheVersionsAndTheRulerFollowsTheMouse)
{
    frmResultEntry w;
    // isVisible() is true for a child only when its window is shown too, so without this the check
    // on pctPrevious would pass for no reason.
    w.show();
    w.pctPrevious->show();
    w.SelectedVersion = QStringLiteral("2");
    // A text edit receives its mouse events on the viewport, so clicks and moves must be sent
    // there.
    QWidget *viewport = w.txtInterpretation->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w.pctPrevious->isVisible());
    EXPECT_TRUE(w.SelectedVersion.isEmpty());
    EXPECT_EQ(w.cmdView->text(), QStringLiteral("View Versions"));

    EXPECT_EQ(w.asRuler11->RulerMode(), 1);
    // Sent directly, so the real pointer plays no part. An x of 20 puts the marker at about 300, a
    // factor of 15, with 1 allowed for rounding.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 5), viewport->mapToGlobal(QPointF(20, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_NEAR(w.asRuler11->markerPosition(), 300, 1);

    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2),
                    w.lblPageNum->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w.lblPageNum, &dbl);
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Please contact IT Department for result template settings."));
    QMouseEvent dblPage(QEvent::MouseButtonDblClick, QPointF(2, 2),
                        w.Label38->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w.Label38, &dblPage);
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Please contact IT Department for template, page, formattin "
                             "settings."));

    // Delete empties the requesting doctor's name.
    w.txtDoctor->setText(QStringLiteral("REYES, ANA"));
    // setText leaves the cursor at the end, where Delete in a plain line edit would remove
    // nothing, so the emptying is the form's own doing.
    QTest::keyClick(w.txtDoctor, Qt::Key_Delete);
    EXPECT_TRUE(w.txtDoctor->text().isEmpty());
}

} // namespace
} // namespace ris::test
