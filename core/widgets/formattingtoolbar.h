#pragma once

// The formatting toolbar of a rich-text editor (the result editor's and the template
// editor's): each button, known by its key, acts on the bound box's selection and shows its
// outcome on itself. The window lays the buttons out in its own order, with its own pictures,
// tool tips and separators, and keeps its own positions for them.

#include "core/filedialog.h"

#include <QColor>
#include <QHash>
#include <QToolBar>

#include <functional>

class QAction;
class QActionGroup;

namespace ris {

class RichTextBox;

class FormattingToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit FormattingToolbar(QWidget *parent = nullptr);

    // The box the buttons act on; no button acts before it is bound.
    void bind(RichTextBox *box) { m_box = box; }
    RichTextBox *box() const { return m_box; }

    // A button with the key as its text and its data. Bold, Italic, Underline and Bullets take a
    // pressed state, and AlignLeft, AlignCenter and AlignRight form one exclusive group.
    QAction *addButton(const QString &key, const QIcon &icon = {},
                       const QString &toolTip = QString());
    // The button of a key, or nothing.
    QAction *button(const QString &key) const { return m_buttons.value(key); }

    // The toolbar's click: the action of the button's key, exactly and with case; a key without
    // one ("Image") does nothing. A failing action stops at its failing step and says nothing;
    // the font and colour actions show their own errors.
    void ButtonClick(QAction *button);

    // Bold, italic, underline: the selection gets the opposite of its state (a mixed selection
    // counts as without), and the button shows pressed when the selection now has it.
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    // The same for bullets, where a failure to set them still shows the state that holds.
    void toggleBullets();
    // The paragraphs' alignment, the button of that key pressed (its group releases the others).
    void alignLeft();
    void alignCenter();
    void alignRight();
    void toLowercase();
    void toUppercase();
    // The colour dialog, opening on the last colour chosen; Cancel changes nothing, a failure
    // shows the editor's error box titled "Color Error".
    void selectColour();
    // The font dialog, opening on the last font chosen (its Apply button applies too): the
    // name and size, then `onFontChosen`, then italic, bold, underline, strike-through and
    // colour. The Bold, Italic and Underline buttons stay as they are. Cancel changes nothing,
    // a failure shows the editor's error box titled "Font Error".
    void selectFont();

    // Run with every font the dialog applies, after its name and size went to the selection.
    std::function<void(const FontChoice &)> onFontChosen;

private:
    void showPressed(const char *key, bool pressed);
    void applyFont(const FontChoice &font);

    RichTextBox *m_box = nullptr;
    QHash<QString, QAction *> m_buttons;
    QActionGroup *m_alignment = nullptr;
    QColor m_lastColour = Qt::black;
    FontChoice m_lastFont;
};

} // namespace ris
