#include "core/openers.h"
#include "supplies/frmcathlabcon.h"
#include "tests/support/widgets.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace ris {
namespace {

TEST(CathLabConsignmentTest, CoreOpensItByNameOnceTheSuppliesRegister)
{
    EXPECT_FALSE(openWindow(QStringLiteral("frmNoSuchWindow")));
    registerSupplyWindows();
    ASSERT_TRUE(hasWindowOpener(QStringLiteral("frmCathLabCon")));
    QString opened;
    test::answerNextModal([&opened](QWidget *dialog) {
        opened = dialog->objectName() + QLatin1Char('|') + dialog->windowTitle();
        static_cast<QDialog *>(dialog)->reject();
    });
    EXPECT_TRUE(openWindow(QStringLiteral("frmCathLabCon")));
    EXPECT_EQ(opened, "frmCathLabCon|Add Consignment Items");
}

} // namespace
} // namespace ris
