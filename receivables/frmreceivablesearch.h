#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Billed patients who can still take late charges.
class frmReceivableSearch : public QDialog, public SharedInstance<frmReceivableSearch> {
    Q_OBJECT
    friend class SharedInstance<frmReceivableSearch>;

private:
    frmReceivableSearch();
};

} // namespace ris
