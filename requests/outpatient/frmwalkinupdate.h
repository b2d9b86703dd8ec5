#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The walk-in patients' master file.
class frmWalkInUpdate : public QDialog, public SharedInstance<frmWalkInUpdate> {
    Q_OBJECT
    friend class SharedInstance<frmWalkInUpdate>;

private:
    frmWalkInUpdate();
};

} // namespace ris
