/*
 * Lays a result out on A4 pages and draws them into the preview window or on a printer. The
 * section's layout values and the paper's measurements go through resultPageGeometry, which yields
 * one rectangle for the text and one for each numbered box, in twips (1440 to the inch). Both
 * outputs then call drawPage in a loop, handing the position where one page's text ended to the
 * next until the text is used up. Printing runs through the text once beforehand to learn the
 * number of pages.
 */
#include "results/editor/modprinting.h"

#include "core/failure.h"
#include "core/session.h"
#include "database/connection.h"
#include "platform/reportengine/reportengine.h"
#include "platform/richtext/formatrange.h"
#include "results/editor/frmpreview.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>
#include <limits>

namespace ris {

namespace {

using richtext::FORMATRANGE;

// The boxes drawn on a page that the text goes on from, and on the last page (result window
// numbering), in the order they are drawn after the letterhead and the text.
const int kEveryPage[] = {6, 7, 8, 9, 10, 11, 12};
// Boxes 3 to 5 appear in this list alone. A result of one page is its own last page, so it draws
// this list and never the one above.
const int kLastPage[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Halves go away from zero: 10.5 gives 11 and -10.5 gives -11.
int round(double v)
{
    return int(std::lround(v));
}

// Box numbers start at 2, so box 2 is entry 0 and box 12 is entry 10; a number below 2 has no
// entry. The pointer may be null for a box without content.
const QTextDocument *blockOf(const ResultBlocks &blocks, int box)
{
    return blocks[std::size_t(box - 2)];
}

void toA4Portrait(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// The paper the preview lays its pages out on: the printer's A4 portrait page; a workstation
// without a printer to measure gives the plain A4 sheet.
QPageLayout previewPaper()
{
    std::unique_ptr<QPrinter> printer = report::ReportEngine::makePrinter();
    // The fallback has no margins, so its printable area equals the whole sheet.
    if (!printer || !printer->isValid())
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    toA4Portrait(*printer);
    return printer->pageLayout();
}

// A point is 20 twips, so a page of 595 by 842 points becomes 11900 by 16840. The printable size
// leaves out the layout's margins.
void paperOf(const QPageLayout &layout, PageSetup &setup)
{
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    setup.paperWidth = round(full.width() * 20);
    setup.paperHeight = round(full.height() * 20);
    setup.printableWidth = round(paint.width() * 20);
    setup.printableHeight = round(paint.height() * 20);
}

// Sets the margins alone; the callers must add the paper's sizes with paperOf before they work out
// the geometry.
PageSetup setupOf(int left, int top, int right, int bottom)
{
    PageSetup s;
    s.marginLeft = left;
    s.marginTop = top;
    s.marginRight = right;
    s.marginBottom = bottom;
    return s;
}

// Draws one page: the letterhead, the text from `start`, then the blocks of a page the text
// goes on from or of the last page. Gives where the text goes on, and whether this was the
// last page.
int drawPage(QPainter &painter, QPaintDevice *target, const ResultPageGeometry &g,
             const QTextDocument *body, const ResultBlocks &blocks, int start, int length,
             bool &last)
{
    // Every block but the letterhead wraps within its own rectangle, so a long value goes on
    // in its block; the letterhead's rules are meant to run to its edge on one line.
    const QTextDocument *letterhead = blockOf(blocks, 2);
    // Draws a document from position `from` into a rectangle and returns where the following text
    // starts. A null document draws nothing and gives 0.
    const auto draw = [&](const QTextDocument *doc, const TwipsRect &r, int from) {
        FORMATRANGE fr;
        fr.wrap = doc != letterhead;
        fr.hdc = &painter;
        fr.hdcTarget = target;
        fr.rc = r.rect();
        fr.rcPage = g.page.rect();
        fr.chrg.cpMin = from;
        return doc ? richtext::formatRange(*doc, fr, true) : 0;
    };
    draw(blockOf(blocks, 2), g.box[2], 0);
    // Without a body the text counts as finished at once, so a single page with the last page's
    // boxes comes out.
    const int next = body ? draw(body, g.body, start) : length;
    // A page must take in at least one position. If a page starting at 1200 of 3000 also ended at
    // 1200, the callers' loops would never finish.
    if (next < length && next <= start)
        throw PageLayoutError(QStringLiteral(
            "The page layout's text area is too small for a line of the result; the pages "
            "cannot be laid out. Please ask for the section's page layout to be corrected."));
    // With a length of 3000, a page ending at 2100 is followed by another and one ending at 3000
    // is the last.
    last = next >= length;
    if (!last)
        for (int box : kEveryPage)
            draw(blockOf(blocks, box), g.box[std::size_t(box)], 0);
    else
        for (int box : kLastPage)
            draw(blockOf(blocks, box), g.box[std::size_t(box)], 0);
    return next;
}

// Belongs after the last page, when no further range of these documents is to be drawn. Null
// entries are skipped, as they are in drawing.
void releaseAll(const QTextDocument *body, const ResultBlocks &blocks)
{
    if (body)
        richtext::releaseFormatRange(*body);
    for (const QTextDocument *d : blocks)
        if (d)
            richtext::releaseFormatRange(*d);
}

} // namespace

// The base class takes a narrow string, so the QString is kept beside it for showing to the user
// unconverted.
PageLayoutError::PageLayoutError(const QString &plainText)
    : std::runtime_error(plainText.toStdString()), m_plainText(plainText)
{
}

// Turns the layout's values into rectangles. The text uses the frame, which is the margins
// corrected by the D values; the boxes take their sides from that frame but their top and bottom
// from the uncorrected band.
ResultPageGeometry resultPageGeometry(const ResultPageLayout &l, const PageSetup &s)
{
    const auto v = [&l](const char *name) { return l.value(QLatin1String(name)); };
    // Positions count from the corner of the printable area, hence the offsets are taken off every
    // edge. With a margin of 720, an offset of 240 and DLeftMargin 100 the left edge is 380: a
    // positive value moves it outwards, whereas a positive DTopMargin moves the top down.
    const double frameLeft = s.marginLeft - s.xOffset - v("DLeftMargin");
    const double frameTop = s.marginTop - s.yOffset + v("DTopMargin");
    const double frameRight = s.paperWidth - s.marginRight - s.xOffset + v("DRightMargin");
    const double frameBottom = s.paperHeight - s.marginBottom - s.yOffset - v("DBottomMargin");
    const double bandTop = s.marginTop - s.yOffset;
    const double bandBottom = s.paperHeight - s.marginBottom - s.yOffset;
    const auto rect = [](double left, double top, double right, double bottom) {
        return TwipsRect{round(left), round(top), round(right), round(bottom)};
    };
    ResultPageGeometry g;
    // BodyRightMargin widens the text in print and narrows it in the preview: from a frame edge of
    // 11040, a value of 200 gives 11240 or 10840. Lines and pages can therefore break differently
    // in the two.
    g.body =
        rect(frameLeft - v("BodyLeftMargin"), frameTop - v("BodyTopMargin"),
             s.forPrint ? frameRight + v("BodyRightMargin") : frameRight - v("BodyRightMargin"),
             frameBottom - v("BodyBottomMargin"));
    // The sign differs by field, so check it before changing a value. With the band's top at 500,
    // HTop 300 puts box 2 at 200, while HP1Top 300 puts box 9 at 800.
    g.box[2] = rect(frameLeft, bandTop - v("HTop"), frameRight, bandBottom);
    g.box[9] = rect(frameLeft, bandTop + v("HP1Top"), frameRight - v("HP1Right"), bandBottom);
    g.box[10] = rect(frameLeft + v("HP2Left"), bandTop + v("HP2Top"), frameRight - v("HP2Right"),
                     bandBottom);
    g.box[11] = rect(frameLeft + v("HPL1Left"), bandTop - v("HPL1Top"), frameRight - v("HPL1Right"),
                     bandBottom - v("HPL1Bottom"));
    g.box[12] = rect(frameLeft + v("HPL2Left"), bandTop - v("HPL2Top"), frameRight - v("HPL2Right"),
                     bandBottom);
    g.box[3] = rect(frameLeft, bandTop + v("F1Top"), frameRight, bandBottom - v("F1bottom"));
    g.box[4] = rect(frameLeft, bandTop + v("F2Top"), frameRight - v("F2Right"), bandBottom);
    g.box[5] = rect(frameLeft + v("F3Left"), bandTop + v("F3Top"), frameRight, bandBottom);
    g.box[6] = rect(frameLeft, bandTop + v("F4Top"), frameRight, bandBottom + v("F4Bottom"));
    g.box[7] = rect(frameLeft, bandTop + v("F5Top"), frameRight, bandBottom);
    g.box[8] = rect(frameLeft, bandTop + v("F6Top"), frameRight, bandBottom);
    g.page = TwipsRect{0, 0, s.printableWidth, s.printableHeight};
    g.frameRight = round(frameRight);
    g.frameBottom = round(frameBottom);
    return g;
}

// These are the names resultPageGeometry asks for, in the spelling it uses. readResultPageLayout
// copies these alone, so a value newly used there must be added here as well, and the array's size
// with it.
const std::array<const char *, 31> &resultPageLayoutFields()
{
    static const std::array<const char *, 31> names = {"DLeftMargin",
                                                       "DTopMargin",
                                                       "DRightMargin",
                                                       "DBottomMargin",
                                                       "BodyLeftMargin",
                                                       "BodyTopMargin",
                                                       "BodyRightMargin",
                                                       "BodyBottomMargin",
                                                       "HTop",
                                                       "HP1Top",
                                                       "HP1Right",
                                                       "HP2Top",
                                                       "HP2Left",
                                                       "HP2Right",
                                                       "HPL1Top",
                                                       "HPL1Bottom",
                                                       "HPL1Left",
                                                       "HPL1Right",
                                                       "HPL2Top",
                                                       "HPL2Left",
                                                       "HPL2Right",
                                                       "F1Top",
                                                       "F1bottom",
                                                       "F2Top",
                                                       "F2Right",
                                                       "F3Top",
                                                       "F3Left",
                                                       "F4Top",
                                                       "F4Bottom",
                                                       "F5Top",
                                                       "F6Top"};
    return names;
}

// Reads the first row for the given kind, "0" for the preview and "1" for print. A missing row, an
// empty value or a missing column throws PageLayoutError, so no page is laid out with a gap
// silently taken as zero.
ResultPageLayout readResultPageLayout(const QString &kind, const QString &revenueId,
                                      const QString &requestNum)
{
    const db::RecordSet rs = session().connection().call(
        QStringLiteral("Radiology..spRadio_PrintResultAlignment"), {kind, revenueId, requestNum});
    if (rs.eof())
        throw PageLayoutError(QStringLiteral(
            "No page layout is set up for this section's results; nothing was laid out."));
    ResultPageLayout layout;
    for (const QString &name : rs.fieldNames()) {
        const db::Field f = rs.field(name);
        if (f.isNull())
            throw PageLayoutError(QStringLiteral("The page layout's value %1 is empty.").arg(name));
        layout.insert(name, f.toDouble());
    }
    // The engine names some columns in a case of its own: find them whatever case came back.
    ResultPageLayout byName;
    // The result carries the spelling of the field list: a column that comes back as F1BOTTOM is
    // stored as F1bottom, which is the key the geometry looks up.
    for (const char *name : resultPageLayoutFields()) {
        bool found = false;
        for (auto it = layout.cbegin(); it != layout.cend(); ++it)
            if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                byName.insert(QLatin1String(name), it.value());
                found = true;
            }
        if (!found)
            throw PageLayoutError(
                QStringLiteral("The page layout has no value %1.").arg(QLatin1String(name)));
    }
    return byName;
}

// Failures while laying out or drawing are shown to the user here and end the call, so the window
// is brought up only after the last page is drawn. PrintResultPages, by contrast, lets its
// exceptions go to the caller.
void PreviewResultPages(const QTextDocument *body, const ResultBlocks &blocks, int marginLeft,
                        int marginTop, int marginRight, int marginBottom, const QString &revenueId,
                        const QString &requestNum)
{
    frmPreview &preview = frmPreview::instance();
    try {
        PageSetup setup = setupOf(marginLeft, marginTop, marginRight, marginBottom);
        paperOf(previewPaper(), setup);
        const ResultPageGeometry g = resultPageGeometry(
            readResultPageLayout(QStringLiteral("0"), revenueId, requestNum), setup);
        preview.SizePreview(setup.paperWidth, setup.paperHeight);
        const int length = body ? richtext::formatRangeLength(*body) : 0;
        int start = 0;
        for (int page = 1;; ++page) {
            // AddPage takes the page number as a short, so the count must stop before the
            // conversion would overflow.
            if (page > std::numeric_limits<short>::max())
                throw std::runtime_error("Overflow");
            if (page > 1)
                preview.AddPage(short(page));
            QImage &canvas = preview.picPreview[std::size_t(page - 1)];
            // The painter lives for one turn of the loop, so painting on this image has ended
            // before AddPage is called for the next page.
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            bool last = false;
            start = drawPage(painter, &canvas, g, body, blocks, start, length, last);
            if (last)
                break;
        }
        releaseAll(body, blocks);
    } catch (const PageLayoutError &e) {
        // This type derives from std::runtime_error, so its handler must stand before the general
        // one; otherwise the user would lose the specific text.
        ShowFailure(e, e.plainText());
        return;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The result pages could not be drawn."));
        return;
    }
    preview.show();
    preview.raise();
    preview.activateWindow();
}

// Returns false when no printer comes back, and true once the job has ended without an error.
// Layout and printer failures are thrown.
bool PrintResultPages(const QTextDocument *body, const ResultBlocks &blocks, int marginLeft,
                      int marginTop, int marginRight, int marginBottom, const QString &revenueId,
                      const QString &requestNum)
{
    // The layout is read before the printer is asked for, so a section without one fails
    // before any dialog.
    const ResultPageLayout layout =
        readResultPageLayout(QStringLiteral("1"), revenueId, requestNum);
    std::unique_ptr<QPrinter> printer = report::ReportEngine::printerForPrint(
        report::PrintDialogUse::WithoutPrinter, [&requestNum](QPrinter &p) {
            toA4Portrait(p);
            // Raises a coarse resolution and keeps a finer one: 300 becomes 600, 1200 stays.
            p.setResolution(qMax(p.resolution(), 600));
            p.setDocName(QStringLiteral("Result ") + requestNum.trimmed());
        });
    if (!printer)
        return false;
    PageSetup setup = setupOf(marginLeft, marginTop, marginRight, marginBottom);
    setup.forPrint = true;
    paperOf(printer->pageLayout(), setup);
    const int dpiX = printer->logicalDpiX(), dpiY = printer->logicalDpiY();
    // Device units become twips through the resolution: 100 units at 600 dpi are 100 * 1440 / 600
    // = 240.
    setup.xOffset =
        round(richtext::GetDeviceCaps(printer.get(), richtext::PHYSICALOFFSETX) * 1440.0 / dpiX);
    setup.yOffset =
        round(richtext::GetDeviceCaps(printer.get(), richtext::PHYSICALOFFSETY) * 1440.0 / dpiY);
    const ResultPageGeometry g = resultPageGeometry(layout, setup);
    const int length = body ? richtext::formatRangeLength(*body) : 0;

    // The pages are counted before any is drawn, for "Page n of m".
    int total = 1;
    if (body) {
        FORMATRANGE count;
        count.hdcTarget = printer.get();
        // The count must use the rectangles that drawPage uses for the text, or the total would
        // not match the pages drawn.
        count.rc = g.body.rect();
        count.rcPage = g.page.rect();
        int at = richtext::formatRange(*body, count, false);
        // With a length of 3000 and pages ending at 1400, 2800 and 3000, the loop runs twice and
        // the total is 3. Both errors below arise before printing begins, so no part of the result
        // is on paper by then.
        while (at < length) {
            if (at <= count.chrg.cpMin)
                throw PageLayoutError(QStringLiteral(
                    "The page layout's text area is too small for a line of the result; the "
                    "pages cannot be laid out. Please ask for the section's page layout to be "
                    "corrected."));
            if (total == std::numeric_limits<short>::max())
                throw std::runtime_error("Overflow");
            count.chrg.cpMin = at;
            ++total;
            at = richtext::formatRange(*body, count, false);
        }
    }

    // Declared after the printer and so destroyed before it, also when an exception leaves the
    // function; a painter must not outlive its device.
    QPainter painter;
    report::ReportEngine::beginPrinting(painter, *printer);
    QFont number(QStringLiteral("Arial"));
    number.setPointSize(9);
    number.setBold(true);
    int start = 0;
    for (int page = 1;; ++page) {
        bool last = false;
        start = drawPage(painter, printer.get(), g, body, blocks, start, length, last);
        // Saving the state keeps the number's font and pen out of the next page's text.
        painter.save();
        painter.setFont(number);
        painter.setPen(Qt::black);
        // Twips become device units here: with the frame's right edge at 11040 and 600 dpi, x is
        // (11040 - 1500) * 600 / 1440 = 3975. The number stands 2500 twips below the frame's
        // bottom edge.
        const QPointF at((g.frameRight - 1500) * dpiX / 1440.0,
                         (g.frameBottom + 2500) * dpiY / 1440.0);
        painter.drawText(QRectF(at, QSizeF(4000 * dpiX / 1440.0, 600 * dpiY / 1440.0)),
                         Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") +
                             QString::number(total));
        painter.restore();
        if (last)
            break;
        // Asked for only when text remains, so no blank sheet follows the last page. The message
        // names the page that could not be started: after page 2 it says 3.
        if (!printer->newPage())
            throw report::ReportError(
                QStringLiteral("The printer stopped at page %1.").arg(page + 1));
    }
    // The painter has to end first, because that finishes the job; the printer's state is then
    // read with the whole job behind it.
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        throw report::ReportError(QStringLiteral("The printer reported an error."));
    releaseAll(body, blocks);
    return true;
}

} // namespace ris
