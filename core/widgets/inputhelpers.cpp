/*
 * Decides which typed characters a box keeps and does small jobs on text and box colours. The key
 * filters work on character codes and keep no state, so a key-press handler can pass a key through
 * them and take the result as its new code.
 */
#include "core/widgets/inputhelpers.h"

#include "core/compat.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace ris {

namespace {

bool isControlKey(int key)
{
    return key == 8 || key == 9 || key == 13 || key == 27;
}

void setBoxBackground(QWidget *box, const QColor &color)
{
    if (!box)
        return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

int UpperCaseKey(int key)
{
    if (key <= 0 || key > 0xFFFF)
        return key;
    // Some characters have a longer capital form ("ß" becomes "SS"); those keep their own code,
    // because a key can carry one character.
    const QString upper = QString(QChar(char16_t(key))).toUpper();
    return upper.size() == 1 ? upper.at(0).unicode() : key;
}

QString DigitChars()
{
    return QStringLiteral("1234567890");
}

QString LetterChars()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

int FilterKeyBySet(const QString &set, int &key)
{
    // "a" (97) becomes 97 - 32 = 65 before the search, so the set must list its letters as
    // capitals.
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    if (isControlKey(key))
        return key;
    for (QChar c : set)
        if (c.unicode() == key)
            return key;
    return 0;
}

int FilterCommaKey(const QString &text, int key)
{
    // A box holding only blanks counts as empty here, so it still refuses a comma or a blank.
    if (compat::trim(text).isEmpty())
        return key == ',' || key == ' ' ? 0 : key;
    if (key == ',' && text.contains(QLatin1Char(',')))
        return 0;
    return key;
}

bool StartsWithLetter(QString &text)
{
    if (text.isEmpty())
        return false;
    // The caller's string itself is cut: "smith" becomes "s" and gives true, "9a" becomes "9" and
    // gives false.
    text.truncate(1);
    const char16_t c = text.at(0).toUpper().unicode();
    return c >= 'A' && c <= 'Z';
}

QString UpperTrim(const QString &text)
{
    return compat::trim(text).toUpper();
}

int FilterKeyInList(int key, const QString &list, bool allowBackspace)
{
    QString set = list.toUpper();
    if (allowBackspace)
        set += QChar(8);
    // Unlike UpperCaseKey(), a code outside the range is dropped, not handed back.
    if (key <= 0 || key > 0xFFFF)
        return 0;
    const QString typed = QString(QChar(char16_t(key))).toUpper();
    return set.contains(typed, Qt::CaseInsensitive) ? key : 0;
}

void SelectAllText(QLineEdit *box)
{
    if (box)
        box->setSelection(0, int(box->text().size()));
}

void HighlightTextBox(QWidget *box)
{
    setBoxBackground(box, QColor(255, 255, 192));
}

void UnhighlightTextBox(QWidget *box)
{
    setBoxBackground(box, QColor(Qt::white));
}

} // namespace ris
