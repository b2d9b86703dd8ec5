#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// In-patient request entry; it starts empty and finds the patient itself.
class frmInPatient : public QDialog, public SharedInstance<frmInPatient> {
    Q_OBJECT
    friend class SharedInstance<frmInPatient>;

private:
    frmInPatient();
};

} // namespace ris
