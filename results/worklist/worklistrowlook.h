#pragma once

// How a work-list row looks: the text and colour of its status, and the e-mail and image colour
// codings the user's preferences lay over the row.

#include <QColor>
#include <QString>

namespace ris {

class FlexGrid;

// The colour of a coding the user never chose, and of the banded rows: RGB(255, 255, 192).
constexpr qint64 kWorkListRowColour = 12648447;

// How the work list shows a status code: its text, with " + PACS" when the images are available,
// and the back colour of its cell. `known` is false for a code outside the six (such as
// "ONGOING"), which keeps the text and colour it was loaded with.
struct WorkListStatusLook {
    bool known = false;
    QString text;
    QColor color;
};
WorkListStatusLook workListStatusLook(const QString &code, bool released, bool withImage);

// A stored colour number, or `fallback` when the text is no colour number.
QColor workListColour(const QString &stored, qint64 fallback);
// Colour numbers as the preferences store them: red + green * 256 + blue * 65536.
QColor fromColourNumber(qint64 n);
qint64 toColourNumber(const QColor &c);

// The colour codings the preferences switch on, with their colours.
struct WorkListRowColours {
    bool email = false;
    QColor emailColour;
    bool image = false;
    QColor imageColour;
};

// A row as the search gives it: the status cell (column 2) from the status code (column 1), the
// release mark (27) and the image flag (column 2 as loaded); then, from column 3 on, the e-mail
// colour over a request to be mailed (29) and the image colour over a row whose images are on
// PACS.
void paintWorkListRow(FlexGrid &grid, int row, const WorkListRowColours &colours);

} // namespace ris
