/*
 * Drives the control wrappers on real Qt widgets: sparse arrays that pass on a click with the
 * element's index, option and check boxes that signal changes made in code as well as by clicking,
 * and picture buttons whose icon and caption follow the enabled state. QSignalSpy counts the
 * signals, and each spy is attached after the starting values are set, so the setup is not
 * counted. The picture tests render icons to images and need the Breeze icon theme installed.
 */
#include "core/controls.h"
#include "core/icons.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ris::test {
namespace {

TEST(ControlArrayTest, SparseElementsByIndex)
{
    QWidget parent;
    // Declared after the parent, so the array is destroyed first and the parent then deletes the
    // buttons.
    ControlArray<QPushButton> cmdMain("cmdMain");
    // Added out of order, so that the loop below shows iteration by index and not by insertion.
    for (int i : {11, 0, 3})
        cmdMain.add(i, makeButton(&parent, cmdMain.nameOf(i), QString::number(i)));

    EXPECT_EQ(cmdMain[3]->objectName(), "cmdMain_3");
    EXPECT_EQ(parent.findChild<QPushButton *>("cmdMain_11"), cmdMain.at(11));
    EXPECT_TRUE(cmdMain.contains(0));
    EXPECT_FALSE(cmdMain.contains(1));
    EXPECT_THROW(cmdMain[1], std::out_of_range);
    EXPECT_THROW(cmdMain.at(-1), std::out_of_range);
    EXPECT_EQ(cmdMain.size(), 3u) << "reading a gap inserts nothing";
    // The refused button already belongs to the parent, so it is still deleted with it. Replacing
    // index 3 silently would leave the old button on the form but out of the array.
    EXPECT_THROW(cmdMain.add(3, new QPushButton(&parent)), std::logic_error);

    std::vector<int> order;
    for (const auto &[index, button] : cmdMain) {
        order.push_back(index);
        EXPECT_EQ(button->text(), QString::number(index));
    }
    EXPECT_EQ(order, (std::vector<int>{0, 3, 11}));

    cmdMain.setTag(11, "1203");
    EXPECT_EQ(cmdMain.tag(11), "1203");
    EXPECT_EQ(cmdMain.tag(0), "");
    EXPECT_THROW(cmdMain.setTag(2, "x"), std::out_of_range);
}

TEST(ControlArrayTest, ClickOfAnyElementArrivesWithItsIndex)
{
    QWidget parent;
    QMenu menu;
    ControlArray<QPushButton> buttons("cmdRadReport");
    ControlArray<QAction> actions("mnuMode");
    ControlArray<OptionButton> options("optDepartment");
    buttons.add(7, makeButton(&parent, buttons.nameOf(7), "Report"));
    actions.add(2, makeAction(&menu, actions.nameOf(2), "Mode"));
    for (int i : {1, 4})
        options.add(i, makeOption(&parent, options.nameOf(i), QString::number(i)));
    QSignalSpy button(&buttons.events(), &ControlArrayEvents::clicked);
    QSignalSpy action(&actions.events(), &ControlArrayEvents::clicked);
    QSignalSpy option(&options.events(), &ControlArrayEvents::clicked);

    buttons[7]->click();
    actions[2]->trigger();
    options[4]->setValue(true);
    // Option 4 goes off here without an event, and the repeated call changes nothing, so exactly
    // two events remain: 4, then 1.
    options[1]->setValue(true);
    options[1]->setValue(true);

    ASSERT_EQ(button.count(), 1);
    EXPECT_EQ(button.at(0).at(0).toInt(), 7);
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.at(0).at(0).toInt(), 2);
    ASSERT_EQ(option.count(), 2);
    EXPECT_EQ(option.at(0).at(0).toInt(), 4);
    EXPECT_EQ(option.at(1).at(0).toInt(), 1);
}

// -1 stands for a click of the user.
constexpr int UserClick = -1;

struct ValueCase {
    int before;
    int change;
    int clicks;
    int after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase; otherwise the traces would show raw bytes.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.before << " -> " << (c.change == UserClick ? "click" : std::to_string(c.change));
}

TEST(ValueControlTest, OptionClickRunsOnlyWhenTheValueBecomesTrue)
{
    const ValueCase cases[] = {
        {0, 1, 1, 1}, {1, 1, 0, 1},         {0, 0, 0, 0},
        {1, 0, 0, 0}, {0, UserClick, 1, 1}, {1, UserClick, 0, 1},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        QWidget parent;
        OptionButton *option = makeOption(&parent, "optSex_0", "Male");
        OptionButton *other = makeOption(&parent, "optSex_1", "Female");
        // The other option starts on, so a case with before = 1 has already switched it off when
        // the spies are attached.
        other->setValue(true);
        option->setValue(c.before != 0);
        QSignalSpy clicks(option, &OptionButton::Click);
        QSignalSpy otherClicks(other, &OptionButton::Click);
        if (c.change == UserClick)
            option->click();
        else
            option->setValue(c.change != 0);
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(option->value(), c.after != 0);
        EXPECT_EQ(otherClicks.count(), 0) << "the option switched off runs nothing";
        // Setting an option to false does not bring its neighbour back: in the case 1 -> 0 both
        // end up off. The other stays on only if this option was never on.
        EXPECT_EQ(other->value(), c.before == 0 && !c.after);
    }
}

TEST(ValueControlTest, CheckClickRunsOnlyWhenTheValueChanges)
{
    // Unlike an option, a check box also signals when it is cleared. A user's click on the grayed
    // state leads to checked, and no click leads to grayed.
    const ValueCase cases[] = {
        {vbUnchecked, vbChecked, 1, vbChecked},  {vbChecked, vbChecked, 0, vbChecked},
        {vbUnchecked, vbGrayed, 1, vbGrayed},    {vbGrayed, vbGrayed, 0, vbGrayed},
        {vbGrayed, vbUnchecked, 1, vbUnchecked}, {vbChecked, UserClick, 1, vbUnchecked},
        {vbUnchecked, UserClick, 1, vbChecked},  {vbGrayed, UserClick, 1, vbChecked},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        QWidget parent;
        CheckBox *check = makeCheck(&parent, "chkStat", "Stat");
        check->setValue(c.before);
        QSignalSpy clicks(check, &CheckBox::Click);
        if (c.change == UserClick)
            check->click();
        else
            check->setValue(c.change);
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(check->value(), c.after);
    }
    CheckBox check;
    EXPECT_THROW(check.setValue(3), std::invalid_argument);
    // The refused value must leave the state as it was.
    EXPECT_EQ(check.value(), vbUnchecked);
}

// The largest difference between the colour channels of any visible pixel: 0 for pure grey.
int colourfulness(const QImage &image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Nearly transparent edge pixels are skipped, since rounding at low alpha can tint a
            // grey.
            if (c.alpha() > 32)
                most = std::max({most, std::abs(c.red() - c.green()),
                                 std::abs(c.green() - c.blue()), std::abs(c.red() - c.blue())});
        }
    return most;
}

TEST(PictureButtonTest, ThemePictureAndCaptionLookDisabledWithTheButton)
{
    QWidget window;
    QPushButton *button = makePictureButton(
        &window, "btnCancellation", themeIcon("process-stop", QStyle::SP_BrowserStop), "Cancel");
    QLabel *caption = makeCaptionLabel(&window, "lblCancellation", "Request Cancellation", button);
    EXPECT_EQ(QIcon::themeName(), "breeze");
    ASSERT_TRUE(QIcon::hasThemeIcon("process-stop")) << "breeze-icon-theme is not installed";

    const QImage normal = button->icon().pixmap(button->iconSize(), QIcon::Normal).toImage();
    const QImage disabled = button->icon().pixmap(button->iconSize(), QIcon::Disabled).toImage();
    ASSERT_FALSE(normal.isNull()) << "no SVG icon engine";
    EXPECT_GT(colourfulness(normal), 100);
    EXPECT_LT(colourfulness(disabled), 10) << "the disabled picture is greyed";

    EXPECT_TRUE(caption->isEnabled());
    // Only the button is switched; the caption has to follow by itself, in both directions.
    button->setEnabled(false);
    EXPECT_FALSE(caption->isEnabled());
    button->setEnabled(true);
    EXPECT_TRUE(caption->isEnabled());
    EXPECT_EQ(caption->buddy(), button);
}

TEST(PictureButtonTest, StandardPictureWhereTheThemeHasNone)
{
    const QIcon icon = themeIcon("no-such-icon-anywhere", QStyle::SP_DialogCancelButton);
    EXPECT_FALSE(icon.isNull());
    // QIcon has no equality operator, so the rendered pixels are compared.
    EXPECT_EQ(
        icon.pixmap(16).toImage(),
        QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton).pixmap(16).toImage());
}

} // namespace
} // namespace ris::test
