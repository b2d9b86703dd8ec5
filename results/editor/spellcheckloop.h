#pragma once

#include <functional>

class QCheckBox;
class QLineEdit;
class QString;

namespace ris {

class RichTextBox;
class SpellChecker;

// What a window adds around each look-up of the word loop.
struct WordLoopHooks {
    std::function<void()> beforeLookup;
    std::function<void(bool found)> afterLookup;
};

// The spell check's word loop over `box`: every run of the letters A to Z is looked up in
// `checker`, shown in blue while it is, and an unknown word goes to the word dialog. Each
// character gets its own format back, so a check answered only with Ignore leaves the same
// rich text. Ends at the text's end, when `chkStop` is ticked or the dialog stops the check,
// and when the box goes away while events run. `showStopBox`: the loop shows `chkStop` for its
// run and hides it after.
void runWordLoop(RichTextBox &box, QCheckBox *chkStop, QLineEdit *txtCheckWord,
                 SpellChecker &checker, const WordLoopHooks &hooks = {}, bool showStopBox = true);

} // namespace ris
