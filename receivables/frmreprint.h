#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Duplicates of a patient's charge slips and request forms; it stays open beside the main window.
class frmReprint : public QDialog, public SharedInstance<frmReprint> {
    Q_OBJECT
    friend class SharedInstance<frmReprint>;

private:
    frmReprint();
};

} // namespace ris
