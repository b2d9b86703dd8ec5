/*
 * Tests the rich text box and the ruler, each created directly without the database fixture. For
 * the box, the tests load text or RTF, set a selection and check what comes back for attributes,
 * events, line numbers, case changes and files. For the ruler, they read the tick list that its
 * width and mode produce, then its marker and menu. Selection offsets count characters from 0.
 */
#include "core/widgets/asruler.h"
#include "core/widgets/richtextbox.h"

#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace ris;

namespace {

// "plain BOLD plain" with the middle word bold.
void boldMiddle(RichTextBox &box)
{
    // The first space after \b0 ends the control word and the second is text. BOLD therefore
    // starts at 6 and is 4 long.
    box.setTextRTF(QStringLiteral("{\\rtf1\\ansi plain \\b BOLD\\b0  plain\\par}"));
}

void select(RichTextBox &box, int start, int length)
{
    // The start goes first because setting it leaves nothing selected.
    box.setSelStart(start);
    box.setSelLength(length);
}

TEST(RichTextBox, SelectionAttributesReadNothingWhenMixed)
{
    RichTextBox box;
    boldMiddle(box);
    select(box, 6, 4);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    // Characters 3 to 8 are "in BOL", partly bold; the answer is then no value at all, which
    // callers must keep apart from false.
    select(box, 3, 6);
    EXPECT_EQ(box.SelBold(), std::nullopt);
    select(box, 0, 4);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(false));

    box.setTextRTF(QStringLiteral(
        "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1 red\\cf0  black\\par}"));
    select(box, 0, 3);
    EXPECT_EQ(box.SelColor(), std::optional<QColor>(QColor(255, 0, 0)));
    select(box, 1, 5);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    // With nothing selected the setting is for what comes next.
    box.setSelStart(9);
    box.setSelBold(true);
    box.insertPlainText(QStringLiteral("X"));
    select(box, 9, 1);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
}

TEST(RichTextBox, SelChangeFiresForChangesMadeByCode)
{
    RichTextBox box;
    QSignalSpy spy(&box, &RichTextBox::SelChange);
    box.setTextRTF(QStringLiteral("{\\rtf1 one\\par two\\par}"));
    EXPECT_GE(spy.count(), 1);
    spy.clear();
    box.setSelStart(5);
    EXPECT_EQ(spy.count(), 1);
    spy.clear();
    box.setSelStart(5);
    EXPECT_EQ(spy.count(), 0) << "no change, no event";
    // Replacing text changes the content and moves the cursor, yet exactly one event may come out
    // of it.
    box.setSelText(QStringLiteral("x"));
    EXPECT_EQ(spy.count(), 1);
}

TEST(RichTextBox, LineFromCharCountsDisplayLines)
{
    RichTextBox box;
    box.resize(300, 400);
    box.setLineWrapMode(QTextEdit::FixedPixelWidth);
    box.setLineWrapColumnOrWidth(200);
    const QString longLine(60, QLatin1Char('w'));
    // The long line starts at 6, after "first" and its line end, and keeps its 60 characters, so 6
    // + 59 is its last w, 6 + 60 the line end and 6 + 61 the l of "last". The space gives it a
    // place to break.
    box.setPlainText(QStringLiteral("first\n") + QString(longLine).replace(7, 1, QLatin1Char(' ')) +
                     QStringLiteral("\nlast"));
    EXPECT_EQ(box.GetLineFromChar(0), 0);
    EXPECT_EQ(box.GetLineFromChar(3), 0);
    EXPECT_EQ(box.GetLineFromChar(6), 1);
    const int wrapped = box.GetLineFromChar(6 + 59);
    EXPECT_GT(wrapped, 1) << "a wrapped line counts again";
    EXPECT_EQ(box.GetLineFromChar(6 + 61), wrapped + 1);
}

TEST(RichTextBox, CaseChangeKeepsFormatsTablesAndPictures)
{
    RichTextBox box;
    boldMiddle(box);
    box.moveCursor(QTextCursor::End);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The picture takes a character position in the selection, so the case change must pass over
    // it and not write text in its place.
    box.insertPicture(picture);
    box.selectAll();
    box.changeSelectionCase(true);
    EXPECT_EQ(box.Text(), QStringLiteral("PLAIN BOLD PLAIN"));
    select(box, 6, 4);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    select(box, 0, 4);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(false));
    EXPECT_TRUE(box.TextRTF().contains(QLatin1String("\\pngblip")));

    // Nothing selected: nothing changes.
    box.setSelStart(2);
    box.changeSelectionCase(false);
    EXPECT_EQ(box.Text(), QStringLiteral("PLAIN BOLD PLAIN"));
}

TEST(RichTextBox, SelRtfPutsAFragmentInPlaceOfTheSelection)
{
    RichTextBox box;
    box.setPlainText(QStringLiteral("abcXYdef"));
    select(box, 3, 2);
    // The fragment has no {\rtf1 header and is accepted all the same. Its text then takes
    // positions 3 to 6.
    box.setSelRTF(QStringLiteral("\\b bold\\b0"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcbolddef"));
    select(box, 3, 4);
    EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
    EXPECT_TRUE(box.SelRTF().contains(QLatin1String("bold")));
}

TEST(RichTextBox, FilesKeepTablesAndPictures)
{
    QTemporaryDir dir;
    RichTextBox box;
    box.setTextRTF(QStringLiteral(
        "{\\rtf1\\ansi It's \\b here\\b0\\par\\trowd\\cellx1000\\cellx2000\\intbl a\\cell "
        "b\\cell\\row\\pard after\\par}"));
    box.moveCursor(QTextCursor::End);
    QImage picture(6, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    box.insertPicture(picture);
    const QString rtf = box.TextRTF();
    const QString file = dir.filePath(QStringLiteral("result.rtf"));
    box.SaveFile(file, RichTextBox::FileType::Rtf);
    RichTextBox back;
    back.LoadFile(file, RichTextBox::FileType::Rtf);
    EXPECT_EQ(back.TextRTF(), rtf);
    EXPECT_EQ(back.Text(), box.Text());

    // As text: the plain copy with CR LF; read as rich text it comes in as its lines.
    const QString text = dir.filePath(QStringLiteral("result.txt"));
    box.SaveFile(text, RichTextBox::FileType::Text);
    // Opened without the Text flag, so the CR LF pairs reach the comparison unchanged.
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), box.Text());
    back.LoadFile(text, RichTextBox::FileType::Rtf);
    EXPECT_EQ(back.toPlainText(), box.Text().replace(QLatin1String("\r\n"), QLatin1String("\n")));

    EXPECT_THROW(
        back.LoadFile(dir.filePath(QStringLiteral("none.rtf")), RichTextBox::FileType::Rtf),
        std::runtime_error);
}

TEST(Ruler, InchScaleTicks)
{
    asRuler1 ruler;
    ruler.resize(210, 17); // 3150 twips
    ruler.setRulerMode(1);
    EXPECT_EQ(ruler.unitLength(), 1440);
    // Ten ticks share a unit: 1440 / 10 puts them 144 apart, the fifth reaches half way and the
    // tenth carries the number. The list starts at 144, not at 0.
    struct Expect {
        float at;
        double reach;
        const char *number;
    } expected[] = {{144, 0.125, ""},  {288, 0.125, ""}, {432, 0.125, ""},  {576, 0.125, ""},
                    {720, 0.5, ""},    {864, 0.125, ""}, {1008, 0.125, ""}, {1152, 0.125, ""},
                    {1296, 0.125, ""}, {1440, 1.0, "1"}};
    ASSERT_GE(ruler.ticks().size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ruler.ticks()[i].position, expected[i].at, 0.01);
        EXPECT_EQ(ruler.ticks()[i].reach, expected[i].reach);
        EXPECT_EQ(ruler.ticks()[i].number, QString::fromLatin1(expected[i].number));
    }
    // Whole groups: 3150 twips end inside the third inch, which is finished.
    EXPECT_EQ(ruler.ticks().size(), 30);
    EXPECT_EQ(ruler.ticks().last().number, QStringLiteral("3"));
}

TEST(Ruler, CentimetresAtCreationAndModesOutsideTheRange)
{
    asRuler1 ruler;
    ruler.resize(100, 17);
    ruler.show();
    EXPECT_EQ(ruler.RulerMode(), 0);
    EXPECT_EQ(ruler.unitLength(), 570);
    ASSERT_GE(ruler.ticks().size(), 10);
    EXPECT_NEAR(ruler.ticks()[9].position, 570, 0.01);
    ruler.setRulerMode(1);
    // Mode 7 is stored as given but brings no unit of its own, so the unit of mode 1 stays in
    // force.
    ruler.setRulerMode(7);
    EXPECT_EQ(ruler.RulerMode(), 7);
    EXPECT_EQ(ruler.unitLength(), 1440) << "the previous unit";
    ruler.setRulerMode(3);
    EXPECT_EQ(ruler.unitLength(), 1000);
}

TEST(Ruler, MarkerAndMenu)
{
    asRuler1 ruler;
    ruler.resize(200, 17);
    ruler.MouseMoved(500);
    ruler.MouseMoved(500);
    EXPECT_EQ(ruler.markerPosition(), 500.0f) << "twice at one place stays drawn";
    ruler.MouseMoved(0);
    EXPECT_EQ(ruler.markerPosition(), 0.0f);
    ruler.setRulerMode(1);
    ruler.MouseMoved(300);
    ruler.setOrientation(1);
    EXPECT_EQ(ruler.markerPosition(), 0.0f) << "a redraw forgets the marker";

    // The check marks are read after aboutToShow, which is emitted by hand here so that no menu
    // has to open and hold up the test.
    ruler.mnuMode[1]->trigger();
    emit ruler.mnuMenu->aboutToShow();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ruler.mnuMode[i]->isChecked(), i == 1) << i;
    EXPECT_EQ(ruler.mnuMenu->title(), QStringLiteral("Kontext"));
    EXPECT_EQ(ruler.mnuMode[2]->text(), QStringLiteral("Pixel * 100"));
}

} // namespace
