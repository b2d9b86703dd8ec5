/*
 * Creates the named boxes, captions and buttons of the entry windows and puts captioned boxes into
 * a grid layout. The object name given to a box matters beyond the box itself, because place
 * derives the caption's name from it. readOnlyTotal combines box and place for an amount line.
 */
#include "entry/entryform.h"

#include "core/controls.h"
#include "core/icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris::entryform {

QLineEdit *box(QWidget *parent, const char *name, int chars)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    // A minimum only, estimated from the font's average character width: the layout may make the
    // box wider, and wide letters may show fewer than `chars` characters.
    b->setMinimumWidth(b->fontMetrics().averageCharWidth() * chars);
    return b;
}

QLabel *place(QGridLayout *grid, int row, int col, const QString &caption, QWidget *b, int span)
{
    QString name = b->objectName();
    // The first three characters are replaced whatever they are, so the box needs its object name,
    // with a three-letter prefix, before it is placed.
    name.replace(0, 3, QStringLiteral("lbl"));
    QLabel *l =
        makeCaptionLabel(b->parentWidget(), name + QStringLiteral("Caption"), caption.trimmed(), b);
    l->setBuddy(b);
    grid->addWidget(l, row, col);
    // The span widens the box, not the caption: with col 2 and span 3 the caption is in column 2
    // and the box covers columns 3 to 5.
    grid->addWidget(b, row, col + 1, 1, span);
    return l;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption,
                           const char *icon, QStyle::StandardPixmap fallback)
{
    QPushButton *b = makeButton(parent, QString::fromLatin1(name), caption);
    b->setIcon(themeIcon(QString::fromLatin1(icon), fallback));
    return b;
}

QPushButton *browseButton(QWidget *parent, const char *name)
{
    QPushButton *b = makeButton(parent, QString::fromLatin1(name), QStringLiteral("..."));
    // Room for one dot more than the caption shows, plus 12 pixels, keeps the button narrow
    // without cutting the dots.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    return b;
}

QLabel *readOnlyTotal(QWidget *parent, QGridLayout *grid, int row, const char *name,
                      const QString &caption, QLineEdit **boxOut)
{
    QLineEdit *b = box(parent, name, 10);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    *boxOut = b;
    return place(grid, row, 0, caption, b);
}

} // namespace ris::entryform
