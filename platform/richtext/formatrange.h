#pragma once

#include <QRect>

class QPaintDevice;
class QPainter;
class QTextDocument;

// Drawing a rich-text document range by range into rectangles of a device, the way a result
// is laid out on pages: each call draws (or only measures) the characters from a position that
// fit into a rectangle and tells where the next rectangle goes on.
namespace ris::richtext {

struct CHARRANGE {
    int cpMin = 0;
    int cpMax = -1; // -1: to the end of the text
};

struct FORMATRANGE {
    QPainter *hdc = nullptr;           // the painter of the device drawn on
    QPaintDevice *hdcTarget = nullptr; // the device measured against (its resolution)
    QRect rc;                          // the drawing rectangle, twips of the printable area
    QRect rcPage;                      // (0, 0, printable width, printable height), twips
    CHARRANGE chrg;
    // Lines wrap at the rectangle's width; a block laid out unwrapped is cut at its right edge
    // instead, as its fixed lines (rules, tabbed columns) are meant to stand on one line.
    bool wrap = true;
};

// Draws (render true) or measures the range of `doc` starting at chrg.cpMin into fr.rc and
// gives the position after the last character that fitted: whole lines only, tables and
// pictures included; the document's length when the rest fitted. A rectangle too small for the
// range's first line gives cpMin back, so a caller sees that nothing fitted. The document's
// layout at a width is kept until releaseFormatRange or the document changes.
int formatRange(const QTextDocument &doc, const FORMATRANGE &fr, bool render);
// Forgets what formatRange keeps for the document.
void releaseFormatRange(const QTextDocument &doc);
// The number of positions formatRange counts in the document (its end).
int formatRangeLength(const QTextDocument &doc);

// The offsets of a printer's printable area from the paper's edges, in device pixels, as the
// printer's driver reports them; 0 for any other device.
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
int GetDeviceCaps(QPaintDevice *device, int index);

} // namespace ris::richtext
