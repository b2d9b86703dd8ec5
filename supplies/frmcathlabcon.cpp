/*
 * Fixes the consignment window to the CathLab list and registers an opener that runs it modally
 * under its name.
 */
#include "supplies/frmcathlabcon.h"

#include "core/openers.h"

namespace ris {

frmCathLabCon::frmCathLabCon(QWidget *parent)
    : ConsignmentWindow(db::ConsignmentList::CathLab, QStringLiteral("Supplier:"), parent)
{
    setObjectName(QStringLiteral("frmCathLabCon"));
    setWindowTitle(QStringLiteral("Add Consignment Items"));
    Form_Load();
}

void registerSupplyWindows()
{
    registerWindowOpener(QStringLiteral("frmCathLabCon"), [](QWidget *parent) {
        // Lives only for this opening, so the next one reads the list anew.
        frmCathLabCon window(parent);
        window.exec();
    });
}

} // namespace ris
