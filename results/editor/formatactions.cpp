/*
 * Applies toolbar formatting to the selection of a RichTextBox. The toggles set the opposite
 * state, then read the box again, so the button shows what the box holds and not what was asked
 * for.
 */
#include "results/editor/formatactions.h"

#include "core/widgets/richtextbox.h"
#include "results/editor/editorerrors.h"

#include <QAction>

#include <exception>

namespace ris {

void toggleSelectionBold(RichTextBox &box, QAction *button)
{
    box.setSelBold(!box.SelBold().value_or(false));
    button->setChecked(box.SelBold().value_or(false));
}

void toggleSelectionItalic(RichTextBox &box, QAction *button)
{
    box.setSelItalic(!box.SelItalic().value_or(false));
    button->setChecked(box.SelItalic().value_or(false));
}

void toggleSelectionUnderline(RichTextBox &box, QAction *button)
{
    box.setSelUnderline(!box.SelUnderline().value_or(false));
    button->setChecked(box.SelUnderline().value_or(false));
}

void toggleSelectionBullets(RichTextBox &box, QAction *button)
{
    // A failure is swallowed here so that the button below is still set from the box's actual
    // state.
    try {
        box.setSelBullet(!box.SelBullet().value_or(false));
    } catch (const std::exception &) {
    }
    button->setChecked(box.SelBullet().value_or(false));
}

void alignSelection(RichTextBox &box, Qt::Alignment alignment, QAction *button)
{
    box.setSelAlignment(alignment);
    button->setChecked(true);
}

void chooseSelectionColour(QWidget *parent, RichTextBox &box, QColor &last)
{
    try {
        const std::optional<QColor> chosen = ChooseColor(parent, last);
        if (!chosen)
            return;
        // Stored before the colour is applied, so the next dialog opens on this choice even if
        // setSelColor throws.
        last = *chosen;
        box.setSelColor(*chosen);
    } catch (const std::exception &e) {
        showEditorError(e, QStringLiteral("Color Error"));
    }
}

void applyFontChoice(RichTextBox &box, const FontChoice &f)
{
    // An empty name or a size of 0 or less leaves that property alone; the remaining ones are
    // written unconditionally.
    if (!f.name.isEmpty())
        box.setSelFontName(f.name);
    if (f.size > 0)
        box.setSelFontSize(f.size);
    box.setSelItalic(f.italic);
    box.setSelBold(f.bold);
    box.setSelUnderline(f.underline);
    box.setSelStrikeThru(f.strikeThru);
    box.setSelColor(f.colour);
}

} // namespace ris
