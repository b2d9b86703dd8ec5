/*
 * Draws or measures a rich-text document one rectangle at a time, so that a caller can spread it
 * over pages. The work is done on a private clone laid out at 96 dpi, so line breaks do not depend
 * on the device that paints. formatRange finds where the range starts in that layout, looks for
 * the first line that no longer fits, and scales the band between the two onto the painter. Its
 * result is the next call's start, and the same width and wrap setting should be passed each time,
 * since either one changes the line breaks. Clones are kept per document between calls.
 */
#include "platform/richtext/formatrange.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <unordered_map>

namespace ris::richtext {

namespace {

// The documents' own unit: pixels at 96 dpi, as the RTF reader sizes pictures (15 twips each).
constexpr double DocDpi = 96.0;
constexpr double TwipsPerInch = 1440.0;

// One document's clone with the revision, width and wrap setting it was laid out for; a difference
// in any of them means a new clone.
struct Laid {
    int revision = -1;
    int widthTwips = -1;
    bool wrap = true;
    std::unique_ptr<QTextDocument> clone;
    QImage measure; // the 96-dpi device the clone is measured against
};

// Keyed by address. References to the entries stay valid when the map grows, which matters because
// each clone's layout keeps a pointer to the measure image beside it.
std::unordered_map<const QTextDocument *, Laid> &cache()
{
    static std::unordered_map<const QTextDocument *, Laid> c;
    return c;
}

QTextDocument &laidOut(const QTextDocument &doc, int widthTwips, bool wrap)
{
    auto it = cache().find(&doc);
    if (it == cache().end()) {
        it = cache().emplace(&doc, Laid{}).first;
        // Drops the entry with its document, so a later document at the same address cannot meet
        // an old layout. Connected once, when the entry is made.
        QObject::connect(&doc, &QObject::destroyed, [p = &doc] { cache().erase(p); });
    }
    Laid &l = it->second;
    if (!l.clone || l.revision != doc.revision() || l.widthTwips != widthTwips || l.wrap != wrap) {
        l.clone.reset(doc.clone());
        l.measure = QImage(1, 1, QImage::Format_RGB32);
        // 96 dpi is 3779.5 dots per metre, rounded to 3780.
        const int dpm = int(std::lround(DocDpi / 0.0254));
        l.measure.setDotsPerMeterX(dpm);
        l.measure.setDotsPerMeterY(dpm);
        l.clone->documentLayout()->setPaintDevice(&l.measure);
        // The text starts at the rectangle's very edge; the caller's rectangle already sets the
        // margins.
        l.clone->setDocumentMargin(0);
        // RTF's default tab stops, every half inch.
        QTextOption option = l.clone->defaultTextOption();
        // 720 twips are 48 units at 96 dpi.
        option.setTabStopDistance(720 * DocDpi / TwipsPerInch);
        if (!wrap)
            option.setWrapMode(QTextOption::NoWrap);
        l.clone->setDefaultTextOption(option);
        l.clone->setTextWidth(qMax(0.0, widthTwips * DocDpi / TwipsPerInch));
        l.clone->documentLayout()->documentSize(); // lays it out
        l.revision = doc.revision();
        l.widthTwips = widthTwips;
        l.wrap = wrap;
    }
    return *l.clone;
}

// A line's y counts from its own block. Adding the block's top puts lines of different blocks on
// one vertical scale, that of the whole document.
double lineTop(const QTextDocument &d, const QTextBlock &b, const QTextLine &line)
{
    return d.documentLayout()->blockBoundingRect(b).top() + line.y();
}

} // namespace

// Leaves out the closing paragraph mark that characterCount includes: "abc" counts 4 and gives 3,
// an empty document gives 0.
int formatRangeLength(const QTextDocument &doc)
{
    return qMax(0, doc.characterCount() - 1);
}

int formatRange(const QTextDocument &doc, const FORMATRANGE &fr, bool render)
{
    const int length = formatRangeLength(doc);
    const int start = qBound(0, fr.chrg.cpMin, length);
    if (fr.rc.width() <= 0 || fr.rc.height() <= 0)
        return start;
    QTextDocument &d = laidOut(doc, fr.rc.width(), fr.wrap);
    const double height = fr.rc.height() * DocDpi / TwipsPerInch;

    // Where the range starts: the top of the line holding its first position.
    double startY = 0;
    QTextBlock block = d.findBlock(start);
    // A range from position 0 keeps startY at 0, so space above the first paragraph counts. Later
    // ranges start right at their line's top.
    if (start > 0 && block.isValid() && block.layout()) {
        const QTextLine first = block.layout()->lineForTextPosition(start - block.position());
        if (first.isValid())
            startY = lineTop(d, block, first);
    }
    // The first whole line below the rectangle's bottom is where the next rectangle goes on.
    int end = length;
    double cutY = startY + height;
    bool cut = false;
    for (QTextBlock b = block; b.isValid() && !cut; b = b.next()) {
        QTextLayout *layout = b.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int position = b.position() + line.textStart();
            // Lines beginning before the range belong to an earlier rectangle.
            if (position < start)
                continue;
            const double top = lineTop(d, b, line);
            // The small allowance keeps a line that fits exactly from being pushed out by
            // rounding. With a height of 960 and lines of 20, 48 lines fit; the 49th would end at
            // 980, so the cut is at its top, 960, and its position is returned.
            if (top + line.height() - startY > height + 0.01) {
                end = position;
                cutY = top;
                cut = true;
                break;
            }
        }
    }
    // The range's first line is already too tall, so nothing is drawn and the unchanged start
    // tells the caller so.
    if (cut && end <= start)
        return start;
    if (!cut)
        cutY = qMin(cutY, double(d.documentLayout()->documentSize().height()));

    if (render && fr.hdc && fr.hdc->device()) {
        QPainter &p = *fr.hdc;
        const QPaintDevice *device = p.device();
        const double dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
        p.save();
        // The offset is in device pixels and so comes before the scaling: at 600 dpi a left edge
        // of 1440 twips moves by 600 pixels, then each document unit becomes 6.25.
        p.translate(fr.rc.left() * dpiX / TwipsPerInch, fr.rc.top() * dpiY / TwipsPerInch);
        p.scale(dpiX / DocDpi, dpiY / DocDpi);
        const QRectF band(0, 0, fr.rc.width() * DocDpi / TwipsPerInch, cutY - startY);
        // The clip is set while the origin is still the rectangle's corner; the next translate
        // then moves the range's first line up to it.
        p.setClipRect(band, Qt::IntersectClip);
        p.translate(0, -startY);
        // The layout draws every paragraph its rectangle touches; kept off the lines that only
        // touch the band's edges, the neighbouring pages' lines stay out of this one.
        d.drawContents(&p, band.translated(0, startY).adjusted(0, 0.5, 0, -0.5));
        p.restore();
    }
    return end;
}

// Frees the clone but keeps the entry, so the next formatRange builds a new clone without
// connecting to destroyed a second time.
void releaseFormatRange(const QTextDocument &doc)
{
    auto it = cache().find(&doc);
    if (it != cache().end())
        it->second.clone.reset();
}

int GetDeviceCaps(QPaintDevice *device, int index)
{
    auto *printer = dynamic_cast<QPrinter *>(device);
    if (!printer)
        return 0;
    // Each offset is the gap between the paper's edge and the paintable area at the printer's
    // resolution: a quarter-inch left margin at 600 dpi gives 150.
    const QPageLayout layout = printer->pageLayout();
    const QRect full = layout.fullRectPixels(printer->resolution());
    const QRect paint = layout.paintRectPixels(printer->resolution());
    if (index == PHYSICALOFFSETX)
        return paint.left() - full.left();
    if (index == PHYSICALOFFSETY)
        return paint.top() - full.top();
    return 0;
}

} // namespace ris::richtext
