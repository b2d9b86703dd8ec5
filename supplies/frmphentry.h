#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Pharmacy requests for the nurse stations.
class frmPHEntry : public QDialog, public SharedInstance<frmPHEntry> {
    Q_OBJECT
    friend class SharedInstance<frmPHEntry>;

private:
    frmPHEntry();
};

} // namespace ris
