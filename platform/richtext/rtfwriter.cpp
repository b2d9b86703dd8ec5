/*
 * Turns a QTextDocument into one RTF string. The body is built first, by walking the frame tree
 * and writing paragraphs, tables and pictures in document order; fonts and colours are numbered as
 * they are met. The head with the font and colour tables is put together last, because only then
 * are those lists complete. All output goes through a shared buffer, with a flag that tells
 * whether the last control word still needs a space before text, and a record of the character
 * formatting last written, so that unchanged runs don't repeat it.
 */
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfcodepage.h"
#include "platform/richtext/rtfdocument.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace ris::richtext {
namespace {

using detail::DefaultTableWidth;

int twips(double pixels)
{
    return qRound(pixels * TwipsPerPixel);
}

// Only builds the string and leaves out_ and delimit_ alone, so callers can collect several words
// and hand them to control() at once. A negative value follows the word directly, as in \fi-360.
QString num(const char *word, int value)
{
    return QLatin1Char('\\') + QLatin1String(word) + QString::number(value);
}

// Any other style, an undefined one included, is written as a numbered list by block().
bool isBullet(QTextListFormat::Style s)
{
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle ||
           s == QTextListFormat::ListSquare;
}

// Good for one run() only, since the buffer, the font list and the colour list grow and are not
// reset.
class Writer {
public:
    explicit Writer(const QTextDocument &doc) : doc_(doc) {}
    QString run();

private:
    void frame(QTextFrame *frame);
    void table(QTextTable *table);
    void block(const QTextBlock &block, bool inTable, const char *end);
    void picture(const QTextImageFormat &f);
    void literal(const QString &text);
    void control(const QString &words);
    QString charProps(const QTextCharFormat &f);
    int font(const QTextCharFormat &f);
    int colour(const QColor &c);
    QString border(const char *side, qreal width, QTextFrameFormat::BorderStyle style,
                   const QBrush &brush);

    // Held by reference, so the document must outlive the writer.
    const QTextDocument &doc_;
    // The body without its head. font() also borrows it for a moment as scratch space.
    QString out_;
    // True while out_ ends in a control word. Without a space, text such as "a" after \b would be
    // read as the word \ba.
    bool delimit_ = false;
    // The charProps() string in force at the end of out_. It starts empty, which no charProps()
    // result is, so the first run writes its formatting.
    QString current_;
    // Parallel to fontTable_: the position in both lists is the number used with \f.
    QStringList fontKeys_;
    QStringList fontTable_;
    // Position 0 here is colour 1 in the output, see colour().
    QList<QColor> colours_;
};

// Expects whole control words or groups, because the flag is set from the last character alone:
// after a closing brace text may follow at once, after anything else it needs a space. An empty
// string clears the flag, which is right in block(), where a list group has just been closed.
void Writer::control(const QString &words)
{
    out_ += words;
    delimit_ = !words.isEmpty() && !words.endsWith(QLatin1Char('}'));
}

void Writer::literal(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\t') {
            control(QStringLiteral("\\tab"));
        } else if (u == QChar::LineSeparator) {
            control(QStringLiteral("\\line"));
        } else if (u == 0x00A0) {
            // A control symbol, unlike a control word, takes no delimiter; a space after it would
            // show up as text.
            out_ += QLatin1String("\\~");
            delimit_ = false;
        } else if (u == 0x00AD) {
            out_ += QLatin1String("\\-");
            delimit_ = false;
        } else if (u == 0x2011) {
            out_ += QLatin1String("\\_");
            // Control characters have no place in RTF text, and the object replacement character
            // only stands in for an image that block() writes itself.
            delimit_ = false;
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            continue;
        } else if (u < 0x80) {
            // Needed even if the text itself begins with a space, since the reader swallows one
            // space after a control word.
            if (delimit_)
                out_ += QLatin1Char(' ');
            if (u == '\\' || u == '{' || u == '}')
                out_ += QLatin1Char('\\');
            out_ += c;
            delimit_ = false;
        } else if (const int b = detail::toCp1252(c); b >= 0) {
            // Two hex digits in the code page named in the head, for example \'e9 for U+00E9. The
            // backslash ends any control word before it, so no space is needed.
            out_ += QStringLiteral("\\'%1").arg(b, 2, 16, QLatin1Char('0'));
            delimit_ = false;
        } else {
            out_ += QStringLiteral("\\u%1?").arg(int(static_cast<int16_t>(u)));
            delimit_ = false;
        }
    }
}

// Returns the number for \f and adds a table entry on first use. The family comes from the list of
// families, then from the single family property, then from the document's default font.
int Writer::font(const QTextCharFormat &f)
{
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty())
        family = f.stringProperty(QTextFormat::FontFamily);
    if (family.isEmpty())
        family = doc_.defaultFont().family();
    // A semicolon ends an entry in the font table, so it can't be part of the name.
    family.remove(QLatin1Char(';'));
    const QFont::StyleHint hint =
        f.hasProperty(QTextFormat::FontStyleHint) ? f.fontStyleHint() : QFont::AnyStyle;
    // The hint is part of the key, so one family used with two hints gets two entries.
    const QString key = family + QLatin1Char('\n') + QString::number(int(hint));
    const qsizetype at = fontKeys_.indexOf(key);
    if (at >= 0)
        return int(at);
    const char *kind = hint == QFont::Serif                                    ? "froman"
                       : hint == QFont::SansSerif                              ? "fswiss"
                       : hint == QFont::TypeWriter || hint == QFont::Monospace ? "fmodern"
                       : hint == QFont::Cursive                                ? "fscript"
                       : hint == QFont::Decorative || hint == QFont::Fantasy   ? "fdecor"
                                                                               : "fnil";
    const bool symbol = family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 ||
                        family.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive) ||
                        family.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0;
    const int index = int(fontKeys_.size());
    fontKeys_.append(key);
    // The name goes through the same escaping as text, so a name in any script survives.
    const QString saved = out_;
    const bool savedDelimit = delimit_;
    out_.clear();
    // The name follows the digits of \fcharset, so it has to begin with a space; starting with the
    // flag set makes literal() add it. The result looks like {\f0\fnil\fcharset0 Arial;}.
    delimit_ = true;
    literal(family);
    const QString name = out_;
    out_ = saved;
    delimit_ = savedDelimit;
    // The name is filled in last, so a percent sign and digit inside it can't be taken for a
    // placeholder by a later arg().
    fontTable_.append(QStringLiteral("{\\f%1\\%2\\fcharset%3%4;}")
                          .arg(index)
                          .arg(QLatin1String(kind))
                          .arg(symbol ? 2 : 0)
                          .arg(name));
    return index;
}

// Returns a number from 1 up, as 0 is the empty entry that run() puts first in the colour table.
// Colours are compared without alpha, so two that differ only in transparency share one entry.
int Writer::colour(const QColor &c)
{
    const QColor rgb = c.toRgb();
    for (qsizetype i = 0; i < colours_.size(); ++i) {
        if (colours_.at(i).rgb() == rgb.rgb())
            return int(i) + 1;
    }
    colours_.append(rgb);
    return int(colours_.size());
}

// Lists only what is switched on, always in the same order. The string therefore works as a key
// for equality, and it is complete only after a \plain. Calling it also registers the font and
// colours, so it must run before the head is built.
QString Writer::charProps(const QTextCharFormat &f)
{
    QString p = num("f", font(f));
    qreal size = f.fontPointSize();
    // The size is 0 if the format sets none, and the default font reports -1 if it is sized in
    // pixels, hence the two fallbacks.
    if (size <= 0)
        size = doc_.defaultFont().pointSizeF();
    if (size <= 0)
        size = 12;
    // \fs counts half points, so 10.5 points become \fs21.
    p += num("fs", qRound(size * 2));
    // RTF knows only bold or not bold; DemiBold counts as bold, Medium does not.
    if (f.fontWeight() > QFont::Medium)
        p += QLatin1String("\\b");
    if (f.fontItalic())
        p += QLatin1String("\\i");
    if (f.fontStrikeOut())
        p += QLatin1String("\\strike");
    switch (f.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
        // A format can carry the plain underline flag without an underline style, and then the
        // style still reads as NoUnderline.
        if (f.fontUnderline())
            p += QLatin1String("\\ul");
        break;
    case QTextCharFormat::DotLine:
        p += QLatin1String("\\uld");
        break;
    case QTextCharFormat::DashUnderline:
    case QTextCharFormat::DashDotLine:
    case QTextCharFormat::DashDotDotLine:
        p += QLatin1String("\\uldash");
        break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        p += QLatin1String("\\ulwave");
        break;
    default:
        p += QLatin1String("\\ul");
        break;
    }
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        p += num("cf", colour(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        p += num("highlight", colour(f.background().color()));
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p += QLatin1String("\\super");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p += QLatin1String("\\sub");
    return p;
}

// Takes one of three ways: stored RTF is copied as it is, PNG and JPEG bytes are embedded
// unchanged, and anything else that loads as an image is converted to PNG.
void Writer::picture(const QTextImageFormat &f)
{
    if (f.hasProperty(RawPictureProperty)) {
        out_ += f.stringProperty(RawPictureProperty);
        // Clearing the flag relies on the stored text not ending in an open control word.
        delimit_ = false;
        return;
    }
    const QVariant res = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QByteArray data;
    QByteArray kind = "pngblip";
    if (res.userType() == QMetaType::QByteArray) {
        data = res.toByteArray();
        if (data.startsWith("\xFF\xD8"))
            kind = "jpegblip";
        else if (!data.startsWith("\x89PNG"))
            data = QByteArray();
    }
    QImage image;
    if (data.isEmpty()) {
        if (res.userType() == QMetaType::QImage)
            image = res.value<QImage>();
        else if (res.userType() == QMetaType::QPixmap)
            image = res.value<QPixmap>().toImage();
        else if (res.userType() == QMetaType::QByteArray)
            image.loadFromData(res.toByteArray());
        // Nothing has been written yet, so leaving here keeps out_ and delimit_ consistent.
        if (image.isNull())
            return;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    // The format's size is the displayed one and goes into the goal words in twips; \picw and
    // \pich keep the pixel size of the data. A width or height of 0 or less means the image's own.
    const double w = f.width() > 0 ? f.width() : size.width();
    const double h = f.height() > 0 ? f.height() : size.height();
    // The line break at the end also closes \pichgoal; without it the first hex digits would be
    // read as part of its number.
    out_ += QStringLiteral("{\\pict\\%1\\picw%2\\pich%3\\picwgoal%4\\pichgoal%5\r\n")
                .arg(QLatin1String(kind))
                .arg(size.width())
                .arg(size.height())
                .arg(twips(w))
                .arg(twips(h));
    const QByteArray hex = data.toHex();
    // Breaks after 128 digits, which is 64 bytes, only to keep lines short; readers skip line
    // breaks between the digits.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out_ += QString::fromLatin1(hex.mid(i, 128)) + QLatin1String("\r\n");
    out_ += QLatin1Char('}');
    delimit_ = false;
}

// Writes the paragraph properties, then the runs, then the format of the paragraph mark and last
// the word in end, which is \par or \cell. For a list item the \pn group comes between \pard and
// the other properties.
void Writer::block(const QTextBlock &b, bool inTable, const char *end)
{
    const QTextBlockFormat bf = b.blockFormat();
    QString p = QStringLiteral("\\pard");
    if (inTable)
        p += QLatin1String("\\intbl");
    QTextList *list = b.textList();
    if (list) {
        const QTextListFormat lf = list->format();
        const bool bullet = isBullet(lf.style());
        const QString mark = lf.style() == QTextListFormat::ListCircle   ? QStringLiteral("o")
                             : lf.style() == QTextListFormat::ListSquare ? QStringLiteral("\u25AA")
                                                                         : QStringLiteral("\u2022");
        control(p + QLatin1String("{\\pntext"));
        // \pntext holds the finished mark for readers that don't understand \pn; the \* group
        // after it describes the numbering for those that do.
        literal(bullet ? mark : list->itemText(b));
        control(QStringLiteral("\\tab}{\\*\\pn"));
        if (bullet) {
            control(QStringLiteral("\\pnlvlblt\\pnindent0{\\pntxtb"));
            literal(mark);
            control(QStringLiteral("}}"));
        } else {
            const QTextListFormat::Style s = lf.style();
            control(QLatin1String("\\pnlvlbody") +
                    (s == QTextListFormat::ListLowerAlpha   ? QLatin1String("\\pnlcltr")
                     : s == QTextListFormat::ListUpperAlpha ? QLatin1String("\\pnucltr")
                     : s == QTextListFormat::ListLowerRoman ? QLatin1String("\\pnlcrm")
                     : s == QTextListFormat::ListUpperRoman ? QLatin1String("\\pnucrm")
                                                            : QLatin1String("\\pndec")) +
                    QLatin1String("\\pnindent0"));
            const QString prefix = lf.numberPrefix();
            // A list that sets no suffix gets a full stop, while one set to an empty suffix gets
            // none. With "(" and ")" the output is {\pntxtb (}{\pntxta )}.
            const QString suffix = lf.hasProperty(QTextFormat::ListNumberSuffix)
                                       ? lf.numberSuffix()
                                       : QStringLiteral(".");
            if (!prefix.isEmpty()) {
                control(QStringLiteral("{\\pntxtb"));
                literal(prefix);
                control(QStringLiteral("}"));
            }
            if (!suffix.isEmpty()) {
                control(QStringLiteral("{\\pntxta"));
                literal(suffix);
                control(QStringLiteral("}"));
            }
            control(QStringLiteral("}"));
        }
        // \pard and \intbl are already out; a second \pard would reset the paragraph properties
        // set since.
        p.clear();
    }
    // Left alignment needs no word, because \pard has already set it.
    if (bf.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment a = bf.alignment();
        if (a & Qt::AlignHCenter)
            p += QLatin1String("\\qc");
        else if (a & Qt::AlignJustify)
            p += QLatin1String("\\qj");
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            p += QLatin1String("\\qr");
    }
    // Qt keeps the list's indent apart from the block's margin, while \li takes the sum. With an
    // indent width of 40, list level 2 and a margin of 10 give 90 pixels.
    const int left =
        twips(bf.leftMargin() + (list ? list->format().indent() * doc_.indentWidth() : 0));
    if (left != 0)
        p += num("li", left);
    if (const int v = twips(bf.rightMargin()); v != 0)
        p += num("ri", v);
    // The list property is written as it is, without twips(), unlike the text indent in pixels.
    const int first = list && bf.hasProperty(ListFirstIndentProperty)
                          ? bf.intProperty(ListFirstIndentProperty)
                          : twips(bf.textIndent());
    if (first != 0)
        p += num("fi", first);
    if (const int v = twips(bf.topMargin()); v != 0)
        p += num("sb", v);
    if (const int v = twips(bf.bottomMargin()); v != 0)
        p += num("sa", v);
    if (bf.hasProperty(QTextFormat::LineHeightType)) {
        const int type = bf.lineHeightType();
        // A single line is 240 units with \slmult1, so 100 percent times 2.4 gives \sl240 and 150
        // percent gives \sl360.
        if (type == QTextBlockFormat::ProportionalHeight && bf.lineHeight() > 0)
            p += num("sl", qRound(bf.lineHeight() * 2.4)) + QLatin1String("\\slmult1");
        else if (type == QTextBlockFormat::MinimumHeight && bf.lineHeight() > 0)
            p += num("sl", twips(bf.lineHeight())) + QLatin1String("\\slmult0");
        else if (type == QTextBlockFormat::FixedHeight && bf.lineHeight() > 0)
            p += num("sl", -twips(bf.lineHeight())) + QLatin1String("\\slmult0");
    }
    // \page takes the place of the ending word below, so it is ruled out in a table, where \cell
    // has to close the cell.
    const bool pageAfter = !inTable && (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter);
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        p += QLatin1String("\\pagebb");
    control(p);

    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat f = fragment.charFormat();
        if (f.isImageFormat()) {
            // Equal images side by side share one fragment, with one placeholder character for
            // each, so the picture is repeated by its length.
            for (qsizetype i = 0; i < fragment.length(); ++i)
                picture(f.toImageFormat());
            continue;
        }
        const QString props = charProps(f);
        // \plain switches everything off first, which is why charProps() needs no words for off.
        // The comparison carries over from one paragraph to the next, since \pard leaves character
        // formatting alone.
        if (props != current_) {
            control(QLatin1String("\\plain") + props);
            current_ = props;
        }
        literal(fragment.text());
    }
    QTextCharFormat markFormat = b.charFormat();
    if (markFormat.isTableCellFormat())
        markFormat.clearBackground(); // the cell's shading, not the paragraph mark's
    // Written before the ending word so that an empty paragraph keeps its font and size too.
    const QString mark = charProps(markFormat);
    if (mark != current_) {
        control(QLatin1String("\\plain") + mark);
        current_ = mark;
    }
    control(QLatin1String(pageAfter ? "\\page" : end));
    out_ += QLatin1String("\r\n");
    // The line break has ended the control word, so text can follow without a space.
    delimit_ = false;
}

// Returns an empty string if nothing is to be drawn. Styles other than double, dotted and dashed
// become a single line.
QString Writer::border(const char *side, qreal width, QTextFrameFormat::BorderStyle style,
                       const QBrush &brush)
{
    if (width <= 0 || style == QTextFrameFormat::BorderStyle_None)
        return QString();
    const char *kind = style == QTextFrameFormat::BorderStyle_Double   ? "brdrdb"
                       : style == QTextFrameFormat::BorderStyle_Dotted ? "brdrdot"
                       : style == QTextFrameFormat::BorderStyle_Dashed ? "brdrdash"
                                                                       : "brdrs";
    QString s = QStringLiteral("\\%1\\%2").arg(QLatin1String(side), QLatin1String(kind)) +
                num("brdrw", twips(width));
    // Black is left out as the default, which also keeps it from taking a place in the colour
    // table.
    if (brush.style() != Qt::NoBrush && brush.color().rgb() != QColor(Qt::black).rgb())
        s += num("brdrcf", colour(brush.color()));
    return s;
}

// Writes each row as a definition of all its cells, then their contents, then \row. Definition and
// contents must have the same number of cells, so grid positions covered by a span appear in both.
void Writer::table(QTextTable *t)
{
    const QTextTableFormat tf = t->format();
    const int gap = twips(tf.cellPadding());
    // The row edge lies one padding left of the margin, so that the cell text, not the border,
    // lines up with it. Without a margin the value is negative.
    const int left = twips(tf.leftMargin()) - gap;
    const int columns = t->columns();
    const QList<QTextLength> constraints = tf.columnWidthConstraints();
    QList<int> widths;
    for (int c = 0; c < columns; ++c) {
        // The list may be shorter than the number of columns; value() then gives a variable
        // length, and the column gets an even share of the default width.
        const QTextLength l = constraints.value(c);
        widths.append(l.type() == QTextLength::FixedLength ? twips(l.rawValue())
                      : l.type() == QTextLength::PercentageLength
                          ? qRound(l.rawValue() * DefaultTableWidth / 100)
                          : DefaultTableWidth / columns);
    }
    // A table drawn with its own border rather than the cells' gives that border to its cells.
    const bool tableBorder =
        tf.border() > 0 && tf.borderStyle() != QTextFrameFormat::BorderStyle_None;
    for (int r = 0; r < t->rows(); ++r) {
        QString def = QStringLiteral("\\trowd") + num("trgaph", gap) + num("trleft", left);
        if (tf.alignment() & Qt::AlignHCenter)
            def += QLatin1String("\\trqc");
        else if (tf.alignment() & Qt::AlignRight)
            def += QLatin1String("\\trqr");
        // \cellx takes the right edge of a cell, not its width. With left at -100 and widths of
        // 1000 and 2000 the edges are 900 and 2900.
        int x = left;
        for (int c = 0; c < columns; ++c) {
            // For a position inside a span, cellAt() returns the spanning cell, whose row() and
            // column() give its top left corner. A cell at row 0 over two rows gives \clvmgf in
            // row 0 and \clvmrg in row 1.
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.rowSpan() > 1 || cell.row() != r)
                def += QLatin1String(cell.row() == r ? "\\clvmgf" : "\\clvmrg");
            if (cell.columnSpan() > 1 || cell.column() != c)
                def += QLatin1String(cell.column() == c ? "\\clmgf" : "\\clmrg");
            const QTextTableCellFormat cf = cell.format().toTableCellFormat();
            if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle)
                def += QLatin1String("\\clvertalc");
            else if (cf.verticalAlignment() == QTextCharFormat::AlignBottom)
                def += QLatin1String("\\clvertalb");
            // One border property is enough for all four sides to come from the cell; the table's
            // border is then not used for it.
            const bool own = cf.hasProperty(QTextFormat::TableCellTopBorder) ||
                             cf.hasProperty(QTextFormat::TableCellLeftBorder) ||
                             cf.hasProperty(QTextFormat::TableCellBottomBorder) ||
                             cf.hasProperty(QTextFormat::TableCellRightBorder);
            if (own) {
                def += border("clbrdrt", cf.topBorder(), cf.topBorderStyle(), cf.topBorderBrush());
                def +=
                    border("clbrdrl", cf.leftBorder(), cf.leftBorderStyle(), cf.leftBorderBrush());
                def += border("clbrdrb", cf.bottomBorder(), cf.bottomBorderStyle(),
                              cf.bottomBorderBrush());
                def += border("clbrdrr", cf.rightBorder(), cf.rightBorderStyle(),
                              cf.rightBorderBrush());
            } else if (tableBorder) {
                for (const char *side : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"})
                    def += border(side, tf.border(), QTextFrameFormat::BorderStyle_Solid,
                                  tf.borderBrush());
            }
            if (cf.hasProperty(QTextFormat::BackgroundBrush) &&
                cf.background().style() != Qt::NoBrush)
                def += num("clcbpat", colour(cf.background().color()));
            // The unit here is a fiftieth of a percent, so 25 percent becomes 1250.
            if (constraints.value(c).type() == QTextLength::PercentageLength)
                def += QLatin1String("\\clftsWidth2") +
                       num("clwWidth", qRound(constraints.value(c).rawValue() * 50));
            x += widths.at(c);
            // \cellx closes the definition of a cell, so every other word for it has to come
            // before.
            def += num("cellx", x);
        }
        control(def);
        out_ += QLatin1String("\r\n");
        delimit_ = false;
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // A covered position has no text of its own but still needs its \cell to match its
            // \cellx.
            if (cell.row() != r || cell.column() != c) {
                control(QStringLiteral("\\pard\\intbl\\cell"));
                continue;
            }
            // Gathered first because only the last paragraph may end in \cell; the ones before it
            // end in \par.
            QList<QTextBlock> blocks;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentBlock().isValid())
                    blocks.append(it.currentBlock());
            }
            for (qsizetype i = 0; i < blocks.size(); ++i)
                block(blocks.at(i), true, i + 1 < blocks.size() ? "\\par" : "\\cell");
        }
        control(QStringLiteral("\\row"));
        out_ += QLatin1String("\r\n");
        delimit_ = false;
    }
}

bool isFiller(const QTextBlock &b)
{
    // The empty paragraph Qt keeps after a table or in an empty document; RTF has no such
    // paragraph, and reading never makes one without character formatting.
    QTextCharFormat mark = b.charFormat();
    // These two only link the block to a text object and are not formatting, so they must not keep
    // an empty paragraph from counting as filler.
    mark.clearProperty(QTextFormat::ObjectIndex);
    mark.clearProperty(QTextFormat::ObjectType);
    // The length includes the paragraph separator, so an empty block has length 1.
    return b.length() <= 1 && mark.properties().isEmpty() &&
           b.blockFormat().properties().isEmpty() && !b.textList();
}

// Frames other than tables are flattened: their paragraphs are written in place, without a mark
// for the frame itself. Fillers are dropped only here, not in cells, where even an empty paragraph
// has to supply the \cell.
void Writer::frame(QTextFrame *f)
{
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(child))
                table(t);
            else
                frame(child);
        } else if (const QTextBlock b = it.currentBlock(); b.isValid() && !isFiller(b)) {
            block(b, false, "\\par");
        }
    }
}

QString Writer::run()
{
    // Registers the document's default font first, so that it gets number 0, which \deff0 refers
    // to.
    font(QTextCharFormat());
    frame(doc_.rootFrame());
    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl") +
                   fontTable_.join(QString()) + QLatin1String("}\r\n");
    if (!colours_.isEmpty()) {
        // The lone semicolon is entry 0, the automatic colour, so the collected colours are
        // numbered from 1.
        head += QLatin1String("{\\colortbl ;");
        for (const QColor &c : std::as_const(colours_))
            head += num("red", c.red()) + num("green", c.green()) + num("blue", c.blue()) +
                    QLatin1Char(';');
        head += QLatin1String("}\r\n");
    }
    head += QLatin1String("\\viewkind4\\uc1\r\n");
    return head + out_ + QLatin1Char('}');
}

} // namespace

QString writeRtf(const QTextDocument &doc)
{
    return Writer(doc).run();
}

} // namespace ris::richtext
