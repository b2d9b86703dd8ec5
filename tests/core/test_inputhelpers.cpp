/*
 * Checks the key filters, the text-box helpers and the saved window placement. A filter takes a
 * key code and returns the code to type, with 0 for a refused key, and onKeyPress() lets a box
 * apply such filters to real key events. The filters are first called directly and then chained
 * inside a box. The placement tests write settings under frmTest, load them into a window and
 * delete them afterwards.
 */
#include "core/widgets/inputhelpers.h"

#include "core/settings.h"
#include "core/twips.h"
#include "core/widgets/keys.h"
#include "core/widgets/windowplacement.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace ris;

namespace {

const QString kUserLogSet = DigitChars() + LetterChars() + QStringLiteral(",.-/ ");

TEST(KeyFilters, ByTheirTables)
{
    // Control keys 8, 13 and 27 pass the set filter without being in the set, while the list
    // filter lets through only backspace, and that because its last argument is true.
    const struct {
        int key;
        int bySet;  // FilterKeyBySet with the user-log set
        int inList; // FilterKeyInList with "+-/*" and backspace
        int upper;  // UpperCaseKey
    } cases[] = {
        {'a', 'A', 0, 'A'}, {'*', 0, '*', '*'}, {8, 8, 8, 8},     {13, 13, 0, 13},
        {'7', '7', 0, '7'}, {'+', 0, '+', '+'}, {'=', 0, 0, '='}, {27, 27, 0, 27},
    };
    for (const auto &c : cases) {
        int k = c.key;
        EXPECT_EQ(FilterKeyBySet(kUserLogSet, k), c.bySet) << c.key;
        // After a refusal only the returned 0 is checked; what the caller's key then holds is left
        // open.
        if (c.bySet) {
            EXPECT_EQ(k, c.bySet) << "the caller's key changes too";
        }
        EXPECT_EQ(FilterKeyInList(c.key, QStringLiteral("+-/*"), true), c.inList) << c.key;
        EXPECT_EQ(UpperCaseKey(c.key), c.upper) << c.key;
    }
    // The list is matched without regard to case, but the key comes back as typed.
    EXPECT_EQ(FilterKeyInList('a', QStringLiteral("ABC"), false), 'a'); // unchanged case
    EXPECT_EQ(FilterKeyInList(8, QStringLiteral("123"), false), 0);
}

TEST(KeyFilters, CommaAndTextHelpers)
{
    // Blank text refuses a comma or space as its first character, and a second comma is refused
    // once one is there.
    EXPECT_EQ(FilterCommaKey("", ','), 0);
    EXPECT_EQ(FilterCommaKey("   ", ' '), 0);
    EXPECT_EQ(FilterCommaKey("", 'A'), 'A');
    EXPECT_EQ(FilterCommaKey("DOE", ','), ',');
    EXPECT_EQ(FilterCommaKey("DOE, J", ','), 0);
    EXPECT_EQ(FilterCommaKey("DOE", ' '), ' ');

    QString t = "john";
    EXPECT_TRUE(StartsWithLetter(t));
    // The string passed in is cut down to its first letter, so a caller who still needs the text
    // must pass a copy.
    EXPECT_EQ(t, "j");
    t = "9lives";
    EXPECT_FALSE(StartsWithLetter(t));
    t.clear();
    EXPECT_FALSE(StartsWithLetter(t));
    EXPECT_EQ(UpperTrim("  doe, j "), "DOE, J");
}

TEST(KeyFilters, AFilteredBoxRefusesAndChangesKeysWithoutLosingTheCaret)
{
    QLineEdit box;
    onKeyPress(&box, [](int &key) {
        key = FilterKeyBySet(kUserLogSet, key);
        // A key already refused as 0 skips the comma rule.
        if (key)
            key = FilterCommaKey(QStringLiteral("A"), key);
    });
    box.show();
    box.setText("AB");
    box.setCursorPosition(1);
    QTest::keyClick(&box, '*');
    EXPECT_EQ(box.text(), "AB");
    EXPECT_EQ(box.cursorPosition(), 1);
    QTest::keyClick(&box, 'x');
    EXPECT_EQ(box.text(), "AXB");
    EXPECT_EQ(box.cursorPosition(), 2);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "AB");
    // Shortcuts type nothing and stay with the box.
    box.selectAll();
    // Everything is selected, so a C taken as typed text would replace AB and show up in the
    // check.
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "AB");
}

TEST(TextBoxes, HighlightAndSelectAll)
{
    QLineEdit box("search");
    HighlightTextBox(&box);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 192));
    UnhighlightTextBox(&box);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::white));
    SelectAllText(&box);
    EXPECT_EQ(box.selectedText(), "search");
}

class WindowPlacement : public ::testing::Test {
protected:
    void TearDown() override { DeleteSetting("RIS", "frmTest"); }
    void save(const QString &key, const QString &value)
    {
        SaveSetting("RIS", "frmTest", key, value);
    }
};

TEST_F(WindowPlacement, SavedValuesAboveZeroAreApplied)
{
    QWidget w;
    w.setGeometry(100, 80, 300, 200);
    // Sizes and positions are stored in twips, so 420 pixels are converted before saving and must
    // come back as 420.
    save("Width", QString::number(pxToTwips(420, &w)));
    save("Height", "abc");
    save("Left", "0");
    save("Top", "-60");
    LoadWindowPlacement(&w, "frmTest");
    EXPECT_EQ(w.width(), 420);
    EXPECT_EQ(w.height(), 200);
    EXPECT_EQ(w.x(), 100); // 0 keeps the designed position
    EXPECT_EQ(w.y(), 80);  // so does a negative one
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);

    save("WinState", "2");
    LoadWindowPlacement(&w, "frmTest");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowPlacement, AFixedSizeWindowTakesOnlyItsPosition)
{
    QWidget w;
    w.setFixedSize(300, 200);
    save("Width", "9000");
    save("Height", "9000");
    save("Left", QString::number(pxToTwips(40, &w)));
    LoadWindowPlacement(&w, "frmTest");
    EXPECT_EQ(w.size(), QSize(300, 200));
    EXPECT_EQ(w.x(), 40);
}

TEST_F(WindowPlacement, SaveThenLoadRoundTrips)
{
    QWidget a;
    a.setGeometry(150, 120, 450, 330);
    SaveWindowPlacement(&a, "frmTest");
    EXPECT_EQ(GetSetting("RIS", "frmTest", "WinState"), "0");
    QWidget b;
    // Starts from a different size and position, so a match can only come from the loaded
    // settings.
    b.setGeometry(0, 0, 100, 100);
    LoadWindowPlacement(&b, "frmTest");
    EXPECT_EQ(b.size(), QSize(450, 330));
    EXPECT_EQ(b.pos(), a.pos());
}

} // namespace
