#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Consignment items added to the inventory report.
class frmInvConsign : public QDialog, public SharedInstance<frmInvConsign> {
    Q_OBJECT
    friend class SharedInstance<frmInvConsign>;

private:
    frmInvConsign();
};

} // namespace ris
