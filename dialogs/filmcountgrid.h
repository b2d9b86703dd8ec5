#pragma once

// The in-cell count editor that the film-count windows share: a text box over the current count
// cell (column 2) that takes digits only, at most 999, writes every change into the cell, and
// moves with Up, Down and Enter between the film rows.

#include <QString>
#include <QStringList>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ris {

class FlexGrid;
class GridCellEditor;

constexpr int kFilmCountColumn = 2;
constexpr int kMaxFilmCount = 999;

// The X-ray film sizes of slots 1 to 8 at a site: "TREVAN" swaps slots 6 and 7 of the others and
// has 12x12 for the scatter-control film of slot 8. The X-ray group's films 1 to 8 of the build
// file are these sizes, so a slot is the same film in every window and report.
QStringList xrayFilmSizes(const QString &siteCode);

// Up and Down move the editor to the row above or below, Enter to the row below; the first and
// the last row keep it where it is.
void attachFilmRowMoves(FlexGrid *grid, GridCellEditor *editor);

// Lays the editor over `grid`'s count column; the editor's text box is named `editorName`.
GridCellEditor *attachFilmCountEditor(FlexGrid *grid, const QString &editorName);

// A count cell as a count: the number its text begins with, made whole with a half going to
// the even number.
int filmCount(const QString &cell);
// True when the cell's number, before it is made whole, is above 0.
bool filmCountUsed(const QString &cell);

// The heading the film-count windows open with: a boxed band with the window's title in large
// bold, and "Patient Info" with the patient's last, first and middle names side by side.
struct FilmWindowHeading {
    QFrame *band = nullptr;
    QLabel *title = nullptr;
    QGroupBox *patient = nullptr;
    QLabel *lastName = nullptr;
    QLabel *firstName = nullptr;
    QLabel *middleName = nullptr;
};
FilmWindowHeading makeFilmWindowHeading(QWidget *window, const QString &title, int valueWidthTwips);

} // namespace ris
