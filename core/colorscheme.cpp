/*
 * Turns the user's colour settings into widget palettes. applyHeadingScheme first takes both
 * widgets back to their inherited colours and, with the scheme on, lays the three scheme colours
 * over them, so it can be called again whenever the switch changes.
 */
#include "core/colorscheme.h"

#include <QWidget>

#include "core/settings.h"
#include "core/twips.h"

#include <QApplication>
#include <QPalette>

namespace ris {

namespace {

QColor schemeColor(const QString &key, const QColor &fallback)
{
    // An empty value is a value (black), so absence needs a default no setting can hold.
    static const QString absent = QStringLiteral("\x01absent");
    const QString value =
        GetSetting(QStringLiteral("TalvexColor"), QStringLiteral("FormColor"), key, absent);
    return value == absent ? fallback : legacyColor(value);
}

} // namespace

ColorScheme ReadColorScheme()
{
    return {
        schemeColor(QStringLiteral("BackColor"), QApplication::palette().color(QPalette::Button)),
        schemeColor(QStringLiteral("BandColor"), QColor(128, 128, 128)),
        schemeColor(QStringLiteral("OtherColor"), QColor(Qt::black))};
}

void setColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    // Works on a copy of the whole palette, so the widget's other roles keep their colours.
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

void applyHeadingScheme(QWidget *window, QWidget *heading, bool schemeOn)
{
    // An empty palette drops what an earlier call set; without it, a window whose scheme was
    // turned off would keep the old colours.
    window->setPalette(QPalette());
    heading->setPalette(QPalette());
    if (!schemeOn)
        return;
    const ColorScheme scheme = ReadColorScheme();
    setColor(window, QPalette::Window, scheme.BackColor);
    setColor(heading, QPalette::Window, scheme.BandColor);
    setColor(heading, QPalette::WindowText, scheme.OtherColor);
}

} // namespace ris
