#include "core/widgets/formbehaviours.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ris;

namespace {

class FormBehaviours : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(save), static_cast<QWidget *>(cancel)})
            layout->addWidget(w);
        cancel->setProperty("CausesValidation", false);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        first->setFocus();
    }
    QWidget window;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    QPushButton *save = new QPushButton("&Save");
    QPushButton *cancel = new QPushButton("Cancel");
    int saves = 0;
};

TEST_F(FormBehaviours, KeyPreviewSeesEveryControlOfTheWindowOnce)
{
    int seen = 0;
    onKeyPreview(&window, [&](int &key) {
        ++seen;
        apostropheToBacktick(key);
    });
    QTest::keyClicks(first, "O'Neil");
    second->setFocus();
    QTest::keyClicks(second, "d'");
    EXPECT_EQ(first->text(), "O`Neil");
    EXPECT_EQ(second->text(), "d`");
    EXPECT_EQ(seen, 8);
}

TEST_F(FormBehaviours, AFailedValidationKeepsTheFocusAndDropsTheClick)
{
    int checks = 0;
    onValidate(first, [&] {
        ++checks;
        return !first->text().isEmpty();
    });
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(window.focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), first);
    EXPECT_EQ(checks, 2);

    QTest::mouseClick(cancel, Qt::LeftButton); // no check on the way to Cancel
    EXPECT_EQ(checks, 2);
    first->setFocus();
    first->setText("123");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(checks, 3);
}

TEST_F(FormBehaviours, WaitCursorComesOffHoweverTheWorkEnds)
{
    {
        WaitCursor hourglass(&window, true);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
