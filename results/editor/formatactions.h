#pragma once

// The formatting commands that the result editor's and the template editor's toolbars share:
// each works on the box's selection and shows its outcome on the toolbar button.

#include "core/filedialog.h"

#include <QColor>
#include <Qt>

class QAction;
class QWidget;

namespace ris {

class RichTextBox;

// Bold, italic, underline: the selection gets the opposite of its state (a mixed selection
// counts as without), and the button shows pressed when the selection now has it.
void toggleSelectionBold(RichTextBox &box, QAction *button);
void toggleSelectionItalic(RichTextBox &box, QAction *button);
void toggleSelectionUnderline(RichTextBox &box, QAction *button);
// The same for bullets, where a failure to set them still shows the state that holds.
void toggleSelectionBullets(RichTextBox &box, QAction *button);
// The paragraphs' alignment, the button pressed (its group releases the others).
void alignSelection(RichTextBox &box, Qt::Alignment alignment, QAction *button);
// The colour dialog opening on `last`; a chosen colour goes to the selection and into `last`.
// Cancel changes nothing; a failure shows the editor's error box titled "Color Error".
void chooseSelectionColour(QWidget *parent, RichTextBox &box, QColor &last);
// A font choice on the selection: name, size, italic, bold, underline, strike-through and
// colour, in that order.
void applyFontChoice(RichTextBox &box, const FontChoice &font);

} // namespace ris
