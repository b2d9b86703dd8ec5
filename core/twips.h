#pragma once

// Sizes and colours as the legacy windows wrote them: lengths in twips and colours as the
// toolkit's colour numbers (decimal BGR, or a system colour with the high bit set).

#include <QColor>
#include <QString>

class QWidget;

namespace ris {

// 1440 twips to the inch, at the widget's logical dpi (the primary screen's when there is no
// widget; 96 without a screen): 15 twips are one pixel at 96 dpi. Rounded to the nearest.
int twipsToPx(int twips, const QWidget *w = nullptr);
int pxToTwips(int px, const QWidget *w = nullptr);

// blue * 65536 + green * 256 + red (12648447 is RGB(255,255,192)). A number with the high bit
// of its 32 bits set (0x8000000F, or the same as a negative Long) is a system colour, taken
// from the application palette; system colours without a palette role give black.
QColor legacyColor(qint64 vbColor);
// Colour numbers as stored in text (settings, tables); text that is not a number is black.
QColor legacyColor(const QString &vbColor);
// The colour number to store for a colour (its alpha is ignored).
qint64 toLegacyColor(const QColor &color);

} // namespace ris
