#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Emergency-room patients who were admitted, with their request charges.
class frmAdmittedER : public QDialog, public SharedInstance<frmAdmittedER> {
    Q_OBJECT
    friend class SharedInstance<frmAdmittedER>;

private:
    frmAdmittedER();
};

} // namespace ris
