#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The default radiologist of each section.
class frmDefaultRadio : public QDialog, public SharedInstance<frmDefaultRadio> {
    Q_OBJECT
    friend class SharedInstance<frmDefaultRadio>;

private:
    frmDefaultRadio();
};

} // namespace ris
