#pragma once

// The colour scheme a user picked, as the per-user settings keep it: "TalvexColor" \ "FormColor"
// \ "BackColor", "BandColor" and "OtherColor", colour numbers as text. Every window that follows
// the scheme reads it here.

#include <QColor>
#include <QPalette>

class QWidget;

namespace ris {

struct ColorScheme {
    QColor BackColor;  // window background
    QColor BandColor;  // bands and banners
    QColor OtherColor; // text on the bands
};

// A missing key gives the scheme's own default (button face, grey 128,128,128, black); text that
// is no number gives black.
ColorScheme ReadColorScheme();

// One colour of a widget's palette (a window's background, a band's fill, a heading's text).
void setColor(QWidget *w, QPalette::ColorRole role, const QColor &color);

// A window and its heading band as they load: the default colours, and with the section's
// colour scheme on, the window's background and the band's fill and text from the scheme.
void applyHeadingScheme(QWidget *window, QWidget *heading, bool schemeOn);

} // namespace ris
