#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Patient ledger and statement-of-account reports.
class frmLedger : public QDialog, public SharedInstance<frmLedger> {
    Q_OBJECT
    friend class SharedInstance<frmLedger>;

private:
    frmLedger();
};

} // namespace ris
