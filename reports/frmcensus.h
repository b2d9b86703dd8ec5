#pragma once

#include "core/forms.h"

#include <QDialog>

namespace ris {

// The in-patient census report, by station or alphabetical.
class frmCensus : public QDialog, public SharedInstance<frmCensus> {
    Q_OBJECT
    friend class SharedInstance<frmCensus>;

private:
    frmCensus();
};

} // namespace ris
