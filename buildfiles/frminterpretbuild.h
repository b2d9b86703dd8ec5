#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// Coded interpretations (result templates).
class frmInterpretBuild : public QDialog, public SharedInstance<frmInterpretBuild> {
    Q_OBJECT
    friend class SharedInstance<frmInterpretBuild>;

private:
    frmInterpretBuild();
};

} // namespace ris
