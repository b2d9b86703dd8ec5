/*
 * Extends a text edit with properties of its selection, RTF input and output, files and pasted
 * pictures. The readers of character properties collect the formats under the selection and reduce
 * them to one value, or to none when they differ; the setters merge a format holding just one
 * property. Paragraph properties work the same way on whole blocks. Cursor, selection and text
 * signals meet in noteChange, which compares with the last reported state before it emits
 * SelChange.
 */
#include "core/widgets/richtextbox.h"

#include "platform/richtext/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <set>
#include <stdexcept>

namespace ris {

namespace {

// Every character format of the selection, or the caret's when nothing is selected.
QList<QTextCharFormat> selectionFormats(const QTextCursor &c)
{
    // With nothing selected the caret's format stands in, so the readers report what typing would
    // use.
    if (!c.hasSelection())
        return {c.charFormat()};
    QList<QTextCharFormat> formats;
    const int from = c.selectionStart(), to = c.selectionEnd();
    const QTextDocument *doc = c.document();
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Keeps only runs that overlap the selection: for 5 to 9, a run covering 0 to 5 ends
            // too early and one starting at 9 begins too late.
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            formats.append(f.charFormat());
        }
    // A selection of nothing but paragraph breaks meets no fragment; the caret's format keeps the
    // result from being empty.
    if (formats.isEmpty())
        formats.append(c.charFormat());
    return formats;
}

// Reduces the formats to the one value they share and stops at the first that differs. An empty
// result therefore means "mixed" to the callers, as selectionFormats returns at least one format.
template <class T, class Read>
std::optional<T> common(const QList<QTextCharFormat> &formats, Read read)
{
    std::optional<T> value;
    for (const QTextCharFormat &f : formats) {
        const T v = read(f);
        if (value && *value != v)
            return std::nullopt;
        value = v;
    }
    return value;
}

// Includes the block that holds the selection's end, even when the selection stops at that block's
// very start. Without a selection it is the caret's block alone.
QList<QTextBlock> selectedBlocks(const QTextCursor &c)
{
    QList<QTextBlock> blocks;
    const QTextDocument *doc = c.document();
    const int from = c.selectionStart(), to = c.selectionEnd();
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        blocks.append(b);
        if (b.contains(to) || b.position() > to)
            break;
    }
    return blocks;
}

// The lines the layout gives the block; it lays the document out that far first.
int lineCount(const QTextDocument *doc, const QTextBlock &b)
{
    doc->documentLayout()->blockBoundingRect(b);
    // A block that has no lines laid out still counts as one.
    return b.layout() ? qMax(1, b.layout()->lineCount()) : 1;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::noteChange);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::noteChange);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::noteChange);
}

// One edit can raise several of the connected signals; comparing start, length and revision lets
// through only those that bring something new. The new state is stored before the signal goes out,
// so a handler that moves the selection is compared with current values and does not report the
// same state again.
void RichTextBox::noteChange()
{
    const QTextCursor c = textCursor();
    const int start = c.selectionStart(), length = c.selectionEnd() - c.selectionStart();
    const int revision = document()->revision();
    if (start == m_lastStart && length == m_lastLength && revision == m_lastRevision)
        return;
    m_lastStart = start;
    m_lastLength = length;
    m_lastRevision = revision;
    emit SelChange();
}

QString RichTextBox::TextRTF() const
{
    return richtext::writeRtf(*document());
}

void RichTextBox::setTextRTF(const QString &rtf)
{
    richtext::readRtf(rtf, *document());
    moveCursor(QTextCursor::Start);
    // Loading keeps the document's revision; the box still counts it as a change.
    m_lastRevision = -1;
    noteChange();
}

QString RichTextBox::Text() const
{
    return richtext::plainText(*document());
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

// Drops the selection, so a caller setting both must set the start first and the length after it.
void RichTextBox::setSelStart(int position)
{
    QTextCursor c = textCursor();
    // characterCount includes the closing paragraph mark: "abc" counts 4, so 3, behind the c, is
    // the last valid position.
    c.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

// Keeps the start as the anchor and moves the other end, cut off at the end of the document. A
// negative length selects backwards: start 5 with -2 gives 3 to 5, and SelStart then reads 3.
void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(qBound(0, start + length, document()->characterCount() - 1),
                  QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    QString t = textCursor().selectedText();
    // The document marks a paragraph break with one character, which becomes two here; "a", break,
    // "b" has SelLength 3 but gives 4 characters.
    t.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return t;
}

// Replaces the selection, if there is one, and leaves the caret behind the new text with nothing
// selected.
void RichTextBox::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

QString RichTextBox::SelRTF() const
{
    return richtext::writeRtfFragment(textCursor());
}

void RichTextBox::setSelRTF(const QString &rtf)
{
    QTextCursor c = textCursor();
    // The edit block makes the whole insertion a single undo step.
    c.beginEditBlock();
    richtext::insertRtfFragment(rtf, c);
    c.endEditBlock();
    setTextCursor(c);
}

// Merging touches only the properties set in the format, so setting bold leaves size and colour as
// they are.
void RichTextBox::mergeSelection(const QTextCharFormat &format)
{
    // The selection's characters, or with nothing selected what is typed next.
    mergeCurrentCharFormat(format);
}

std::optional<bool> RichTextBox::SelBold() const
{
    // Weights above Bold count as bold too, so a selection mixing the two still reads as true.
    return common<bool>(selectionFormats(textCursor()),
                        [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; });
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    // Switching off must write Normal explicitly; a format without a weight would merge to no
    // change.
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelection(f);
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return common<bool>(selectionFormats(textCursor()),
                        [](const QTextCharFormat &f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeSelection(f);
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return common<bool>(selectionFormats(textCursor()),
                        [](const QTextCharFormat &f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeSelection(f);
}

std::optional<bool> RichTextBox::SelStrikeThru() const
{
    return common<bool>(selectionFormats(textCursor()),
                        [](const QTextCharFormat &f) { return f.fontStrikeOut(); });
}

void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeSelection(f);
}

std::optional<QColor> RichTextBox::SelColor() const
{
    return common<QColor>(selectionFormats(textCursor()), [](const QTextCharFormat &f) {
        // Text without a colour of its own reads as black, so it agrees with text explicitly set
        // to black.
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color()
                                                           : QColor(Qt::black);
    });
}

void RichTextBox::setSelColor(const QColor &colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    mergeSelection(f);
}

std::optional<QString> RichTextBox::SelFontName() const
{
    const QString fallback = document()->defaultFont().family();
    return common<QString>(selectionFormats(textCursor()), [&](const QTextCharFormat &f) {
        // Only the first family of a run is compared; a run that names none takes the document's
        // default.
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? fallback : families.first();
    });
}

void RichTextBox::setSelFontName(const QString &family)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    mergeSelection(f);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double fallback = document()->defaultFont().pointSizeF();
    return common<double>(selectionFormats(textCursor()), [&](const QTextCharFormat &f) {
        // The size reads 0 when a run sets none in points, hence the default font's size.
        return f.fontPointSize() > 0 ? f.fontPointSize() : fallback;
    });
}

void RichTextBox::setSelFontSize(double points)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeSelection(f);
}

std::optional<Qt::Alignment> RichTextBox::SelAlignment() const
{
    std::optional<Qt::Alignment> value;
    for (const QTextBlock &b : selectedBlocks(textCursor())) {
        // The mask drops the vertical bits, so paragraphs that differ only there still agree.
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (value && *value != a)
            return std::nullopt;
        value = a;
    }
    return value;
}

void RichTextBox::setSelAlignment(Qt::Alignment alignment)
{
    QTextCursor c = textCursor();
    QTextBlockFormat f;
    f.setAlignment(alignment);
    // Acts on every paragraph the selection touches, not just on the selected characters. The
    // cursor is a copy but edits the shared document, so it need not be set back.
    c.mergeBlockFormat(f);
}

std::optional<bool> RichTextBox::SelBullet() const
{
    std::optional<bool> value;
    for (const QTextBlock &b : selectedBlocks(textCursor())) {
        // Membership of any list counts, so numbered paragraphs read as true as well.
        const bool on = b.textList() != nullptr;
        if (value && *value != on)
            return std::nullopt;
        value = on;
    }
    return value;
}

void RichTextBox::setSelBullet(bool on)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    if (on) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        // All selected paragraphs join one new list.
        c.createList(list);
    } else {
        // The blocks are gathered before the first change, so removing them from their lists does
        // not disturb the walk.
        for (const QTextBlock &b : selectedBlocks(c))
            if (QTextList *list = b.textList()) {
                list->remove(b);
                QTextCursor bc(b);
                QTextBlockFormat f = b.blockFormat();
                // A block leaving a list takes over the list's indent; clearing it brings the
                // paragraph back to the margin, along with any indent it had of its own.
                f.setIndent(0);
                bc.setBlockFormat(f);
            }
    }
    c.endEditBlock();
}

// Works in two passes: the first collects the changed texts with their positions, the second
// writes them, because editing during the walk would upset the fragment iterators. The
// replacements have the same length as the originals, so positions collected earlier stay right.
void RichTextBox::changeSelectionCase(bool upper)
{
    QTextCursor sel = textCursor();
    if (!sel.hasSelection())
        return;
    const int from = sel.selectionStart(), to = sel.selectionEnd();
    QTextCursor c(document());
    c.beginEditBlock();
    // Fragment by fragment, so each run keeps its own format; pictures and table marks are
    // no letters and stay where they are.
    QList<std::pair<int, QString>> runs;
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Cuts the run to the selection: with 3 to 8 selected and a run at 0 to 5, start is 3
            // and end is 5, so two characters are taken from offset 3.
            const int start = qMax(from, f.position());
            const int end = qMin(to, f.position() + f.length());
            if (start >= end || f.charFormat().isImageFormat())
                continue;
            const QString text = f.text().mid(start - f.position(), end - start);
            const QString changed = upper ? text.toUpper() : text.toLower();
            // A run whose length would change is left as it is, such as one with "ß", which
            // becomes "SS" in upper case. It would shift the positions that follow.
            if (changed != text && changed.size() == text.size())
                runs.append({start, changed});
        }
    for (const auto &[start, changed] : runs) {
        c.setPosition(start);
        c.setPosition(start + int(changed.size()), QTextCursor::KeepAnchor);
        // Taken before the insertion replaces the run, and passed on so that the new text looks
        // the same.
        const QTextCharFormat f = c.charFormat();
        c.insertText(changed, f);
    }
    c.endEditBlock();
    // The same range is selected again, with the caret at its end even if it was selected
    // backwards.
    sel.setPosition(from);
    sel.setPosition(to, QTextCursor::KeepAnchor);
    setTextCursor(sel);
}

// Gives the line counting from 0: the lines of the blocks before the target plus the line inside
// it. After one paragraph wrapped to 3 lines, a position on the second line of the next gives 3 +
// 1 = 4. Wrapping depends on the width, so the result can change when the box is resized.
int RichTextBox::GetLineFromChar(int position) const
{
    const QTextDocument *doc = document();
    const QTextBlock target = doc->findBlock(qBound(0, position, doc->characterCount() - 1));
    int line = 0;
    // The table rows already counted: a row counts its tallest cell once.
    std::set<std::pair<const QTextTable *, int>> rows;
    for (QTextBlock b = doc->begin(); b.isValid() && b != target; b = b.next()) {
        QTextCursor at(b);
        if (const QTextTable *table = at.currentTable()) {
            const int row = table->cellAt(b.position()).row();
            // Each cell has blocks of its own, so a row comes up repeatedly; only its first block
            // gets past this test.
            if (!rows.insert({table, row}).second)
                continue;
            int tallest = 1;
            for (int col = 0; col < table->columns(); ++col) {
                const QTextTableCell cell = table->cellAt(row, col);
                int lines = 0;
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    if (it.currentBlock().isValid())
                        lines += lineCount(doc, it.currentBlock());
                // Cells stand side by side, so a row with cells of 1, 3 and 2 lines adds 3, not 6.
                tallest = qMax(tallest, lines);
            }
            // The target inside this very row is on its first line.
            const QTextTableCell targetCell = table->cellAt(target.position());
            // The row's height is not added, as the target lies within it. The check also fails
            // cleanly for a target outside this table, whose cell is not valid.
            if (targetCell.isValid() && targetCell.row() == row)
                break;
            line += tallest;
            continue;
        }
        line += lineCount(doc, b);
    }
    if (target.isValid()) {
        // Called only to have the target laid out, as its line count is read next; the result is
        // not needed.
        lineCount(doc, target);
        if (const QTextLayout *layout = target.layout(); layout && layout->lineCount() > 0)
            line += layout->lineForTextPosition(position - target.position()).isValid()
                        ? layout->lineForTextPosition(position - target.position()).lineNumber()
                        : 0;
    }
    return line;
}

// Throws std::runtime_error when the file cannot be opened, leaving the present text untouched.
void RichTextBox::LoadFile(const QString &path, FileType type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // RTF is 7-bit text with escapes; a plain file is taken as UTF-8 or else Latin-1.
    QString text = QString::fromUtf8(bytes);
    // A lone byte such as 0xE9 is not valid UTF-8 and decodes to the replacement character, so the
    // whole file is read again as Latin-1. A valid UTF-8 file that really contains that character
    // takes this path too.
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    if (type == FileType::Rtf)
        setTextRTF(text);
    else {
        setPlainText(text);
        moveCursor(QTextCursor::Start);
    }
}

void RichTextBox::SaveFile(const QString &path, FileType type) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(file.errorString().toStdString());
    // Latin-1 holds the RTF without loss only as long as the writer escapes everything beyond it;
    // plain text goes out as UTF-8, which LoadFile tries first.
    const QByteArray bytes = type == FileType::Rtf ? TextRTF().toLatin1() : Text().toUtf8();
    // A short write throws just like a failed open, so callers need to handle one kind of error.
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error(file.errorString().toStdString());
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    // A picture wins when the source offers both picture and text.
    if (!source->hasImage()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QImage image = qvariant_cast<QImage>(source->imageData());
    // An image that cannot be read inserts nothing, not even text that came with it.
    if (!image.isNull())
        insertPicture(image);
}

// The counter gives each picture its own name, as adding a resource under a used name would
// replace the earlier picture; the box's address keeps the names of two open boxes apart. The
// resource is added before the insertion so that the layout can find it.
void RichTextBox::insertPicture(const QImage &image)
{
    // The picture goes into the document at its own size; the writer keeps it as PNG.
    const QString name =
        QStringLiteral("pasted:%1:%2").arg(reinterpret_cast<quintptr>(this)).arg(++m_pictures);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(image.width());
    f.setHeight(image.height());
    textCursor().insertImage(f);
}

} // namespace ris
