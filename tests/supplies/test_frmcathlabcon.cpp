/*
 * Checks that opening a window by an unknown name answers false, and that once the supply windows
 * are registered frmCathLabCon opens as a modal dialog with its own name and title and raises no
 * message box.
 */
#include "core/msgbox.h"
#include "core/openers.h"
#include "supplies/frmcathlabcon.h"
#include "tests/support/dbtest.h"
#include "tests/support/widgets.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace ris {
namespace {

// The window reads its list as it opens, so it opens over a database.
class CathLabConsignmentTest : public test::DbTest {};

TEST_P(CathLabConsignmentTest, CoreOpensItByNameOnceTheSuppliesRegister)
{
    EXPECT_FALSE(openWindow(QStringLiteral("frmNoSuchWindow")));
    registerSupplyWindows();
    ASSERT_TRUE(hasWindowOpener(QStringLiteral("frmCathLabCon")));
    QString opened;
    // Armed before openWindow, because the modal dialog holds that call until the handler rejects
    // it.
    test::answerNextModal([&opened](QWidget *dialog) {
        opened = dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    EXPECT_TRUE(openWindow(QStringLiteral("frmCathLabCon")));
    EXPECT_EQ(opened, "frmCathLabCon|Add Consignment Items");
    EXPECT_TRUE(MsgBoxScript::shown().isEmpty());
}

RIS_DB_TEST_SUITE(CathLabConsignmentTest);

} // namespace
} // namespace ris
