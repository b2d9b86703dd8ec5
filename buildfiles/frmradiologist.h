#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Tags a doctor as reader or resident, with the doctor's log-in.
class frmRadiologist : public QDialog, public SharedInstance<frmRadiologist> {
    Q_OBJECT
    friend class SharedInstance<frmRadiologist>;

private:
    frmRadiologist();
};

} // namespace ris
