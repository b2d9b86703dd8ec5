#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The radiologists' work list of the department's requests; it stays open beside the main window.
class frmStatusPatientList : public QDialog, public SharedInstance<frmStatusPatientList> {
    Q_OBJECT
    friend class SharedInstance<frmStatusPatientList>;

private:
    frmStatusPatientList();
};

} // namespace ris
