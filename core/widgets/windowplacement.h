#pragma once

// A window's size, position and state kept across runs in the per-user settings of the
// application "RIS", one section per window: "Width", "Height", "Left", "Top" in twips and
// "WinState" (0 normal, 1 minimized, 2 maximized).

#include <QString>

class QWidget;

namespace ris {

// Only values above 0 are applied; a fixed-size window takes its position only.
void LoadWindowPlacement(QWidget *window, const QString &section);
void SaveWindowPlacement(QWidget *window, const QString &section);

} // namespace ris
