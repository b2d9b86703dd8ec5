#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Pending nurse and out-patient requests of the section.
class frmNursingRequest : public QDialog, public SharedInstance<frmNursingRequest> {
    Q_OBJECT
    friend class SharedInstance<frmNursingRequest>;

private:
    frmNursingRequest();
};

} // namespace ris
