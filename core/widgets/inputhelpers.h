#pragma once

// Key filters for the windows' key-press handlers (a filter returns the key to keep, possibly
// changed, or 0 to drop it), small text helpers, and the light-yellow highlight of a search box
// that has the focus.

#include <QString>

class QLineEdit;
class QWidget;

namespace ris {

int UpperCaseKey(int key);
QString DigitChars();
QString LetterChars();
// A small letter becomes its capital (in `key` too); accepted when the set holds it, or for
// backspace, tab, Enter and escape.
int FilterKeyBySet(const QString &set, int &key);
// No comma or blank as the first character, and one comma at most.
int FilterCommaKey(const QString &text, int key);
// Cuts `text` to its first character; true when that is a letter A to Z in either case.
bool StartsWithLetter(QString &text);
QString UpperTrim(const QString &text);
// Accepted when the key's character occurs in the list (either case), or is backspace when
// allowed; the key comes back unchanged.
int FilterKeyInList(int key, const QString &list, bool allowBackspace);

void SelectAllText(QLineEdit *box);
void HighlightTextBox(QWidget *box);
void UnhighlightTextBox(QWidget *box);

} // namespace ris
