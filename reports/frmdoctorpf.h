#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The professional-fee lines of one charge slip.
class frmDoctorPF : public QDialog, public SharedInstance<frmDoctorPF> {
    Q_OBJECT
    friend class SharedInstance<frmDoctorPF>;

private:
    frmDoctorPF();
};

} // namespace ris
