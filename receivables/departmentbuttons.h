#pragma once

// What the ledger, reprint and slip verification windows share: the user's colour scheme on the
// title band (and the buttons), with one list for all sections a button per active section, the
// current section's selected, and the patient search of the ledger and the reprint.

#include "core/controls.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

// With the section's colour scheme on: the band's fill and border and the title's text, and
// when `buttons` is given their background, from the user's colours.
void colourTitleBand(QFrame *band, QLabel *title, ControlArray<OptionButton> *buttons = nullptr);

// With unified sections on: buttons 1 to `count` for the user's active sections (caption and
// tag the RevenueID, tool tip the name), then the current group's button selected, which runs
// its click. A current section beyond the last button selects none and stays current.
void loadDepartmentButtons(ControlArray<OptionButton> &buttons, int count);

// "HospNum/Last Name:", the box `text` and the button `search` ("&Search") in a row of `window`.
QHBoxLayout *makePatientSearchRow(QWidget *window, QLineEdit *&text, QPushButton *&search);

// The patient list opened on `text` (a hospital number or last name). A pick fills `hospNum` and
// `idNum` and returns true; a list closed without one leaves them as they were.
bool pickListedPatient(const QString &text, QLineEdit *hospNum, QLineEdit *idNum);

} // namespace ris
