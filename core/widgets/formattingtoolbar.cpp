/*
 * Routes toolbar clicks to actions that read and change the selection of one bound rich-text box.
 * A button's key is stored as its action's data, so a single slot can look up the matching member
 * function in a table. The actions then use the same key to find the button again and set its
 * pressed state. A box must be bound before an action is called directly, as only the click path
 * checks for one.
 */
#include "core/widgets/formattingtoolbar.h"

#include "core/widgets/editorerrors.h"
#include "core/widgets/richtextbox.h"

#include <QAction>
#include <QActionGroup>

#include <exception>

namespace ris {

FormattingToolbar::FormattingToolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tbrFormatting"));
    setIconSize(QSize(16, 16));
    m_alignment = new QActionGroup(this);
    m_alignment->setExclusive(true);
    // One connection serves the whole toolbar, including buttons added later, because QToolBar
    // emits this signal for each of its actions.
    connect(this, &QToolBar::actionTriggered, this, &FormattingToolbar::ButtonClick);
}

QAction *FormattingToolbar::addButton(const QString &key, const QIcon &icon, const QString &toolTip)
{
    QAction *a = addAction(icon, key);
    a->setData(key);
    if (!toolTip.isEmpty())
        a->setToolTip(toolTip);
    // Only checkable actions can show a state: setChecked has no effect on the others, so a key
    // that showPressed is to reach must be listed here.
    static const QStringList pressable{QStringLiteral("Bold"),      QStringLiteral("Italic"),
                                       QStringLiteral("Underline"), QStringLiteral("Bullets"),
                                       QStringLiteral("AlignLeft"), QStringLiteral("AlignCenter"),
                                       QStringLiteral("AlignRight")};
    if (pressable.contains(key))
        a->setCheckable(true);
    if (key.startsWith(QLatin1String("Align")))
        m_alignment->addAction(a);
    // Adding a key twice replaces the entry, so showPressed then reaches only the newer button.
    m_buttons.insert(key, a);
    return a;
}

void FormattingToolbar::ButtonClick(QAction *button)
{
    using Action = void (FormattingToolbar::*)();
    static const struct {
        const char *key;
        Action action;
    } actions[] = {
        {"Font", &FormattingToolbar::selectFont},
        {"Bold", &FormattingToolbar::toggleBold},
        {"Italic", &FormattingToolbar::toggleItalic},
        {"Underline", &FormattingToolbar::toggleUnderline},
        {"Color", &FormattingToolbar::selectColour},
        {"Lowercase", &FormattingToolbar::toLowercase},
        {"Uppercase", &FormattingToolbar::toUppercase},
        {"AlignLeft", &FormattingToolbar::alignLeft},
        {"AlignCenter", &FormattingToolbar::alignCenter},
        {"AlignRight", &FormattingToolbar::alignRight},
        {"Bullets", &FormattingToolbar::toggleBullets},
    };
    if (!button || !m_box)
        return;
    const QString key = button->data().toString();
    for (const auto &a : actions)
        if (key == QLatin1String(a.key)) {
            // Exceptions must not travel back through Qt's signal delivery, so the action's
            // failure ends here.
            try {
                (this->*a.action)();
            } catch (const std::exception &) {
            }
            return;
        }
}

// setChecked emits toggled but not triggered, so updating a button from here does not run its
// action again.
void FormattingToolbar::showPressed(const char *key, bool pressed)
{
    if (QAction *a = button(QString::fromLatin1(key)))
        a->setChecked(pressed);
}

void FormattingToolbar::toggleBold()
{
    // A mixed selection gives no value, which becomes false, so the call sets bold on. Qt has
    // already flipped the button by the time a click arrives; reading the box again replaces that
    // flip with the real state.
    m_box->setSelBold(!m_box->SelBold().value_or(false));
    showPressed("Bold", m_box->SelBold().value_or(false));
}

void FormattingToolbar::toggleItalic()
{
    m_box->setSelItalic(!m_box->SelItalic().value_or(false));
    showPressed("Italic", m_box->SelItalic().value_or(false));
}

void FormattingToolbar::toggleUnderline()
{
    m_box->setSelUnderline(!m_box->SelUnderline().value_or(false));
    showPressed("Underline", m_box->SelUnderline().value_or(false));
}

void FormattingToolbar::toggleBullets()
{
    // Caught here rather than in ButtonClick so that the line after it still runs and corrects the
    // flip Qt made on the click.
    try {
        m_box->setSelBullet(!m_box->SelBullet().value_or(false));
    } catch (const std::exception &) {
    }
    showPressed("Bullets", m_box->SelBullet().value_or(false));
}

void FormattingToolbar::alignLeft()
{
    m_box->setSelAlignment(Qt::AlignLeft);
    showPressed("AlignLeft", true);
}

void FormattingToolbar::alignCenter()
{
    m_box->setSelAlignment(Qt::AlignHCenter);
    showPressed("AlignCenter", true);
}

void FormattingToolbar::alignRight()
{
    m_box->setSelAlignment(Qt::AlignRight);
    showPressed("AlignRight", true);
}

void FormattingToolbar::toLowercase()
{
    m_box->changeSelectionCase(false);
}

void FormattingToolbar::toUppercase()
{
    m_box->changeSelectionCase(true);
}

void FormattingToolbar::selectColour()
{
    try {
        const std::optional<QColor> chosen = ChooseColor(window(), m_lastColour);
        if (!chosen)
            return;
        // Remembered before it is applied, so the next dialog opens on this colour even if setting
        // it fails.
        m_lastColour = *chosen;
        m_box->setSelColor(*chosen);
    } catch (const std::exception &e) {
        showEditorError(e, QStringLiteral("Color Error"));
    }
}

// Runs for the dialog's callback and again for the font it returns, so onFontChosen may be called
// more than once per dialog. An empty name or a size of 0 leaves that property of the selection
// alone.
void FormattingToolbar::applyFont(const FontChoice &f)
{
    if (!f.name.isEmpty())
        m_box->setSelFontName(f.name);
    if (f.size > 0)
        m_box->setSelFontSize(f.size);
    if (onFontChosen)
        onFontChosen(f);
    m_box->setSelItalic(f.italic);
    m_box->setSelBold(f.bold);
    m_box->setSelUnderline(f.underline);
    m_box->setSelStrikeThru(f.strikeThru);
    m_box->setSelColor(f.colour);
}

void FormattingToolbar::selectFont()
{
    try {
        // The callback does not touch m_lastFont; only a returned choice is remembered. Nothing
        // here undoes a font already applied through the callback when the dialog returns none.
        const std::optional<FontChoice> chosen =
            ChooseFont(window(), m_lastFont, [this](const FontChoice &f) { applyFont(f); });
        if (!chosen)
            return;
        m_lastFont = *chosen;
        applyFont(*chosen);
    } catch (const std::exception &e) {
        showEditorError(e, QStringLiteral("Font Error"));
    }
}

} // namespace ris
