#pragma once

// The building blocks both request entry windows lay their boxes out with: a named box sized in
// characters, a caption placed beside its box, the command buttons with their theme icons and
// the narrow "..." browse button.

#include <QStyle>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ris::entryform {

QLineEdit *box(QWidget *parent, const char *name, int chars);
// A caption and its box in row `row` of `grid`, starting at column `col`; the caption is named
// after the box ("txtSname" gives "lblSnameCaption").
QLabel *place(QGridLayout *grid, int row, int col, const QString &caption, QWidget *b,
              int span = 1);
QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const char *icon, QStyle::StandardPixmap fallback);
QPushButton *browseButton(QWidget *parent, const char *name);
// A read-only, right-aligned amount box with its caption in column 0 of `row`.
QLabel *readOnlyTotal(QWidget *parent, QGridLayout *grid, int row, const char *name,
                      const QString &caption, QLineEdit **boxOut);

} // namespace ris::entryform
