/*
 * Reads RTF character by character into paragraphs and tables, and hands them to buildDocument()
 * only when the source has been read. In run(), braces push and pop a State, the first control
 * word of a group goes to destination(), words it does not take go to controlWord(), and
 * characters go to text(), which files them by the current destination. \par, \cell and \row then
 * close the gathered runs into paragraphs, cells and rows. Hex-escaped bytes wait in bytes_ and
 * must be flushed before the font or group changes. readRtf() handles text that is not RTF by
 * itself.
 */
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfcodepage.h"
#include "platform/richtext/rtfdocument.h"

#include <QColor>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <optional>

namespace ris::richtext {
namespace {

using detail::Border;
using detail::CellDef;
using detail::Item;
using detail::ListState;
using detail::Para;
using detail::Row;
using detail::RowDef;
using detail::Run;

// The character formatting in force. The defaults are what \plain restores: font -1 stands for the
// \deff font and 24 half-points are 12 points. fg and bg are indexes into the colour table, and
// vpos is 1 for superscript and -1 for subscript. Equality decides whether the next character
// joins the last run.
struct CharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    int fg = 0;
    int bg = 0;
    int vpos = 0;
    bool operator==(const CharState &) const = default;
};

// The paragraph formatting in force; the defaults are what \pard restores, so \pard also takes a
// paragraph out of its table and its list.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    // Twips, except that sl counts 240ths of a line when slmult is set.
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
    bool slmult = false;
    bool intbl = false;
    bool pagebb = false;
    int ls = 0;
    ListState pn;
};

// Where the characters of a group go. A group inside inherits the destination of the one around it
// until a word of its own changes it.
enum class Dest { Text, FontTable, ColorTable, Pict, PnText, Pn, PnTxtB, PnTxtA };

// Everything that a closing brace puts back. A new group starts as a copy of the one around it.
struct State {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
    qsizetype openedAt = 0;
    // Set only on the group that \pict itself opened, so that groups inside it do not finish the
    // picture when they close.
    bool ownsPict = false;
};

// A code page of 0 means the font says nothing, and the document's own code page is used.
struct Font {
    QString name;
    QFont::StyleHint hint = QFont::AnyStyle;
    int codePage = 0;
};

// Goal sizes are in twips and scales in percent. The data stays as hex digits, whether it came as
// hex text, escapes or \bin, until finishPicture() decodes it.
struct Picture {
    QString kind;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray hex;
};

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

int hexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

double px(int twips)
{
    return twips / TwipsPerPixel;
}

// Serves for one run() only. It keeps a reference to the source, so the caller's string must
// outlive it.
class Reader {
public:
    Reader(const QString &src, QTextDocument &doc) : src_(src), doc_(doc) {}
    bool run();

private:
    State &st() { return stack_.last(); }
    void openGroup();
    void closeGroup();
    void skipGroup();
    void controlWord(const QString &word, int param, bool hasParam);
    bool destination(const QString &word, bool starred);
    void text(QChar c);
    void byte(unsigned char b);
    void flushBytes();
    void endParagraph(bool cell, bool page);
    void endRow();
    void closeTable();
    QTextCharFormat charFormat(const CharState &ch) const;
    QTextBlockFormat blockFormat(const ParaState &p, bool list) const;
    ListState listFromText(const QString &t) const;
    void finishPicture(qsizetype from, qsizetype to);
    void finishPn();
    int codePage() const;
    // Building the document from what was read.

    const QString &src_;
    QTextDocument &doc_;
    qsizetype pos_ = 0;
    QList<State> stack_;
    // True from an opening brace until the first word or character in the group; only then can a
    // word name a destination.
    bool groupStart_ = false;
    bool starred_ = false;
    int skipChars_ = 0;
    QByteArray bytes_;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    QHash<int, Font> fonts_;
    // The font number being described in the font table, or -1 between entries.
    int fontEntry_ = -1;
    QString fontName_;
    // The colour entry being read; -1 marks a component not given, and three of them make the
    // "auto" entry.
    int red_ = -1, green_ = -1, blue_ = -1;
    Picture pict_;
    ListState pnBuild_;
    QString pnTxtb_, pnTxta_, listText_;
    bool sawListText_ = false;
    // Text gathers from the inside out: cur_ is the open paragraph, cell_ the finished paragraphs
    // of the open cell, row_ the finished cells of the open row, and table_ the finished rows.
    Para cur_;
    QList<Para> cell_;
    Row row_;
    RowDef rowDef_;
    // Points into rowDef_.cells at the cell being described, or is null between cells. Appending
    // to the list can move its elements, so \cellx clears the pointer before another cell is
    // added.
    CellDef *cellDef_ = nullptr;
    int borderSide_ = -1; // 0..3 while a \clbrdr side is being described
    std::optional<QList<Row>> table_;
    std::optional<CharState> lastRun_; // the state the paragraph's last text run was read in
    detail::ReadDocument read_;
};

// The current font's own code page wins over the document's. With a Cyrillic font of \fcharset204
// the byte \'e0 is read in 1251 even when \ansicpg says 1252.
int Reader::codePage() const
{
    const int f = stack_.last().ch.font < 0 ? defaultFont_ : stack_.last().ch.font;
    const auto it = fonts_.constFind(f);
    return it != fonts_.cend() && it->codePage > 0 ? it->codePage : ansiCodePage_;
}

// Returns true only when the outermost group closes. If the source ends earlier, what was gathered
// still goes into the document.
bool Reader::run()
{
    // A base state lies under the document's own group, so st() has something to return from the
    // first character on, and a stack of size 1 after a closing brace means the document has
    // ended.
    stack_.append(State{});
    const qsizetype n = src_.size();
    bool closed = false;
    while (pos_ < n) {
        const QChar c = src_.at(pos_);
        if (c == QLatin1Char('{')) {
            // Waiting bytes belong to the group that is about to change, and are decoded with its
            // font.
            flushBytes();
            openGroup();
            ++pos_;
        } else if (c == QLatin1Char('}')) {
            flushBytes();
            closeGroup();
            ++pos_;
            // Whatever follows the last brace of the document is ignored.
            if (stack_.size() == 1) {
                closed = true;
                break;
            }
        } else if (c == QLatin1Char('\\')) {
            ++pos_;
            if (pos_ >= n)
                break;
            const QChar d = src_.at(pos_);
            if (isAsciiLetter(d)) {
                const qsizetype start = pos_;
                while (pos_ < n && isAsciiLetter(src_.at(pos_)))
                    ++pos_;
                QString word = src_.mid(start, pos_ - start);
                // Control words are lower case; the department's own printed blocks were written
                // with \B, \B0 and \Tab, which the editor they came from read as bold and tab.
                if (word == QLatin1String("B"))
                    word = QStringLiteral("b");
                else if (word == QLatin1String("Tab"))
                    word = QStringLiteral("tab");
                bool hasParam = false;
                int param = 0;
                // A minus sign counts only with digits behind it: \li-720 gives -720, while in
                // \b-x the position goes back and the minus is read as text. Digits too large for
                // an int give 0, with hasParam still true.
                const qsizetype numStart = pos_;
                if (pos_ < n && src_.at(pos_) == QLatin1Char('-'))
                    ++pos_;
                while (pos_ < n && src_.at(pos_).isDigit())
                    ++pos_;
                if (pos_ > numStart && src_.at(pos_ - 1).isDigit()) {
                    hasParam = true;
                    param = src_.mid(numStart, pos_ - numStart).toInt();
                } else {
                    pos_ = numStart;
                }
                // One space after a control word ends the word and is no text; a second space is.
                if (pos_ < n && src_.at(pos_) == QLatin1Char(' '))
                    ++pos_;
                if (word != QLatin1String("bin"))
                    flushBytes();
                // Only the first word of a group is offered as a destination. If it is not one, it
                // goes on to controlWord() like any other word.
                if (groupStart_) {
                    groupStart_ = false;
                    const bool starred = starred_;
                    starred_ = false;
                    if (destination(word, starred))
                        continue;
                }
                controlWord(word, param, hasParam);
            } else {
                ++pos_;
                // Hex escapes are handled before the flush below, so neighbouring bytes collect.
                // In a double-byte code page such as 932, \'82\'a0 is one character and must be
                // decoded in one piece.
                if (d == QLatin1Char('\'')) {
                    const int hi = pos_ < n ? hexValue(src_.at(pos_)) : -1;
                    const int lo = pos_ + 1 < n ? hexValue(src_.at(pos_ + 1)) : -1;
                    // An escape without two hex digits is dropped, and reading goes on right after
                    // its apostrophe.
                    if (hi >= 0 && lo >= 0) {
                        pos_ += 2;
                        byte(static_cast<unsigned char>(hi * 16 + lo));
                    }
                    continue;
                }
                flushBytes();
                if (d == QLatin1Char('*')) {
                    // groupStart_ stays set here, so the word after \* is still taken as the
                    // group's first.
                    starred_ = groupStart_;
                    continue;
                }
                groupStart_ = false;
                if (d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}'))
                    text(d);
                else if (d == QLatin1Char('~'))
                    text(QChar(0x00A0));
                else if (d == QLatin1Char('-'))
                    text(QChar(0x00AD));
                else if (d == QLatin1Char('_'))
                    text(QChar(0x2011));
                else if (d == QLatin1Char('\r') || d == QLatin1Char('\n'))
                    controlWord(QStringLiteral("par"), 0, false);
            }
        } else {
            ++pos_;
            // Line ends in the source are layout, not text. They pass without a flush, so a
            // double-byte character split over two source lines still comes together.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                continue;
            flushBytes();
            groupStart_ = false;
            if (c == QLatin1Char('\t'))
                controlWord(QStringLiteral("tab"), 0, false);
            else
                text(c);
        }
    }
    flushBytes();
    // Text after the last \par makes a paragraph of its own, but an empty rest does not: "a\par"
    // followed by the closing brace is one paragraph, not two.
    if (!cur_.runs.isEmpty())
        endParagraph(false, false);
    // An unfinished row is closed before its table, and the table before the document is built.
    if (!cell_.isEmpty() || !row_.cells.isEmpty())
        endRow();
    closeTable();
    // Worked out at the end, when the font table and the default font are known.
    read_.plain = charFormat(CharState{});
    detail::buildDocument(read_, doc_);
    return closed;
}

// Called with pos_ on the opening brace, which openedAt keeps so that a picture's group can be
// copied whole.
void Reader::openGroup()
{
    State s = stack_.last();
    s.openedAt = pos_;
    s.ownsPict = false;
    stack_.append(s);
    groupStart_ = true;
    starred_ = false;
    skipChars_ = 0;
}

// Called with pos_ still on the closing brace. The state comes off the stack first, so everything
// done afterwards acts on the group outside.
void Reader::closeGroup()
{
    groupStart_ = false;
    skipChars_ = 0;
    // A closing brace too many leaves the base state in place.
    if (stack_.size() <= 1)
        return;
    const State closing = stack_.takeLast();
    switch (closing.dest) {
    case Dest::FontTable:
        // A font entry whose name has no closing semicolon gets its name here.
        if (fontEntry_ >= 0 && !fontName_.trimmed().isEmpty()) {
            fonts_[fontEntry_].name = fontName_.trimmed();
            fontEntry_ = -1;
            fontName_.clear();
        }
        break;
    case Dest::Pict:
        // The range runs from the opening brace to just past the closing one, since pos_ has not
        // moved on yet.
        if (closing.ownsPict)
            finishPicture(closing.openedAt, pos_ + 1);
        break;
    case Dest::Pn:
        // Groups within \pn inherit its destination, so the numbering is finished only when the
        // group around is no longer part of it.
        if (stack_.last().dest != Dest::Pn)
            finishPn();
        break;
    case Dest::PnText:
        // Marks the paragraph as a list item; endParagraph() clears the mark.
        if (stack_.last().dest != Dest::PnText)
            sawListText_ = true;
        break;
    default:
        break;
    }
}

void Reader::skipGroup()
{
    // From inside a group to just past its closing brace, whatever it holds.
    int depth = 1;
    const qsizetype n = src_.size();
    while (pos_ < n) {
        const QChar c = src_.at(pos_++);
        // The character after a backslash is passed over unread, so \{ and \} do not change the
        // depth.
        if (c == QLatin1Char('\\'))
            ++pos_;
        else if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth == 0)
            break;
    }
    // This reads the closing brace itself, so closeGroup() will not see it and the group's state
    // has to come off here.
    stack_.removeLast();
    groupStart_ = false;
    starred_ = false;
}

// Returns true when the word was used up, either by switching the group's destination or by
// skipping the whole group. On false the word goes to controlWord().
bool Reader::destination(const QString &word, bool starred)
{
    // Groups whose text is not part of the page's body. \nonshppict holds a second copy of a
    // picture already given by \shppict, and \fldinst the code of a field whose visible text is in
    // \fldrslt.
    static const QStringList skipped = {QStringLiteral("stylesheet"),
                                        QStringLiteral("info"),
                                        QStringLiteral("header"),
                                        QStringLiteral("headerl"),
                                        QStringLiteral("headerr"),
                                        QStringLiteral("headerf"),
                                        QStringLiteral("footer"),
                                        QStringLiteral("footerl"),
                                        QStringLiteral("footerr"),
                                        QStringLiteral("footerf"),
                                        QStringLiteral("footnote"),
                                        QStringLiteral("nonshppict"),
                                        QStringLiteral("fldinst"),
                                        QStringLiteral("listtable"),
                                        QStringLiteral("listoverridetable"),
                                        QStringLiteral("revtbl"),
                                        QStringLiteral("filetbl"),
                                        QStringLiteral("objdata"),
                                        QStringLiteral("objclass"),
                                        QStringLiteral("annotation"),
                                        QStringLiteral("atnid"),
                                        QStringLiteral("xe"),
                                        QStringLiteral("tc"),
                                        QStringLiteral("template")};
    // Groups that are read like ordinary text even when marked with \*, because their contents are
    // shown.
    static const QStringList transparent = {QStringLiteral("shppict"), QStringLiteral("fldrslt"),
                                            QStringLiteral("field"), QStringLiteral("result"),
                                            QStringLiteral("object")};
    State &s = st();
    // Hex digits in such a group would otherwise be added to the picture's data.
    if (s.dest == Dest::Pict) {
        // A group inside a picture is the picture's own business; its text stays in the raw copy.
        skipGroup();
        return true;
    }
    // The known names are tested before the \* rule below, since groups such as {\*\pn ...} are
    // starred and still needed. Any other starred word outside the transparent list has its group
    // skipped, as RTF asks of readers.
    if (word == QLatin1String("fonttbl")) {
        s.dest = Dest::FontTable;
    } else if (word == QLatin1String("colortbl")) {
        s.dest = Dest::ColorTable;
        // A new colour table replaces the old one, so its indexes start from 0 again.
        read_.colours.clear();
    } else if (word == QLatin1String("pict")) {
        s.dest = Dest::Pict;
        s.ownsPict = true;
        pict_ = Picture{};
    } else if (word == QLatin1String("pntext") || word == QLatin1String("listtext")) {
        s.dest = Dest::PnText;
        listText_.clear();
    } else if (word == QLatin1String("pn")) {
        s.dest = Dest::Pn;
        pnBuild_ = ListState{};
        pnTxtb_.clear();
        pnTxta_.clear();
    } else if (word == QLatin1String("pntxtb") && s.dest == Dest::Pn) {
        s.dest = Dest::PnTxtB;
    } else if (word == QLatin1String("pntxta") && s.dest == Dest::Pn) {
        s.dest = Dest::PnTxtA;
    } else if (skipped.contains(word) || (starred && !transparent.contains(word))) {
        skipGroup();
        return true;
    } else {
        return false;
    }
    return true;
}

void Reader::text(QChar c)
{
    if (skipChars_ > 0) {
        --skipChars_;
        return;
    }
    switch (st().dest) {
    case Dest::Text: {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            break; // a control character from a hex escape is no text
        const CharState &ch = st().ch;
        // A character in the same state extends the last run, so a format is built once a run and
        // not once a character. lastRun_ outlives the paragraph, so the runs are checked for
        // emptiness first.
        if (!cur_.runs.isEmpty() && lastRun_ == ch) {
            cur_.runs.last().text.append(c);
        } else {
            cur_.runs.append(Run{QString(c), charFormat(ch)});
            lastRun_ = ch;
        }
        break;
    }
    case Dest::FontTable:
        // The semicolon ends the entry, and the name is stored under the number that \f gave
        // before it.
        if (c == QLatin1Char(';')) {
            if (fontEntry_ >= 0)
                fonts_[fontEntry_].name = fontName_.trimmed();
            fontEntry_ = -1;
            fontName_.clear();
        } else {
            fontName_.append(c);
        }
        break;
    case Dest::ColorTable:
        if (c == QLatin1Char(';')) {
            // Each semicolon adds one entry, so a leading ";" makes entry 0, "auto", and
            // \red255\green0\blue0; makes entry 1. Where only some components are given the
            // missing ones count as 0, and values above 255 become 255.
            read_.colours.append(
                red_ < 0 && green_ < 0 && blue_ < 0
                    ? QColor()
                    : QColor(qBound(0, red_, 255), qBound(0, green_, 255), qBound(0, blue_, 255)));
            red_ = green_ = blue_ = -1;
        }
        break;
    case Dest::Pict:
        // Spaces and anything else that is not a hex digit are left out of the data.
        if (hexValue(c) >= 0)
            pict_.hex.append(char(c.unicode()));
        break;
    case Dest::PnText:
        listText_.append(c);
        break;
    case Dest::PnTxtB:
        pnTxtb_.append(c);
        break;
    case Dest::PnTxtA:
        pnTxta_.append(c);
        break;
    case Dest::Pn:
        break;
    }
}

void Reader::byte(unsigned char b)
{
    groupStart_ = false;
    if (skipChars_ > 0) {
        --skipChars_;
        return;
    }
    if (st().dest == Dest::Pict) {
        // Written back as two digits, with a leading zero, to keep the pairs of the hex data
        // aligned.
        pict_.hex.append(QByteArray::number(b, 16).rightJustified(2, '0'));
        return;
    }
    bytes_.append(char(b));
}

// Decodes the waiting bytes with the font in force now, so it has to run before a word, brace or
// plain character changes the state. The result goes through text() like any other characters.
void Reader::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    const QString decoded = detail::decodeCodePage(bytes_, codePage());
    bytes_.clear();
    for (QChar c : decoded)
        text(c);
}

// Carries out one word for the current destination. The special destinations handle their own
// words and return, so formatting inside a font table or a picture never touches the text. A word
// without a number has param 0 and on 1: \b and \b1 switch bold on, \b0 switches it off.
void Reader::controlWord(const QString &word, int param, bool hasParam)
{
    State &s = st();
    CharState &ch = s.ch;
    ParaState &p = s.para;
    const int on = hasParam ? param : 1;
    // \u is text wherever it stands; the special destinations take their own words next.
    if (word == QLatin1String("u") && hasParam) {
        const auto unit = static_cast<char16_t>(param < 0 ? param + 65536 : param);
        // Control characters are no text here; \tab is the tab.
        if (unit >= 0x20 || unit == u'\t')
            text(QChar(unit));
        skipChars_ = s.uc;
        return;
    }
    if (s.dest == Dest::FontTable) {
        if (word == QLatin1String("f")) {
            fontEntry_ = param;
            fontName_.clear();
            // A font number defined again starts from an empty entry.
            fonts_[param] = Font{};
        } else if (fontEntry_ >= 0) {
            Font &f = fonts_[fontEntry_];
            if (word == QLatin1String("froman"))
                f.hint = QFont::Serif;
            else if (word == QLatin1String("fswiss"))
                f.hint = QFont::SansSerif;
            else if (word == QLatin1String("fmodern"))
                f.hint = QFont::TypeWriter;
            else if (word == QLatin1String("fscript"))
                f.hint = QFont::Cursive;
            else if (word == QLatin1String("fdecor"))
                f.hint = QFont::Decorative;
            else if (word == QLatin1String("fcharset"))
                f.codePage = detail::codePageOfCharset(param);
            else if (word == QLatin1String("cpg"))
                f.codePage = param;
        }
        return;
    }
    if (s.dest == Dest::ColorTable) {
        if (word == QLatin1String("red"))
            red_ = param;
        else if (word == QLatin1String("green"))
            green_ = param;
        else if (word == QLatin1String("blue"))
            blue_ = param;
        return;
    }
    if (s.dest == Dest::Pict) {
        // Other kinds are noted too, but finishPicture() draws only PNG and JPEG.
        if (word.endsWith(QLatin1String("blip")) || word == QLatin1String("wmetafile") ||
            word == QLatin1String("dibitmap") || word == QLatin1String("wbitmap") ||
            word == QLatin1String("macpict") || word == QLatin1String("pmmetafile")) {
            pict_.kind = word;
        } else if (word == QLatin1String("picw")) {
            pict_.picw = param;
        } else if (word == QLatin1String("pich")) {
            pict_.pich = param;
        } else if (word == QLatin1String("picwgoal")) {
            pict_.goalw = param;
        } else if (word == QLatin1String("pichgoal")) {
            pict_.goalh = param;
        } else if (word == QLatin1String("picscalex")) {
            pict_.scalex = param;
        } else if (word == QLatin1String("picscaley")) {
            pict_.scaley = param;
        } else if (word == QLatin1String("bin") && hasParam && param > 0) {
            // Raw bytes are taken straight from the source and pos_ moves past them, so a brace
            // among them is not read as the end of a group. Each becomes two hex digits, to match
            // data given as text.
            for (int i = 0; i < param && pos_ < src_.size(); ++i, ++pos_)
                pict_.hex.append(
                    QByteArray::number(src_.at(pos_).unicode() & 0xFF, 16).rightJustified(2, '0'));
        }
        return;
    }
    if (s.dest == Dest::Pn) {
        // \pnlvl and \pnlvlbody make the list decimal only while no style is set, so they do not
        // undo a more exact word before them; a later one such as \pnucltr still replaces the
        // decimal.
        if (word == QLatin1String("pnlvlblt"))
            pnBuild_.style = QTextListFormat::ListDisc;
        else if (word == QLatin1String("pndec") ||
                 ((word == QLatin1String("pnlvlbody") || word == QLatin1String("pnlvl")) &&
                  pnBuild_.style == QTextListFormat::ListStyleUndefined))
            pnBuild_.style = QTextListFormat::ListDecimal;
        else if (word == QLatin1String("pnlcltr"))
            pnBuild_.style = QTextListFormat::ListLowerAlpha;
        else if (word == QLatin1String("pnucltr"))
            pnBuild_.style = QTextListFormat::ListUpperAlpha;
        else if (word == QLatin1String("pnlcrm"))
            pnBuild_.style = QTextListFormat::ListLowerRoman;
        else if (word == QLatin1String("pnucrm"))
            pnBuild_.style = QTextListFormat::ListUpperRoman;
        return;
    }
    // This text is collected without formatting; the font is followed because it decides the code
    // page of escaped bytes.
    if (s.dest == Dest::PnTxtB || s.dest == Dest::PnTxtA || s.dest == Dest::PnText) {
        if (word == QLatin1String("tab"))
            text(QLatin1Char('\t'));
        else if (word == QLatin1String("f"))
            ch.font = param;
        return;
    }

    if (word == QLatin1String("bin")) {
        // Binary data outside a picture is nothing this module shows.
        pos_ = qMin(src_.size(), pos_ + qMax(param, 0));
    } else if (word == QLatin1String("par")) {
        endParagraph(false, false);
    } else if (word == QLatin1String("cell")) {
        endParagraph(true, false);
    } else if (word == QLatin1String("row")) {
        endRow();
    } else if (word == QLatin1String("page")) {
        endParagraph(false, true);
    } else if (word == QLatin1String("line")) {
        text(QChar(QChar::LineSeparator));
    } else if (word == QLatin1String("tab")) {
        text(QLatin1Char('\t'));
    } else if (word == QLatin1String("emdash")) {
        text(QChar(0x2014));
    } else if (word == QLatin1String("endash")) {
        text(QChar(0x2013));
    } else if (word == QLatin1String("bullet")) {
        text(QChar(0x2022));
    } else if (word == QLatin1String("lquote")) {
        text(QChar(0x2018));
    } else if (word == QLatin1String("rquote")) {
        text(QChar(0x2019));
    } else if (word == QLatin1String("ldblquote")) {
        text(QChar(0x201C));
    } else if (word == QLatin1String("rdblquote")) {
        text(QChar(0x201D));
    } else if (word == QLatin1String("uc")) {
        // Kept in the group's state, so the closing brace brings the earlier count back.
        s.uc = qMax(param, 0);
    } else if (word == QLatin1String("ansicpg")) {
        ansiCodePage_ = param;
    } else if (word == QLatin1String("mac")) {
        ansiCodePage_ = 10000;
    } else if (word == QLatin1String("pc")) {
        ansiCodePage_ = 437;
    } else if (word == QLatin1String("pca")) {
        ansiCodePage_ = 850;
    } else if (word == QLatin1String("deff")) {
        defaultFont_ = param;
    } else if (word == QLatin1String("plain")) {
        ch = CharState{};
    } else if (word == QLatin1String("f")) {
        ch.font = param;
    } else if (word == QLatin1String("fs")) {
        // A missing, zero or negative size means the default of 24 half-points.
        ch.halfPoints = hasParam && param > 0 ? param : 24;
    } else if (word == QLatin1String("b")) {
        ch.bold = on != 0;
    } else if (word == QLatin1String("i")) {
        ch.italic = on != 0;
    } else if (word == QLatin1String("strike")) {
        ch.strike = on != 0;
    } else if (word == QLatin1String("ul") || word == QLatin1String("uldb") ||
               word == QLatin1String("ulw") || word == QLatin1String("ulth")) {
        // QTextCharFormat has no double, thick or word-only underline, so these become a single
        // line.
        ch.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
    } else if (word == QLatin1String("uld")) {
        ch.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
    } else if (word == QLatin1String("uldash")) {
        ch.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
    } else if (word == QLatin1String("ulwave")) {
        ch.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline;
    } else if (word == QLatin1String("ulnone")) {
        ch.underline = QTextCharFormat::NoUnderline;
    } else if (word == QLatin1String("cf")) {
        ch.fg = param;
    } else if (word == QLatin1String("cb") || word == QLatin1String("highlight") ||
               word == QLatin1String("chcbpat")) {
        ch.bg = param;
    } else if (word == QLatin1String("super")) {
        ch.vpos = 1;
    } else if (word == QLatin1String("sub")) {
        ch.vpos = -1;
    } else if (word == QLatin1String("nosupersub")) {
        ch.vpos = 0;
    } else if (word == QLatin1String("pard")) {
        p = ParaState{};
    } else if (word == QLatin1String("ql")) {
        p.align = Qt::AlignLeft;
    } else if (word == QLatin1String("qc")) {
        p.align = Qt::AlignHCenter;
    } else if (word == QLatin1String("qr")) {
        p.align = Qt::AlignRight;
    } else if (word == QLatin1String("qj")) {
        p.align = Qt::AlignJustify;
    } else if (word == QLatin1String("li")) {
        p.li = param;
    } else if (word == QLatin1String("ri")) {
        p.ri = param;
    } else if (word == QLatin1String("fi")) {
        p.fi = param;
    } else if (word == QLatin1String("sb")) {
        p.sb = param;
    } else if (word == QLatin1String("sa")) {
        p.sa = param;
    } else if (word == QLatin1String("sl")) {
        p.sl = param;
    } else if (word == QLatin1String("slmult")) {
        p.slmult = param != 0;
    } else if (word == QLatin1String("intbl")) {
        p.intbl = true;
    } else if (word == QLatin1String("pagebb")) {
        p.pagebb = on != 0;
    } else if (word == QLatin1String("ls")) {
        p.ls = param;
    } else if (word == QLatin1String("trowd")) {
        // Starts a new row definition. A row without its own \trowd uses the last one again,
        // because endRow() copies rowDef_ and leaves it as it was.
        rowDef_ = RowDef{};
        cellDef_ = nullptr;
        borderSide_ = -1;
    } else if (word == QLatin1String("trgaph")) {
        rowDef_.gap = param;
    } else if (word == QLatin1String("trleft")) {
        rowDef_.left = param;
    } else if (word == QLatin1String("trqc")) {
        rowDef_.align = Qt::AlignHCenter;
    } else if (word == QLatin1String("trqr")) {
        rowDef_.align = Qt::AlignRight;
    } else if (word == QLatin1String("trql")) {
        rowDef_.align = Qt::AlignLeft;
    } else if (word == QLatin1String("cellx")) {
        // The properties before \cellx describe the cell it ends.
        if (!cellDef_) {
            rowDef_.cells.append(CellDef{});
            cellDef_ = &rowDef_.cells.last();
        }
        cellDef_->right = param;
        cellDef_ = nullptr;
        borderSide_ = -1;
    } else if (word.startsWith(QLatin1String("trbrdr"))) {
        // The border words that follow describe the whole row's frame, so they must not land on
        // the cell side chosen last.
        borderSide_ = -1;
    } else if (word.startsWith(QLatin1String("cl"))) {
        // The first \cl word after a \cellx opens the next cell's entry.
        if (!cellDef_) {
            rowDef_.cells.append(CellDef{});
            cellDef_ = &rowDef_.cells.last();
        }
        if (word == QLatin1String("clbrdrt"))
            borderSide_ = 0;
        else if (word == QLatin1String("clbrdrl"))
            borderSide_ = 1;
        else if (word == QLatin1String("clbrdrb"))
            borderSide_ = 2;
        else if (word == QLatin1String("clbrdrr"))
            borderSide_ = 3;
        else if (word == QLatin1String("clcbpat"))
            cellDef_->shading = param;
        else if (word == QLatin1String("clvertalc"))
            cellDef_->valign = Qt::AlignVCenter;
        else if (word == QLatin1String("clvertalb"))
            cellDef_->valign = Qt::AlignBottom;
        else if (word == QLatin1String("clvertalt"))
            cellDef_->valign = Qt::AlignTop;
        else if (word == QLatin1String("clmgf"))
            cellDef_->hmerge = 1;
        else if (word == QLatin1String("clmrg"))
            cellDef_->hmerge = 2;
        else if (word == QLatin1String("clvmgf"))
            cellDef_->vmerge = 1;
        else if (word == QLatin1String("clvmrg"))
            cellDef_->vmerge = 2;
        else if (word == QLatin1String("clftsWidth"))
            cellDef_->widthKind = param;
        else if (word == QLatin1String("clwWidth"))
            cellDef_->width = param;
    } else if (word.startsWith(QLatin1String("brdr")) && cellDef_ && borderSide_ >= 0) {
        // Border words count only after a \clbrdr word has chosen a side; elsewhere, as for a
        // paragraph's border, they pass without effect.
        Border &b = cellDef_->borders[borderSide_];
        if (word == QLatin1String("brdrw")) {
            b.width = param;
        } else if (word == QLatin1String("brdrcf")) {
            b.colour = param;
        } else if (word == QLatin1String("brdrnone") || word == QLatin1String("brdrnil")) {
            b.style = QTextFrameFormat::BorderStyle_None;
        } else {
            // Every border style without a match of its own is drawn solid.
            b.style = word == QLatin1String("brdrdb")     ? QTextFrameFormat::BorderStyle_Double
                      : word == QLatin1String("brdrdot")  ? QTextFrameFormat::BorderStyle_Dotted
                      : word == QLatin1String("brdrdash") ? QTextFrameFormat::BorderStyle_Dashed
                                                          : QTextFrameFormat::BorderStyle_Solid;
        }
    }
    // Anything else is a word this module does not render; RTF readers pass over those.
}

// Builds the Qt format from the state and the tables read so far. Family and size are set every
// time, so the text does not lean on the document's default font for them; the rest is set only
// where it differs from plain.
QTextCharFormat Reader::charFormat(const CharState &ch) const
{
    QTextCharFormat f;
    const auto font = fonts_.constFind(ch.font < 0 ? defaultFont_ : ch.font);
    if (font != fonts_.cend() && !font->name.isEmpty()) {
        f.setFontFamilies(QStringList{font->name});
        if (font->hint != QFont::AnyStyle)
            f.setFontStyleHint(font->hint);
    } else {
        // A font the table does not name is the document's own, as the writer gives it.
        f.setFontFamilies(QStringList{doc_.defaultFont().family()});
    }
    // RTF sizes are half-points: \fs21 is 10.5 points.
    f.setFontPointSize(ch.halfPoints / 2.0);
    if (ch.bold)
        f.setFontWeight(QFont::Bold);
    if (ch.italic)
        f.setFontItalic(true);
    if (ch.strike)
        f.setFontStrikeOut(true);
    if (ch.underline != QTextCharFormat::NoUnderline)
        f.setUnderlineStyle(ch.underline);
    // Index 0, an index past the table and an entry without a colour leave the property unset, so
    // the text keeps the default colour.
    if (ch.fg > 0 && ch.fg < read_.colours.size() && read_.colours.at(ch.fg).isValid())
        f.setForeground(read_.colours.at(ch.fg));
    if (ch.bg > 0 && ch.bg < read_.colours.size() && read_.colours.at(ch.bg).isValid())
        f.setBackground(read_.colours.at(ch.bg));
    if (ch.vpos != 0)
        f.setVerticalAlignment(ch.vpos > 0 ? QTextCharFormat::AlignSuperScript
                                           : QTextCharFormat::AlignSubScript);
    return f;
}

// A value of 0 sets no property, so a paragraph straight after \pard has an empty block format.
QTextBlockFormat Reader::blockFormat(const ParaState &p, bool list) const
{
    QTextBlockFormat b;
    if (p.align != Qt::AlignLeft)
        b.setAlignment(p.align);
    if (p.li != 0)
        b.setLeftMargin(px(p.li));
    if (p.ri != 0)
        b.setRightMargin(px(p.ri));
    if (p.fi != 0) {
        if (list)
            b.setProperty(ListFirstIndentProperty, p.fi);
        else
            b.setTextIndent(px(p.fi));
    }
    if (p.sb != 0)
        b.setTopMargin(px(p.sb));
    if (p.sa != 0)
        b.setBottomMargin(px(p.sa));
    // With \slmult1 the value counts 240ths of a line, so \sl360 is 150 percent. Otherwise it is
    // in twips: a positive value is a minimum height, and a negative one an exact height, so
    // \sl-240 fixes the line at 16 pixels.
    if (p.sl != 0) {
        if (p.slmult && qRound(p.sl * 100 / 240.0) > 0)
            b.setLineHeight(qRound(p.sl * 100 / 240.0), QTextBlockFormat::ProportionalHeight);
        else if (!p.slmult)
            b.setLineHeight(px(qAbs(p.sl)), p.sl > 0 ? QTextBlockFormat::MinimumHeight
                                                     : QTextBlockFormat::FixedHeight);
    }
    if (p.pagebb)
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return b;
}

ListState Reader::listFromText(const QString &t) const
{
    // Word's \listtext only shows the number or bullet; its look gives the list's style.
    const QString s = t.trimmed();
    // A disc is the answer for empty text and for a mark that starts with neither a letter nor a
    // digit.
    ListState l;
    l.style = QTextListFormat::ListDisc;
    if (s.isEmpty())
        return l;
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isLetterOrNumber())
        ++i;
    if (i == 0) {
        if (s == QStringLiteral("o"))
            l.style = QTextListFormat::ListCircle;
        return l;
    }
    // The leading letters or digits give the style and the rest is the suffix: "1." is decimal
    // with ".", "b)" is lower-case letters with ")". A lone "o" is the hollow bullet, not a
    // letter.
    const QString mark = s.left(i);
    l.suffix = s.mid(i);
    if (mark.front().isDigit())
        l.style = QTextListFormat::ListDecimal;
    else if (mark == QStringLiteral("o") && l.suffix.isEmpty())
        l.style = QTextListFormat::ListCircle;
    else
        l.style = mark.front().isUpper() ? QTextListFormat::ListUpperAlpha
                                         : QTextListFormat::ListLowerAlpha;
    return l;
}

// Turns the words and texts collected in the \pn group into the list state of the paragraphs that
// follow, where it stays until \pard or the end of the group.
void Reader::finishPn()
{
    ListState l = pnBuild_;
    if (l.style == QTextListFormat::ListStyleUndefined)
        l.style = QTextListFormat::ListDisc;
    // A bullet's text only chooses its shape and is not stored, whereas numbers keep the text
    // before and after them. A group that named no style is treated as a bullet.
    if (l.style == QTextListFormat::ListDisc) {
        const QString b = pnTxtb_.trimmed();
        if (b == QStringLiteral("o"))
            l.style = QTextListFormat::ListCircle;
        else if (b == QStringLiteral("\u00A7") || b == QStringLiteral("\u25AA") ||
                 b == QStringLiteral("\u25A0") || b == QStringLiteral("n"))
            l.style = QTextListFormat::ListSquare;
    } else {
        l.prefix = pnTxtb_;
        l.suffix = pnTxta_;
    }
    // The \pn group is closed already: its numbering belongs to the paragraph around it.
    st().para.pn = l;
}

// Closes the open paragraph with the formatting in force now, since in RTF the state at \par
// counts for the whole paragraph. It goes to the open cell when it is in a table, and to the list
// of items otherwise.
void Reader::endParagraph(bool cell, bool page)
{
    const State &s = st();
    // A list is known by its \pn group, by \ls above 0, or by a \listtext or \pntext group in this
    // paragraph. Only the first gives the style directly; for the others it is derived from the
    // shown mark, and with no mark the item gets a disc.
    const bool isList =
        s.para.pn.style != QTextListFormat::ListStyleUndefined || s.para.ls > 0 || sawListText_;
    Para p = std::move(cur_);
    cur_ = Para{};
    if (isList) {
        p.list = s.para.pn.style != QTextListFormat::ListStyleUndefined ? s.para.pn
                                                                        : listFromText(listText_);
    }
    p.block = blockFormat(s.para, isList);
    // The policy is added to, so a break asked for by \pagebb stays. Inside a table \page ends the
    // paragraph without a break.
    if (page && !s.para.intbl)
        p.block.setPageBreakPolicy(p.block.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysAfter);
    p.mark = charFormat(s.ch);
    // The shown mark counts for one paragraph only, while \pn and \ls remain until \pard.
    sawListText_ = false;
    listText_.clear();
    // \cell counts as being in a table even without \intbl. The paragraph is added before the cell
    // closes, so a stored cell has at least one paragraph, which placeTable() relies on.
    if (s.para.intbl || cell) {
        cell_.append(std::move(p));
        if (cell) {
            row_.cells.append(std::move(cell_));
            cell_.clear();
        }
        return;
    }
    // The first paragraph outside a table ends the table before it, and the table must be in the
    // list first.
    closeTable();
    read_.items.append(Item{std::move(p), {}});
}

void Reader::endRow()
{
    // Text between the last \cell and \row becomes a last cell of the row.
    if (!cur_.runs.isEmpty())
        endParagraph(true, false);
    if (!cell_.isEmpty()) {
        row_.cells.append(std::move(cell_));
        cell_.clear();
    }
    // Taken at \row, so definitions given after the cells' text still count.
    row_.def = rowDef_;
    if (!table_)
        table_ = QList<Row>{};
    table_->append(std::move(row_));
    row_ = Row{};
}

// Moves the collected rows into the items and does nothing when there are none. Afterwards table_
// is empty, so the next row starts a new table.
void Reader::closeTable()
{
    // Cells a row never ended with \row still belong to the table.
    if (!cell_.isEmpty()) {
        row_.cells.append(std::move(cell_));
        cell_.clear();
    }
    if (!row_.cells.isEmpty()) {
        row_.def = rowDef_;
        if (!table_)
            table_ = QList<Row>{};
        table_->append(std::move(row_));
        row_ = Row{};
    }
    if (!table_)
        return;
    read_.items.append(Item{std::nullopt, std::move(*table_)});
    table_.reset();
}

// Makes the picture run from pict_ and registers its image. The range from..to is the whole group
// in the source, used for pictures that are not drawn; PNG or JPEG data that fails to load is
// treated as one of these.
void Reader::finishPicture(qsizetype from, qsizetype to)
{
    const QByteArray data = QByteArray::fromHex(pict_.hex);
    const bool drawable =
        pict_.kind == QLatin1String("pngblip") || pict_.kind == QLatin1String("jpegblip");
    QImage image;
    if (drawable)
        image.loadFromData(data);
    // The goal size is scaled in twips and then turned into pixels: a goal of 1440 at 50 percent
    // is 720 twips, or 48 pixels.
    double w = pict_.goalw > 0 ? qRound(pict_.goalw * pict_.scalex / 100.0) / TwipsPerPixel : 0;
    double h = pict_.goalh > 0 ? qRound(pict_.goalh * pict_.scaley / 100.0) / TwipsPerPixel : 0;
    QTextImageFormat f;
    // The name comes from the content, so the same picture used twice has one name. A drawn
    // picture is hashed by its data, the others by their RTF source.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(image.isNull() ? src_.mid(from, to - from).toUtf8() : data,
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(20));
    if (!image.isNull()) {
        // If either measure is missing, both are replaced by the image's own size, so the
        // proportions hold.
        if (w <= 0 || h <= 0) {
            w = image.width();
            h = image.height();
        }
        f.setName(QStringLiteral("rtfimage:") + hash);
        // The encoded bytes are stored, not the decoded image, so the picture's original data
        // stays in the document.
        read_.resources.append({f.name(), data});
    } else {
        if (w <= 0 || h <= 0) {
            w = 32;
            h = 32;
        }
        // A very small goal can round to 0 pixels, and an image needs at least one each way.
        QImage box(qMax(1, qRound(w)), qMax(1, qRound(h)), QImage::Format_ARGB32);
        box.fill(QColor(0xE0, 0xE0, 0xE0));
        QPainter painter(&box);
        painter.setPen(Qt::gray);
        painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
        painter.end();
        f.setName(QStringLiteral("rtfpict:") + hash);
        f.setProperty(RawPictureProperty, src_.mid(from, to - from));
        read_.resources.append({f.name(), box});
    }
    f.setWidth(w);
    f.setHeight(h);
    // The picture's group closes after this; its run belongs to the paragraph outside.
    cur_.runs.append(Run{QString(QChar::ObjectReplacementCharacter), f});
    // Without this, text after the picture in the same state as the text before it would be
    // appended to the picture's run.
    lastRun_.reset();
}

} // namespace

// Both ways replace the content, keep the caller's undo setting and leave the document unmodified.
// Plain text always returns true.
bool readRtf(const QString &rtf, QTextDocument &doc)
{
    qsizetype start = 0;
    // Blank space before the first brace does not keep a text from being read as RTF.
    while (start < rtf.size() && rtf.at(start).isSpace())
        ++start;
    if (!QStringView(rtf).mid(start).startsWith(QLatin1String("{\\rtf"))) {
        const bool undo = doc.isUndoRedoEnabled();
        doc.setUndoRedoEnabled(false);
        doc.clear();
        QTextCursor cursor(&doc);
        // The format RTF's \plain gives, so plain text written and read again is unchanged.
        QTextCharFormat plain;
        plain.setFontFamilies(QStringList{doc.defaultFont().family()});
        // The same 12 points as the 24 half-points of CharState.
        plain.setFontPointSize(12);
        // CR LF is reduced to LF first, so a Windows line end gives one break. An empty text gives
        // one empty line, and so one empty paragraph.
        const QStringList lines = QString(rtf)
                                      .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                      .split(QLatin1Char('\n'));
        cursor.setBlockCharFormat(plain);
        for (int i = 0; i < lines.size(); ++i) {
            // The first line uses the block the cleared document already has.
            if (i > 0)
                cursor.insertBlock(QTextBlockFormat(), plain);
            cursor.insertText(lines.at(i), plain);
        }
        doc.setUndoRedoEnabled(undo);
        doc.setModified(false);
        return true;
    }
    // Reader refers to this string and cuts pictures out of it by position, so it is held in a
    // local until run() has returned.
    const QString body = rtf.mid(start);
    Reader reader(body, doc);
    return reader.run();
}

} // namespace ris::richtext
