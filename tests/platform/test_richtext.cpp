/*
 * Checks that a QTextDocument survives being written as RTF and read again. A sample string is
 * read, its plain text and formats are checked, and the document is written and reread; both
 * documents must dump alike and the second writing must equal the first. The same samples, joined,
 * are also cut at successive lengths. Further tests start from a document built with a cursor,
 * from the stored form of RTF, and from text that is not RTF or stops early. Expected sizes in
 * pixels come from twips at 15 to the pixel.
 */
#include "platform/richtext/rtf.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>

namespace ris::richtext {
namespace {

std::string str(const QString &s)
{
    return s.toStdString();
}

// The property map is sorted by property id, so two formats with the same properties print the
// same text whatever order they were set in.
QString props(const QTextFormat &f)
{
    QString s;
    QDebug(&s).nospace() << f.properties();
    return s;
}

// Walks the frame in document order and recurses into child frames that are not tables. Tables go
// by grid position, so that their rows, spans and cell formats show. A picture appears only
// through its image format, not its bytes; those are compared through the written RTF.
void dumpFrame(QTextFrame *frame, QString &out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
            out += QStringLiteral("table %1x%2 %3\n")
                       .arg(t->rows())
                       .arg(t->columns())
                       .arg(props(t->format()));
            for (int r = 0; r < t->rows(); ++r) {
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cell = t->cellAt(r, c);
                    // Printed for each grid position, covered ones included. After a merge of two
                    // columns, both 0,0 and 0,1 report span 1x2.
                    out += QStringLiteral("cell %1,%2 span %3x%4 %5\n")
                               .arg(r)
                               .arg(c)
                               .arg(cell.rowSpan())
                               .arg(cell.columnSpan())
                               .arg(props(cell.format()));
                    // cellAt gives the same cell for each position it spans. Its blocks are listed
                    // only at its top left position, or a cell two columns wide would show its
                    // text twice.
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci) {
                        const QTextBlock b = ci.currentBlock();
                        out += QStringLiteral("  block %1 %2\n")
                                   .arg(props(b.blockFormat()), props(b.charFormat()));
                        // Text and format go in with one arg call, which fills both places in a
                        // single pass, so a percent sign and digit in the document's text are not
                        // taken for a place to fill.
                        for (auto fi = b.begin(); !fi.atEnd(); ++fi)
                            out +=
                                QStringLiteral("    [%1] %2\n")
                                    .arg(fi.fragment().text(), props(fi.fragment().charFormat()));
                    }
                }
            }
        } else if (it.currentFrame()) {
            dumpFrame(it.currentFrame(), out);
        } else {
            const QTextBlock b = it.currentBlock();
            out += QStringLiteral("block %1 %2 list %3\n")
                       .arg(props(b.blockFormat()), props(b.charFormat()),
                            b.textList() ? props(b.textList()->format()) : QString());
            for (auto fi = b.begin(); !fi.atEnd(); ++fi)
                out += QStringLiteral("  [%1] %2\n")
                           .arg(fi.fragment().text(), props(fi.fragment().charFormat()));
        }
    }
}

// Everything a document holds that RTF carries: its frames, blocks, fragments and formats.
QString dump(const QTextDocument &doc)
{
    QString out;
    dumpFrame(doc.rootFrame(), out);
    return out;
}

// Gives the file bytes as lowercase hex, two digits a byte, the way a \pict group holds them.
QString pngHex(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toHex());
}

// Qt keeps neighbouring text of equal format in one fragment, so the length of this list is itself
// a check: a stray property on part of a run would add an entry.
QList<QTextCharFormat> fragmentFormats(const QTextBlock &b)
{
    QList<QTextCharFormat> formats;
    for (auto it = b.begin(); !it.atEnd(); ++it)
        formats.append(it.fragment().charFormat());
    return formats;
}

// The samples count on these numbers: \f0 is Arial, \f1 Times New Roman, \cf1 red and \cf2 blue.
// Entry 0 of the colour table is empty and means the automatic colour. The group is left open, so
// each user of it adds the closing brace.
const QString Head =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                   "{\\f1\\froman\\fcharset0 Times New Roman;}}"
                   "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n");
// The line breaks inside matter, because the writer is expected to give this group back character
// for character.
const QString WmfPicture = QStringLiteral(
    "{\\pict\\wmetafile8\\picw2117\\pich1058\\picwgoal1200\\pichgoal600 \n"
    "010009000003b201000004001c00000000000500000009020000000005000000\n0102ffffff00}");

struct Sample {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    QString rtf;
    // Expected of both the first and the reread document, with \r\n between lines and a tab
    // between cells.
    QString plain;
    // Gets the document as first read and the RTF written from it. It may be null where the plain
    // text says enough.
    std::function<void(const QTextDocument &, const QString &written)> check;
};

QList<Sample> samples()
{
    const QString png = pngHex(QSize(3, 2));
    return {
        {"FontsAndSizes", Head + QStringLiteral("\\f0\\fs20 Small {\\f1\\fs32 Big}\\par}"),
         QStringLiteral("Small Big"),
         [](const QTextDocument &doc, const QString &) {
             // \fs counts half points, so \fs20 is 10 points and \fs32 is 16. The closing \par
             // ends the paragraph without adding an empty line to the plain text.
             const auto f = fragmentFormats(doc.begin());
             ASSERT_EQ(f.size(), 2);
             EXPECT_EQ(f[0].fontFamilies().toStringList(), QStringList{"Arial"});
             EXPECT_EQ(f[0].fontPointSize(), 10);
             EXPECT_EQ(f[1].fontFamilies().toStringList(), QStringList{"Times New Roman"});
             EXPECT_EQ(f[1].fontPointSize(), 16);
         }},
        {"BoldItalicUnderline",
         Head + QStringLiteral("\\b B\\b0 \\i I\\i0 \\ul U\\ulnone \\strike S\\strike0  \\par}"),
         QStringLiteral("BIUS "),
         [](const QTextDocument &doc, const QString &) {
             // One space after a control word only ends that word. Two follow \strike0, so the
             // second is text and makes the fifth fragment, which shows that italic, strike-out
             // and underline were switched off again.
             const auto f = fragmentFormats(doc.begin());
             ASSERT_EQ(f.size(), 5);
             EXPECT_EQ(f[0].fontWeight(), QFont::Bold);
             EXPECT_TRUE(f[1].fontItalic());
             EXPECT_EQ(f[2].underlineStyle(), QTextCharFormat::SingleUnderline);
             EXPECT_TRUE(f[3].fontStrikeOut());
             EXPECT_FALSE(f[4].fontItalic() || f[4].fontStrikeOut() || f[4].fontUnderline());
         }},
        {"Colours",
         Head + QStringLiteral("\\cf1 red \\cf2\\highlight1 blue\\cf0\\highlight0  auto\\par}"),
         QStringLiteral("red blue auto"),
         [](const QTextDocument &doc, const QString &written) {
             const auto f = fragmentFormats(doc.begin());
             ASSERT_EQ(f.size(), 3);
             EXPECT_EQ(f[0].foreground().color(), QColor(Qt::red));
             EXPECT_EQ(f[1].foreground().color(), QColor(Qt::blue));
             EXPECT_EQ(f[1].background().color(), QColor(Qt::red));
             // \cf0 must leave the colour unset, not set it to black.
             EXPECT_FALSE(f[2].hasProperty(QTextFormat::ForegroundBrush));
             // Red is used for text and for highlight, yet has a single entry in the written
             // table.
             EXPECT_TRUE(written.contains(
                 "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"));
         }},
        {"AlignmentAndIndents",
         Head +
             QStringLiteral("\\pard\\qc Centre\\par\\pard\\qr\\li720\\ri360\\fi-360\\sb120\\sa240 "
                            "Right\\par\\pard\\qj Justified\\par}"),
         QStringLiteral("Centre\r\nRight\r\nJustified"),
         [](const QTextDocument &doc, const QString &) {
             const QTextBlockFormat c = doc.begin().blockFormat();
             const QTextBlockFormat r = doc.begin().next().blockFormat();
             EXPECT_EQ(c.alignment(), Qt::AlignHCenter);
             EXPECT_EQ(r.alignment(), Qt::AlignRight);
             // At 15 twips a pixel, \li720 gives 48, \ri360 gives 24, \fi-360 gives -24, \sb120
             // gives 8 and \sa240 gives 16.
             EXPECT_EQ(r.leftMargin(), 48);
             EXPECT_EQ(r.rightMargin(), 24);
             EXPECT_EQ(r.textIndent(), -24);
             EXPECT_EQ(r.topMargin(), 8);
             EXPECT_EQ(r.bottomMargin(), 16);
             EXPECT_EQ(doc.lastBlock().blockFormat().alignment(), Qt::AlignJustify);
         }},
        {"BulletedList",
         Head + QStringLiteral(
                    "\\pard{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0"
                    "{\\pntxtb\\'B7}}\\fi-360\\li720 One\\par{\\pntext\\f0\\'B7\\tab}Two\\par"
                    "\\pard After\\par}"),
         QStringLiteral("One\r\nTwo\r\nAfter"),
         [](const QTextDocument &doc, const QString &) {
             const QTextBlock one = doc.begin();
             // The \pntext group holds a ready-made bullet for readers without list support, so it
             // must not reach the plain text. The list itself comes from the \pn group.
             ASSERT_TRUE(one.textList());
             EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListDisc);
             // The second paragraph has no \pard, so it inherits the list and has to join the same
             // QTextList, not start another.
             EXPECT_EQ(one.next().textList(), one.textList());
             EXPECT_EQ(one.textList()->count(), 2);
             EXPECT_FALSE(doc.lastBlock().textList());
             EXPECT_EQ(one.blockFormat().leftMargin(), 48);
         }},
        {"NumberedList",
         Head + QStringLiteral("\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnindent0"
                               "}\\li360 First\\par{\\pntext 2.\\tab}Second\\par}"),
         QStringLiteral("First\r\nSecond"),
         [](const QTextDocument &doc, const QString &) {
             ASSERT_TRUE(doc.begin().textList());
             EXPECT_EQ(doc.begin().textList()->format().style(), QTextListFormat::ListDecimal);
             // Qt puts a full stop after the number unless the format sets a suffix. The sample's
             // \pn group names none, so the bare 2 shows that the reader set an empty one.
             EXPECT_EQ(doc.begin().textList()->itemText(doc.begin().next()), QStringLiteral("2"));
         }},
        {"Table",
         Head + QStringLiteral(
                    "Before\\par\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\clbrdrb"
                    "\\brdrs\\brdrw10\\cellx2000\\clcbpat2\\cellx5000\\pard\\intbl A\\cell\\b B\\b0"
                    "\\cell\\row\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx5000\\pard\\intbl C"
                    "\\par D\\cell E\\cell\\row\\pard After\\par}"),
         QStringLiteral("Before\r\nA\tB\r\nC\r\nD\tE\r\nAfter"),
         [](const QTextDocument &doc, const QString &) {
             QTextTable *t = nullptr;
             // The paragraph before the table comes first in the frame and yields no table; once
             // one is found it is kept.
             for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
                 t = t ? t : qobject_cast<QTextTable *>(it.currentFrame());
             ASSERT_TRUE(t);
             EXPECT_EQ(t->rows(), 2);
             EXPECT_EQ(t->columns(), 2);
             const auto widths = t->format().columnWidthConstraints();
             ASSERT_EQ(widths.size(), 2);
             // \cellx gives right edges, so a width is the distance from the edge before it. The
             // row starts at -108, which makes the first column 2000 + 108 = 2108 twips and the
             // second 5000 - 2000 = 3000, or 200 pixels.
             EXPECT_NEAR(widths[0].rawValue(), 2108 / 15.0, 1e-9);
             EXPECT_EQ(widths[1].rawValue(), 200);
             const QTextTableCellFormat a = t->cellAt(0, 0).format().toTableCellFormat();
             EXPECT_NEAR(a.topBorder(), 10 / 15.0, 1e-9);
             EXPECT_EQ(a.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
             // The sample gives this cell top and bottom borders only. The left one must be
             // absent, not present with width zero.
             EXPECT_FALSE(a.hasProperty(QTextFormat::TableCellLeftBorder));
             EXPECT_EQ(t->cellAt(0, 1).format().background().color(), QColor(Qt::blue));
         }},
        {"MergedCells",
         Head +
             QStringLiteral("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl "
                            "Wide\\cell\\cell Z\\cell\\row\\trowd\\cellx1000\\cellx2000\\cellx3000"
                            "\\pard\\intbl x\\cell y\\cell z\\cell\\row}"),
         QStringLiteral("Wide\tZ\r\nx\ty\tz"),
         [](const QTextDocument &doc, const QString &) {
             auto *t = qobject_cast<QTextTable *>(*doc.rootFrame()->childFrames().begin());
             ASSERT_TRUE(t);
             // \clmgf opens the merge and \clmrg continues it. The covered cell still has its own
             // \cell in the RTF, but the plain text skips it, so the row reads Wide, tab, Z.
             EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
         }},
        {"PngPicture",
         Head +
             QStringLiteral("Image: {\\*\\shppict{\\pict\\pngblip\\picw3\\pich2\\picwgoal450"
                            "\\pichgoal300 ") +
             png + QStringLiteral("}}{\\nonshppict{\\pict\\wmetafile8 0100}}\\par}"),
         QStringLiteral("Image: "),
         [png](const QTextDocument &doc, const QString &written) {
             // Two fragments mean that the \nonshppict copy of the picture was passed over.
             const auto f = fragmentFormats(doc.begin());
             ASSERT_EQ(f.size(), 2);
             ASSERT_TRUE(f[1].isImageFormat());
             const QTextImageFormat img = f[1].toImageFormat();
             // The drawn size comes from the goal in twips, 450 / 15 = 30 and 300 / 15 = 20, while
             // the stored image keeps its own 3 by 2 pixels.
             EXPECT_EQ(img.width(), 30);
             EXPECT_EQ(img.height(), 20);
             const QImage drawn = QImage::fromData(
                 doc.resource(QTextDocument::ImageResource, QUrl(img.name())).toByteArray());
             EXPECT_EQ(drawn.size(), QSize(3, 2));
             // Compares the first 32 bytes only, in lowercase hex and with no line break among
             // them.
             EXPECT_TRUE(written.contains(png.left(64)));
         }},
        {"PictureQtCannotDraw",
         Head + QStringLiteral("Chart ") + WmfPicture + QStringLiteral("\\par}"),
         QStringLiteral("Chart "),
         [](const QTextDocument &doc, const QString &written) {
             const auto f = fragmentFormats(doc.begin());
             ASSERT_EQ(f.size(), 2);
             // The size is still known, from \picwgoal1200: 1200 / 15 = 80. The picture keeps its
             // place in the text even though it is not drawn.
             EXPECT_EQ(f[1].toImageFormat().width(), 80);
             EXPECT_TRUE(written.contains(WmfPicture));
         }},
        {"HexEscapes", Head + QStringLiteral("Caf\\'e9 \\'80 na\\'efve\\par}"),
         QStringLiteral("Caf\u00e9 \u20ac na\u00efve"), nullptr},
        {"BacktickedHexEscapes", fromStoredRtf(Head + QStringLiteral("Caf\\`e9 O`Neil\\par}")),
         QStringLiteral("Caf\u00e9 O'Neil"), nullptr},
        {"OtherCodePage",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 "
                        "Arial;}{\\f1\\fcharset204 Arial;}}"
                        "\\f1\\'c4\\'e0\\f0  \\'c4\\par}"),
         QStringLiteral("\u0414\u0430 \u00c4"), nullptr},
        {"UnicodeEscapes",
         Head + QStringLiteral("{\\uc1\\u8364?\\u-1488?}{\\uc2 x\\u1488\\'3f\\'3fy}\\par}"),
         QStringLiteral("\u20ac\ufa30x\u05d0y"), nullptr},
        {"UnknownWordsAndDestinations",
         Head +
             QStringLiteral("{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}\\foo12 A{\\*\\unknown "
                            "skip {nested}}B\\bar  C{\\*\\generator x;}\\par}"),
         QStringLiteral("AB C"), nullptr},
        {"BreaksAndSymbols",
         Head + QStringLiteral("a\\line b\\tab c\\~d\\{e\\}\\\\\\emdash\\par\n\\par}"),
         QStringLiteral("a\r\nb\tc d{e}\\\u2014\r\n"), nullptr},
    };
}

class RtfSample : public ::testing::TestWithParam<Sample> {};

TEST_P(RtfSample, ReadsWritesAndReadsBackTheSameDocument)
{
    const Sample &s = GetParam();
    QTextDocument first;
    EXPECT_TRUE(readRtf(s.rtf, first));
    EXPECT_EQ(str(plainText(first)), str(s.plain));
    const QString written = writeRtf(first);
    // A failed ASSERT inside the check leaves only the check; the round trip below still runs.
    if (s.check)
        s.check(first, written);
    QTextDocument second;
    ASSERT_TRUE(readRtf(written, second));
    // Compares the two documents, not the two RTF strings, since the writer is free to word the
    // sample differently.
    EXPECT_EQ(str(dump(second)), str(dump(first))) << str(written);
    // From its own output the writer must arrive at the same text again, so repeated loading and
    // saving does not change a document.
    EXPECT_EQ(str(writeRtf(second)), str(written));
    EXPECT_EQ(str(plainText(second)), str(s.plain));
}

INSTANTIATE_TEST_SUITE_P(Samples, RtfSample, ::testing::ValuesIn(samples()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RtfWriterTest, ADocumentMadeInTheEditorReadsBackAsItsOwnOutput)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Findings: "), bold);
    c.insertText(QStringLiteral("normal caf\u00e9 \u05d0 it's"));
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("bullet"));
    c.insertBlock();
    c.insertText(QStringLiteral("bullet 2"));
    QTextTable *t = c.insertTable(2, 2);
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("cell"));
    t->mergeCells(0, 0, 1, 2);
    // insertTable leaves the cursor in the first cell. Without this move the picture would land
    // inside the table.
    c.movePosition(QTextCursor::End);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The resource is a QImage with no encoded bytes behind it, so the writer has to encode it as
    // PNG itself.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem://picture")), image);
    c.insertImage(QStringLiteral("mem://picture"));

    const QString written = writeRtf(doc);
    QTextDocument read;
    ASSERT_TRUE(readRtf(written, read));
    EXPECT_EQ(writeRtf(read), written);
    EXPECT_EQ(plainText(read), plainText(doc));
    // The merged top row gives one empty line with no tab. The second row is an empty cell, a tab
    // and the word cell. The picture adds no text after the last line end.
    EXPECT_EQ(plainText(doc),
              QStringLiteral("Findings: normal caf\u00e9 \u05d0 it's\r\nbullet\r\nbullet 2\r\n"
                             "\r\n\tcell\r\n"));
    // The inserted image has no size set, so the goal comes from its pixels: 4 * 15 = 60 twips.
    EXPECT_TRUE(written.contains(QStringLiteral("{\\pict\\pngblip\\picw4\\pich4\\picwgoal60")));
}

TEST(RtfStorageTest, StoredTextHasNoApostropheAndReadsBack)
{
    QTextDocument doc;
    // The input has an apostrophe both as text and in a hex escape, and both must come through the
    // stored form.
    ASSERT_TRUE(readRtf(Head + QStringLiteral("O'Neil caf\\'e9\\par}"), doc));
    const QString stored = toStoredRtf(writeRtf(doc));
    EXPECT_FALSE(stored.contains(QLatin1Char('\'')));
    QTextDocument back;
    ASSERT_TRUE(readStoredRtf(stored, back));
    EXPECT_EQ(dump(back), dump(doc));
    EXPECT_EQ(plainText(back), QStringLiteral("O'Neil caf\u00e9"));
}

TEST(RtfReaderTest, TextThatIsNotRtfLoadsAsPlainLines)
{
    QTextDocument doc;
    // Text without an RTF header counts as a successful read, and its braces stay as ordinary
    // characters.
    EXPECT_TRUE(readRtf(QStringLiteral("First line\r\nSecond {line}"), doc));
    EXPECT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(plainText(doc), QStringLiteral("First line\r\nSecond {line}"));
    // The missing closing brace makes the read return false, but what was read up to there is
    // kept. It also replaces the lines loaded above.
    EXPECT_FALSE(readRtf(QStringLiteral("{\\rtf1 cut short\\par"), doc));
    EXPECT_EQ(plainText(doc), QStringLiteral("cut short"));
}

} // namespace
} // namespace ris::richtext

namespace ris::richtext {
namespace {

TEST(RtfReaderTest, ASampleCutAnywhereReadsAndRoundTrips)
{
    QString all;
    // Takes what follows Head and drops the closing brace, so that the pieces run on inside one
    // open group.
    for (const Sample &s : samples())
        all += s.rtf.mid(Head.size(), s.rtf.size() - Head.size() - 1);
    const QString rtf = Head + all + QLatin1Char('}');
    // Starts with the header alone and goes up one character at a time, so cuts fall inside
    // control words, hex digits, tables and pictures. The last pass reads the whole text.
    for (qsizetype n = Head.size(); n <= rtf.size(); ++n) {
        QTextDocument first;
        // The result is not checked, because a cut text may well read as false. What counts is
        // that the document left behind can be written and read in full.
        readRtf(rtf.left(n), first);
        const QString written = writeRtf(first);
        QTextDocument second;
        ASSERT_TRUE(readRtf(written, second)) << n;
        ASSERT_EQ(str(dump(second)), str(dump(first))) << n;
        ASSERT_EQ(str(writeRtf(second)), str(written)) << n;
    }
}

} // namespace
} // namespace ris::richtext
