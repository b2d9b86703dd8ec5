#include "supplies/frmcathlabcon.h"

#include "core/openers.h"

namespace ris {

frmCathLabCon::frmCathLabCon(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCathLabCon"));
    setWindowTitle(QStringLiteral("Add Consignment Items"));
    resize(640, 420);
}

void registerSupplyWindows()
{
    registerWindowOpener(QStringLiteral("frmCathLabCon"), [](QWidget *parent) {
        frmCathLabCon window(parent);
        window.exec();
    });
}

} // namespace ris
