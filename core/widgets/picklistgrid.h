#pragma once

// The list of a patient pick-list dialog and its search box: the current cell shows in the
// tool-tip colours (the grid's own mark of its current cell takes the same colours, so the two
// never disagree); Down in the search box moves to the list; Up or Page Up pressed twice on the
// first row goes back to the search box.

#include <QObject>

class QLineEdit;

namespace ris {

class FlexGrid;

class PickListGrid : public QObject {
public:
    PickListGrid(FlexGrid *grid, QLineEdit *search);

    // The current cell in the tool-tip colours, or back in the list's own.
    static void Emphasize(FlexGrid *grid, bool highlight);
    // A refilled list starts the count of Up presses again.
    void reset() { m_upCount = 0; }
    // The grid's KeyDown: two Up presses on row 1 return to the search box.
    void keyDown(int keyCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FlexGrid *m_grid;
    QLineEdit *m_search;
    int m_upCount = 0;
};

} // namespace ris
