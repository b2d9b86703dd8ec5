#pragma once

// The title band and the department buttons that the ledger, reprint and slip verification
// windows share: the user's colour scheme on the band (and the buttons), and with one list for
// all sections a button per active section, the current section's selected.

#include "core/controls.h"

class QFrame;
class QLabel;

namespace ris {

// With the section's colour scheme on: the band's fill and border and the title's text, and
// when `buttons` is given their background, from the user's colours.
void colourTitleBand(QFrame *band, QLabel *title, ControlArray<OptionButton> *buttons = nullptr);

// With unified sections on: buttons 1 to `count` for the user's active sections (caption and
// tag the RevenueID, tool tip the name), then the current group's button selected, which runs
// its click. A current section beyond the last button selects none and stays current.
void loadDepartmentButtons(ControlArray<OptionButton> &buttons, int count);

} // namespace ris
