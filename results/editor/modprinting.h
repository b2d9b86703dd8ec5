#pragma once

#include <QHash>
#include <QRect>
#include <QString>

#include <array>
#include <stdexcept>

class QTextDocument;

// The program's own result pages: the result text flowing over A4 pages with the blocks of the
// printed result around it, placed by the section's layout row, into the preview window or on
// the default printer.
namespace ris {

// A rectangle by its four edges, in twips.
struct TwipsRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect rect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const TwipsRect &) const = default;
};

// Where the text and each block go on a page (printable-area twips), and where the printed page
// number stands.
struct ResultPageGeometry {
    TwipsRect body;
    std::array<TwipsRect, 13> box{}; // 2 to 12, as the result window's boxes are numbered
    TwipsRect page;                  // (0, 0, printable width, printable height)
    int frameRight = 0, frameBottom = 0;
};

// The layout row's 31 values by their column names.
using ResultPageLayout = QHash<QString, double>;
// Those column names, in the row's order.
const std::array<const char *, 31> &resultPageLayoutFields();

struct PageSetup {
    int marginLeft = 1400, marginTop = 1400, marginRight = 1400, marginBottom = 1400;
    int xOffset = 0, yOffset = 0; // the printable area's offsets from the paper's edges
    int paperWidth = 0, paperHeight = 0, printableWidth = 0, printableHeight = 0;
    bool forPrint = false; // the printout widens the text by BodyRightMargin, the preview narrows
};

ResultPageGeometry resultPageGeometry(const ResultPageLayout &layout, const PageSetup &setup);

// A page layout the pages cannot be laid out with: no row, an empty or missing value, a text
// area too small for a line. `plainText()` says so in the user's words.
class PageLayoutError : public std::runtime_error {
public:
    explicit PageLayoutError(const QString &plainText);
    QString plainText() const { return m_plainText; }

private:
    QString m_plainText;
};

// The layout row of the kind ("0" the preview, "1" the printout) for the request; throws
// PageLayoutError when there is none or a value is missing.
ResultPageLayout readResultPageLayout(const QString &kind, const QString &revenueId,
                                      const QString &requestNum);

// The text and the eleven blocks (the documents of the result window's boxes 2 to 12).
using ResultBlocks = std::array<const QTextDocument *, 11>;

// Draws the pages into the shared preview window and shows it. Failures are told here: the
// layout's in its own words, others as the standard failure box; the window is not shown then.
void PreviewResultPages(const QTextDocument *body, const ResultBlocks &blocks, int marginLeft,
                        int marginTop, int marginRight, int marginBottom, const QString &revenueId,
                        const QString &requestNum);
// Prints the pages with "Page n of m" on the printer the report engine gives a Print command
// (the workstation's printer; the print dialog where it has none). False when the user
// cancelled that dialog; throws on any failure (report::ReportError for the printer).
bool PrintResultPages(const QTextDocument *body, const ResultBlocks &blocks, int marginLeft,
                      int marginTop, int marginRight, int marginBottom, const QString &revenueId,
                      const QString &requestNum);

} // namespace ris
